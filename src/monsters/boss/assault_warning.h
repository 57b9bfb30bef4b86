#pragma once

#include "engine/core.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The line from a charging boss to where it is headed. It shortens as the boss runs, and removes
/// itself when the boss gets there.
class BossAssaultWarning final : public engine::Component {
public:
    float time = 1;            ///< Seconds, for `complete` and `Destory`.
    float destoryTime = 0.2f;  ///< Seconds, for `waitToDestory`.

    void Describe(engine::Fields& field) override;
    void SetData(engine::Node& boss, engine::Vec3 direction, engine::Vec3 endPoint);

    /// Freezes the line after `time`.
    engine::Routine complete();
    /// Removes it a little later than that.
    engine::Routine Destory();
    engine::Routine waitToDestory();

private:
    void Started() override;
    void Frame() override;
    void Flicker() const;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::LineRenderer> flickerRenderer;
    bool isComplete = false;
    engine::Vec3 endPos;
    engine::Vec3 _normalized;  ///< The charge's direction; nothing is drawn while it is zero.
    engine::Ref<engine::Node> bossTransform;
};

}  // namespace game
