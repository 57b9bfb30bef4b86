#pragma once

namespace game {

/// Effect templates under "Prefabs/Effect/" that entities and their bullets share.
struct EffectDefine {
    static constexpr const char* Effect_Line = "Effect_Line_01";  ///< A monster's aim line.
    static constexpr const char* Effect_Barrel_TNT = "Effect_Barrel_TNT";
    /// The spark of a hit, and of a bullet's end.
    static constexpr const char* Effect_Bullet_Die = "Effect_ShuangQiang_Hit";
};

}  // namespace game
