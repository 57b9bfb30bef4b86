#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace game {

enum class EQUIP_TYPE;

/// A figure that can shoot and be protected.
class RoleBase : public engine::Component {
public:
    engine::Ref<engine::Node> shootPoint;
    engine::Ref<engine::Node> shootPointRight;
    engine::Ref<engine::Node> ProtectObject;

    void Describe(engine::Fields& field) override;

    virtual void Move(float /*dir*/) {}
    void PlayTween() {}
};

/// The hero's looks, in battle and on the equipment page. The figure carries every model of every
/// slot, and this shows the worn ones. A weapon's model name is "right" or "left;right".
class Role final : public RoleBase {
public:
    engine::Ref<engine::Node> ClothesParent;  ///< Holds the clothes, hats and shoes.
    engine::Ref<engine::Node> LeftHandParent;
    engine::Ref<engine::Node> RightHandParent;
    engine::Ref<engine::Animator> PlayerAnimator;

    void Describe(engine::Fields& field) override;

    /// Shows a slot's model, or its default for the empty name.
    void PutonEquip(EQUIP_TYPE type, std::string modelName, bool playAnim);
    void ChangeBattleController(const std::string& controllerName);

    static std::string GetDefaultAvatarName(EQUIP_TYPE type);
    /// True when `name` is part of what some slot shows.
    bool isInDefalutAvatarNames(std::string_view name) const;
    /// Shows the default models, the first time.
    void InitAvatar();
    void HideAllAvatar();
    static void ChangeAvatar(engine::Node* parent, const std::string& childName, bool isShow);
    void ChangeWeapon(const std::string& modelName, bool isShow);

    /// Reddens the clothes and the hat for a moment.
    void OnAttackEffect();
    void DeAttackEffect();
    void PlayTweenColor() {}
    /// Switches the protection on for `b` seconds, or off.
    void Setmorelife(bool a, int b);

    /// Makes this the figure of the equipment page, which admires new things and then idles.
    void SetIsUIRole() { _isUIRole = true; }
    void UIRoleAnimPutOn(EQUIP_TYPE type, std::string_view modelName);
    void UIRoleAnimUpdate();
    /// Also chooses how often that clip will play.
    std::string GetNextIdleAniName();

private:
    void Frame() override;
    void ShowModel(EQUIP_TYPE type, const std::string& modelName, bool isShow);
    engine::MeshRenderer* FindRenderer(EQUIP_TYPE type) const;
    void Tint(engine::Color color);

    std::map<EQUIP_TYPE, std::string> _avatarNameDict;  ///< Empty until `InitAvatar`.

    bool morelife = false;
    float godtime = 0;  ///< Seconds of protection left.

    engine::Ref<engine::MeshRenderer> _clothMeshRender;
    engine::Ref<engine::MeshRenderer> _hatMeshRender;
    float _attackEffetTime = 0;  ///< Seconds of red left.

    bool _isUIRole = false;
    std::string _curAnimName = "idle_shuangshou1";
    int _uiRoleAnimNextNum = 1;  ///< Plays of that clip before another is chosen.
};

}  // namespace game
