/*
 * Runs the life that the hero and the monsters have in common. `Created` gathers the model's
 * parts; `Frame`, `PhysicsStep` and `SetState` then call the steps and listeners that others have
 * added. `Dispose` drops these along with the abilities, and `Reset` starts a new life, calling
 * `Dispose` first if abilities are left. Abilities therefore have to be added after `Reset`, and a
 * role record must exist before the health bar is shown.
 */
#include "combat/entity/base_abillity_container.h"

#include <algorithm>

#include "combat/abilities/abillity.h"
#include "combat/records/role_info.h"
#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/view_tools.h"
#include "foundation/pools/effect_pool.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

constexpr char kShininess[] = "_Shininess";
constexpr int kEveryGroup = 0;
constexpr int kFlashGroup = 1;
constexpr float kShakePerPower = 0.5f;

// The values of `flashID`.
constexpr int kFlashOff = 0;
constexpr int kBrightening = 1;
constexpr int kDarkening = 2;

template <class Entry>
void AddOnce(std::vector<Entry>& list, const Entry& entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

/// Calls as many entries as there are now, so one that is added meanwhile waits for the next round.
/// Each gets the value that `arguments` have at its turn.
template <class Entry, class... Args>
void CallEach(const std::vector<Entry>& list, const Args&... arguments) {
    const std::size_t count = list.size();
    // The size is checked again at each turn because an entry may empty the list, as `Dispose`
    // does. An index stays usable when an added entry makes the vector move its storage, where an
    // iterator would not.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) list[i](arguments...);
}

}  // namespace

void BaseAbillityContainer::Describe(engine::Fields& field) {
    field("bloodHeight", bloodHeight);
    field("flashSpeed", flashSpeed);
}

void BaseAbillityContainer::Created() {
    _character = node().Get<engine::CharacterController>();
    sprite = node().Find("sprite");
    if (sprite) animator = sprite->Get<engine::Animator>();
    // The whole subtree is searched once, here, so renderers and tweens added to it later take no
    // part in the flash.
    CollectLooks();
}

void BaseAbillityContainer::CollectLooks() {
    for (auto* mesh : node().GetAllInChildren<engine::MeshRenderer>()) {
        materials.emplace_back(&mesh->material);
    }
    // The last material's value stands for all of them: `ResetColor` and `YieldFlash` write a
    // single shininess to every material.
    if (!materials.empty()) Shininess = curShininess = materials.back()->GetFloat(kShininess);

    for (auto* tween : node().GetAllInChildren<TweenColor>()) {
        flashTween.emplace_back(tween);
        const engine::Color own = tween->GetFieldColor();
        // A tween whose field colour is clear keeps the `from` it already has.
        if (own != engine::kClear) tween->from = own;
    }
}

void BaseAbillityContainer::Frame() { CallEach(_updateList); }
void BaseAbillityContainer::DrawGizmos() { CallEach(_drawGizmosList); }

void BaseAbillityContainer::PhysicsStep() {
    // Here a step that is added meanwhile runs at once.
    for (std::size_t i = 0; i < _fixedUpdateList.size(); ++i) _fixedUpdateList[i]();
}

void BaseAbillityContainer::SetRoleId(std::string value) {
    if (value != _roleId) {
        _roleId = std::move(value);
        // An empty id makes no record and leaves the previous one in `RoleInfo`.
        if (_roleId.empty()) return;
        RoleInfo = CreateRoleInfo(_roleId);
    }
    // The same id given again keeps its record but binds it to this node once more. The check is
    // needed because the base `CreateRoleInfo` returns none.
    if (RoleInfo) RoleInfo->SetBattleRoleObject(&node());
}

void BaseAbillityContainer::SetState(int value) {
    if (value == _state || (lockState && value != StateConfig::STATE_DEATH)) return;
    _state = value;
    // `_state` is passed by reference, so a listener may change the state again. If the first of
    // two listeners turns 2 into 3, both hear 3 in the inner round, and the second then hears 3
    // again but never 2.
    CallEach(_stateCheckList, _state);
}

std::shared_ptr<RoleInfo> BaseAbillityContainer::CreateRoleInfo(const std::string& /*roleId*/) {
    return nullptr;
}

void BaseAbillityContainer::Reset() {
    // This clears the last life's steps and listeners, and it also deactivates the node and raises
    // `OnDispose`. An entity without abilities skips it and keeps its lists.
    if (!_abillityList.empty()) Dispose();
    lockState = false;
    // Assigned directly, because `SetState` would call the listeners.
    _state = StateConfig::STATE_IDLE;
    RoleInfo = CreateRoleInfo(_roleId);
    IsBorn = true;
    DisableBehaviorTree();
}

void BaseAbillityContainer::Born(engine::Vec3 pos) {
    DisableBehaviorTree();
    // The entity keeps its own height: with the node at y = 0, a `pos` of (3, 9, 5) gives (3, 0,
    // 5).
    bornEndPos = {pos.x, node().position().y, pos.z};
    IsBorn = true;
}

void BaseAbillityContainer::Dispose() {
    _updateList.clear();
    _fixedUpdateList.clear();
    _stateCheckList.clear();
    _drawGizmosList.clear();
    // Abilities go in reverse order of adding. Each is still in the list while its `Dispose` runs,
    // so `FindAbillity` can find it and those added before it.
    for (; !_abillityList.empty(); _abillityList.pop_back()) _abillityList.back()->Dispose();
    if (node().active()) node().SetActive(false);
    // Raised last, so listeners find the entity without steps or abilities and its node inactive.
    OnDispose();
}

void BaseAbillityContainer::InitItemBlood() {
    // The bar is fetched and attached once and then kept; later calls only place it, show it and
    // set its value.
    if (!itemBlood) {
        itemBlood = EffectPool<UIItemBlood>::Instance().DoSpawnNew(GetItemBloodName(), {}, 0);
        if (!itemBlood) return;
        itemBlood->SetTarget(&node(), bloodHeight);
        if (const auto app = GameApp::instance()) itemBlood->node().SetParent(app->Canvas);
        itemBlood->node().SetLocalScale(engine::Vec3{1});
    }
    itemBlood->node().SetPosition({});
    itemBlood->node().SetActive(true);
    // `RoleInfo` is used unchecked, so the entity needs its record by now. The final `true` sets
    // the bar outright, where `ShowHealth` passes `false` for a change.
    itemBlood->SetValue(RoleInfo->RoleAttributes->Hp, RoleInfo->RoleAttributes->MaxHp, true);
}

void BaseAbillityContainer::ShowHealth() const {
    if (!itemBlood) return;
    itemBlood->SetValue(RoleInfo->RoleAttributes->Hp, RoleInfo->RoleAttributes->MaxHp, false);
}

void BaseAbillityContainer::AddUpdateList(const Step& step) { AddOnce(_updateList, step); }
void BaseAbillityContainer::RemoveUpdateList(const Step& step) { std::erase(_updateList, step); }

void BaseAbillityContainer::AddFixedUpdateList(const Step& step) {
    AddOnce(_fixedUpdateList, step);
}

void BaseAbillityContainer::RemoveFixedUpdateList(const Step& step) {
    std::erase(_fixedUpdateList, step);
}

void BaseAbillityContainer::AddDrawGizmosList(const Step& step) { AddOnce(_drawGizmosList, step); }

void BaseAbillityContainer::RemoveDrawGizmosList(const Step& step) {
    std::erase(_drawGizmosList, step);
}

void BaseAbillityContainer::AddStateChangedCheck(const StateConfig::StateChanged& listener) {
    AddOnce(_stateCheckList, listener);
}

void BaseAbillityContainer::RemoveStateChangedCheck(const StateConfig::StateChanged& listener) {
    std::erase(_stateCheckList, listener);
}

BaseAbillity* BaseAbillityContainer::FindAbillity(int type) const {
    for (const auto& ability : _abillityList) {
        if (ability->type() == type) return ability.get();
    }
    return nullptr;
}

BaseAbillity* BaseAbillityContainer::AddAbillity(std::shared_ptr<BaseAbillity> abillity) {
    // The type is read here, so an ability must have its type set, as `AbillityEnemyBattle` does
    // in `Init`, before it is added.
    if (!abillity || FindAbillity(abillity->type())) return nullptr;
    // The list shares ownership, and the returned pointer is good while the ability stays in it.
    return _abillityList.emplace_back(std::move(abillity)).get();
}

void BaseAbillityContainer::ResetAllAbillity() {
    // A `Reset` called from here must not add or remove abilities, since that would invalidate the
    // loop's iterators.
    for (const auto& ability : _abillityList) ability->Reset();
}

void BaseAbillityContainer::EnableBehaviorTree() {
    if (auto* tree = node().Get<engine::BehaviorTree>()) tree->SetEnabled(true);
}

void BaseAbillityContainer::DisableBehaviorTree() {
    if (auto* tree = node().Get<engine::BehaviorTree>()) tree->SetEnabled(false);
}

bool BaseAbillityContainer::IsBornUnattack() const {
    return IsBorn && RoleInfo && !RoleInfo->BornUnattack;
}

void BaseAbillityContainer::ApplyShake(engine::Vec3 dir, float power) {
    // Looked up at the first shake and kept. Without an animator or a position tween there is no
    // shake.
    if (!tweenShake && animator) tweenShake = animator->node().Get<TweenPosition>();
    if (!tweenShake) return;
    // `dir` is not normalised, so its length counts too: (0, 1, 1) with power 4 gives an offset of
    // (0, 0, 2).
    tweenShake->to = engine::Flat(dir) * (power * kShakePerPower);
    te_shake = ViewTools::PlayTweenElement(te_shake, tweenShake->node(),
                                           TweentriggerType::_selected, kEveryGroup);
}

void BaseAbillityContainer::ModelFlash() {
    te_flash =
        ViewTools::PlayTweenElement(te_flash, node(), TweentriggerType::_selected, kFlashGroup);
}

void BaseAbillityContainer::ResetColor() {
    // Zero is also what `Shininess` holds when no material was found, and nothing is written then.
    if (Shininess != 0) ApplyShininess(Shininess);
}

engine::Routine BaseAbillityContainer::YieldFlash() {
    // `flashID` has to be set before the routine starts, or it ends at once. From 2, with a
    // shininess of 1 and a `flashSpeed` of 2, it takes about half a second down and half a second
    // up. Setting 0 from outside stops it at the current value, which `ResetColor` can then put
    // right on the materials.
    while (flashID != kFlashOff) {
        const float change = engine::Time().delta * flashSpeed;
        if (flashID == kDarkening) {
            curShininess -= change;
            if (curShininess < 0) {
                curShininess = 0;
                flashID = kBrightening;
            }
        } else if (flashID == kBrightening) {
            curShininess += change;
            if (curShininess > Shininess) {
                curShininess = Shininess;
                flashID = kFlashOff;
            }
        }
        // This runs in the closing round as well, so a full flash leaves the materials at exactly
        // `Shininess`.
        ApplyShininess(curShininess);
        co_await engine::EndOfFrame{};
    }
}

void BaseAbillityContainer::ApplyShininess(float value) {
    for (engine::Material* material : materials) {
        if (material) material->SetFloat(kShininess, value);
    }
}

}  // namespace game
