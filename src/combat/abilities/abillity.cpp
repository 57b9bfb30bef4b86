/*
 * Keeps the skills that an ability fights with, and hands abilities out and back through a
 * factory. An ability goes back under its type number, and one that holds skills gives those back
 * first. A skill is tied to the ability at each lookup, not when it is added, so skills to be
 * fired should be fetched through GetSkill.
 */
#include "combat/abilities/abillity.h"

#include <algorithm>

#include "combat/abilities/enemy_abillities.h"
#include "combat/entity/base_abillity_container.h"
#include "combat/records/role_info.h"
#include "combat/skills/attack_skill.h"

namespace game {
namespace {

auto FindSkill(const std::vector<std::shared_ptr<BaseSkill>>& skills, int skillId) {
    return std::find_if(skills.begin(), skills.end(),
                        [=](const auto& skill) { return skill->skillId == skillId; });
}

}  // namespace

void BaseAbillity::Set(BaseAbillityContainer* owner) { _owner = owner; }

// The type must be set by now, since it tells the factory where the ability belongs.
// `shared_from_this` needs the ability to be owned by a shared pointer.
void BaseAbillity::Dispose() { AbillityFactory::Instance().Recovery(_type, shared_from_this()); }

void AbillityBattlle::AddSkill(int skillId) {
    // Adding an id twice keeps the first skill, and an id unknown to the factory leaves the list
    // as it was.
    if (FindSkill(_skillList, skillId) != _skillList.end()) return;
    if (auto skill = SkillFactory::Instance().GetSkill(skillId)) {
        _skillList.push_back(std::move(skill));
    }
}

void AbillityBattlle::RemoveSkill(int skillId) {
    const auto found = FindSkill(_skillList, skillId);
    if (found == _skillList.end()) return;
    (*found)->Dispose();
    // Erased only after its Dispose, because erasing drops the pointer that the list holds.
    _skillList.erase(found);
}

std::shared_ptr<BaseSkill> AbillityBattlle::GetSkill(int skillId) {
    const auto found = FindSkill(_skillList, skillId);
    if (found == _skillList.end()) return nullptr;
    (*found)->SetOwner(this);
    return *found;
}

void AbillityBattlle::SetBattleTarget(engine::Node* transform) const {
    _owner->RoleInfo->WeaponInfo->SetBattleTargetTransform(transform);
}

void AbillityBattlle::Dispose() {
    for (; !_skillList.empty(); _skillList.pop_back()) _skillList.back()->Dispose();
    BaseAbillity::Dispose();
}

void AbillityPlayerBattle::Action() {
    if (const auto skill = GetSkill(SkillConfig::NORMAL_ATTACK)) skill->Action();
}

std::shared_ptr<BaseAbillity> AbillityFactory::GetAbillity(int type) {
    auto ability = std::dynamic_pointer_cast<BaseAbillity>(Get(type));
    if (!ability) return nullptr;
    // Reset comes before Init, so that a reused ability lets go of its former owner's callbacks.
    // It therefore also runs on abilities without an owner.
    ability->Reset();
    ability->Init();
    return ability;
}

std::shared_ptr<IDispose> AbillityFactory::Create(int type) {
    switch (type) {
        case AbillityConfig::ABILLITY_ENEMY_MOVE: return std::make_shared<AbillityEnemyMove>();
        case AbillityConfig::ABILLITY_ENEMY_BATTLE: return std::make_shared<AbillityEnemyBattle>();
        case AbillityConfig::ABILLITY_PLAYER_BATTLE:
            return std::make_shared<AbillityPlayerBattle>();
        default: return nullptr;
    }
}

}  // namespace game
