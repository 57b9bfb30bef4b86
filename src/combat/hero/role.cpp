/*
 * Shows the hero's equipment models and runs its short timed effects. PutonEquip() is the way in
 * for equipment: it keeps the worn model name of each slot in _avatarNameDict and switches models
 * under the hand and clothes parents to match. Frame() counts down the protection and the hurt
 * tint, and on the equipment page it moves the figure from a feedback clip on to its idle clips.
 */
#include "combat/hero/role.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/support/entropy.h"
#include "engine/support/text.h"
#include "world/equipment/equip_info.h"

namespace game {
namespace {

constexpr float kTintSeconds = 0.25f;
constexpr engine::Color kHurtTint{1, 0, 0, 1};

/// The clip in which the equipment page's figure admires a new thing.
std::string FeedbackClip(EQUIP_TYPE type) {
    switch (type) {
        case EQUIP_TYPE::WEAPON: return "fankui_kanqiang";
        case EQUIP_TYPE::CLOTHES: return "fankui_dayi";
        case EQUIP_TYPE::HAT: return "fankui_maozi";
        case EQUIP_TYPE::SHOES: return "fankui_xuezi";
        default: return {};
    }
}

}  // namespace

void RoleBase::Describe(engine::Fields& field) {
    field("shootPoint", shootPoint);
    field("shootPointRight", shootPointRight);
    field("ProtectObject", ProtectObject);
}

void Role::Describe(engine::Fields& field) {
    // An override has to call the base, or the shoot points and ProtectObject would be missing
    // from the fields.
    RoleBase::Describe(field);
    field("ClothesParent", ClothesParent);
    field("LeftHandParent", LeftHandParent);
    field("RightHandParent", RightHandParent);
    field("PlayerAnimator", PlayerAnimator);
}

void Role::Frame() {
    if (morelife) {
        // The protection ends through the same method that started it, which also hides
        // ProtectObject.
        godtime = std::max(godtime, 0.f) - engine::Time().delta;
        if (godtime <= 0) Setmorelife(false, 0);
    }
    UIRoleAnimUpdate();
    DeAttackEffect();
}

void Role::Setmorelife(bool a, int b) {
    morelife = a;
    // A new call replaces the remaining time and does not add to it: 3 set with 2 seconds left
    // gives 3.
    godtime = static_cast<float>(b);
    if (ProtectObject) ProtectObject->SetActive(a);
}

std::string Role::GetDefaultAvatarName(EQUIP_TYPE type) {
    switch (type) {
        case EQUIP_TYPE::WEAPON: return "shouqiang_L;shouqiang_R";
        case EQUIP_TYPE::CLOTHES: return "jackhuang";
        case EQUIP_TYPE::HAT: return "maozibai";
        case EQUIP_TYPE::SHOES: return "xuezihuang";
        default: return {};
    }
}

void Role::InitAvatar() {
    // A filled map means that the defaults were already applied. Running again would overwrite the
    // names of what is worn.
    if (!_avatarNameDict.empty()) return;
    using enum EQUIP_TYPE;
    for (EQUIP_TYPE slot : {NONE, WEAPON, CLOTHES, HAT, SHOES}) {
        _avatarNameDict[slot] = GetDefaultAvatarName(slot);
    }
    HideAllAvatar();
}

bool Role::isInDefalutAvatarNames(std::string_view name) const {
    return std::any_of(_avatarNameDict.begin(), _avatarNameDict.end(), [=](const auto& slot) {
        // A substring search, because the weapon slot holds two models in one string:
        // "shouqiang_L" is found in "shouqiang_L;shouqiang_R".
        return slot.second.find(name) != std::string::npos;
    });
}

void Role::HideAllAvatar() {
    for (const engine::Node* parent : {LeftHandParent, RightHandParent, ClothesParent}) {
        if (!parent) continue;
        for (engine::Node* model : parent->children()) {
            model->SetActive(isInDefalutAvatarNames(model->name));
        }
    }
}

void Role::PutonEquip(EQUIP_TYPE type, std::string modelName, bool playAnim) {
    // Fills the map first, so that a slot has a current name to compare with and to hide.
    InitAvatar();
    if (modelName.empty()) modelName = GetDefaultAvatarName(type);
    // Stands before the comparison, so putting on the model already worn still plays the feedback
    // clip.
    if (playAnim) UIRoleAnimPutOn(type, modelName);
    std::string& worn = _avatarNameDict[type];
    if (modelName == worn) return;
    // The old model must be hidden before the new one is shown. Going from "a;b" to "c;b", the
    // other order would leave b hidden.
    ShowModel(type, worn, false);
    worn = std::move(modelName);
    ShowModel(type, worn, true);
}

void Role::ShowModel(EQUIP_TYPE type, const std::string& modelName, bool isShow) {
    if (type == EQUIP_TYPE::WEAPON) {
        ChangeWeapon(modelName, isShow);
    } else {
        ChangeAvatar(ClothesParent, modelName, isShow);
    }
}

void Role::ChangeWeapon(const std::string& modelName, bool isShow) {
    const std::vector<std::string> hands = engine::Split(modelName, ';');
    // "a;b" puts a in the left hand and b in the right, while a single name concerns the right
    // hand only. More than two parts change nothing.
    if (hands.size() == 2) ChangeAvatar(LeftHandParent, hands.front(), isShow);
    if (hands.size() <= 2) ChangeAvatar(RightHandParent, hands.back(), isShow);
}

void Role::ChangeAvatar(engine::Node* parent, const std::string& childName, bool isShow) {
    if (!parent || childName.empty()) {
        return engine::LogError("[zr] changeAvatar error parent={};childName={}",
                                parent ? parent->name : "", childName);
    }
    // A name without a matching child is skipped silently; only a missing parent or an empty name
    // is logged.
    if (engine::Node* model = parent->Find(childName)) model->SetActive(isShow);
}

void Role::ChangeBattleController(const std::string& controllerName) {
    const auto* current = PlayerAnimator ? PlayerAnimator->controller() : nullptr;
    // Skips the load when the wanted controller is already running.
    if (current && current->name() == controllerName) return;
    const std::string path = "Controller/" + controllerName;
    auto controller = engine::Load<engine::AnimatorController>(path);
    // On failure the current controller stays in place.
    if (!controller || !PlayerAnimator) {
        return engine::LogError("[zr] ChangeBattleController {};{}", path,
                                PlayerAnimator ? PlayerAnimator->node().name : "");
    }
    PlayerAnimator->SetController(std::move(controller));
}

void Role::OnAttackEffect() {
    if (!_clothMeshRender) {
        _clothMeshRender = FindRenderer(EQUIP_TYPE::CLOTHES);
        _hatMeshRender = FindRenderer(EQUIP_TYPE::HAT);
    }
    Tint(kHurtTint);
    // A further hit during the tint starts the full time again.
    _attackEffetTime = kTintSeconds;
}

void Role::DeAttackEffect() {
    if (_attackEffetTime <= 0) return;
    // Clamping to 0 makes the equality test below exact. With 0.1 s frames, 0.25 runs to 0.15,
    // 0.05 and 0, and the tint is reset once, on the third.
    _attackEffetTime = std::max(0.f, _attackEffetTime - engine::Time().delta);
    if (_attackEffetTime == 0) Tint(engine::kBlack);
}

engine::MeshRenderer* Role::FindRenderer(EQUIP_TYPE type) const {
    const auto worn = _avatarNameDict.find(type);
    if (!ClothesParent || worn == _avatarNameDict.end()) return nullptr;
    // Searches under ClothesParent only, by the name the slot shows at the moment.
    const engine::Node* model = ClothesParent->Find(worn->second);
    return model ? model->Get<engine::MeshRenderer>() : nullptr;
}

void Role::Tint(engine::Color color) {
    for (engine::MeshRenderer* mesh : {_clothMeshRender, _hatMeshRender}) {
        if (mesh) mesh->material.SetColor(color);
    }
}

void Role::UIRoleAnimPutOn(EQUIP_TYPE type, std::string_view /*modelName*/) {
    if (!_isUIRole || !PlayerAnimator || type == EQUIP_TYPE::NONE) return;
    // One play of the feedback clip, after which UIRoleAnimUpdate() chooses an idle clip.
    _uiRoleAnimNextNum = 1;
    _curAnimName = FeedbackClip(type);
    PlayerAnimator->CrossFade(_curAnimName, 0);
}

void Role::UIRoleAnimUpdate() {
    // Waits until the animator reports the chosen clip, so the progress of the previous one is not
    // counted.
    if (!_isUIRole || !PlayerAnimator || PlayerAnimator->state() != _curAnimName) return;
    // The whole part of the normalized time counts finished plays: 2.3 means two are done and a
    // third is under way.
    if (PlayerAnimator->normalizedTime() < static_cast<float>(_uiRoleAnimNextNum)) return;
    std::string next = GetNextIdleAniName();
    engine::LogInfo("[zr] uiroleanim:{};old={}", next, _curAnimName);
    if (next == _curAnimName) return;
    _curAnimName = std::move(next);
    PlayerAnimator->CrossFade(_curAnimName, 0);
}

std::string Role::GetNextIdleAniName() {
    constexpr int kCalmUpTo = 80;
    engine::Random dice(engine::Local<engine::Entropy>().Bits());
    const int roll = dice.Range(0, 100);
    engine::LogInfo("[zr] next idle random={}", roll);
    // A roll of 80 still stays with "idle_shuangshou1"; 81 picks "idle_shuangshou2" for a single
    // play.
    const bool fidgets = roll > kCalmUpTo;
    _uiRoleAnimNextNum = fidgets ? 1 : dice.Range(2, 5);
    return fidgets ? "idle_shuangshou2" : "idle_shuangshou1";
}

}  // namespace game
