/*
 * Puts markers on the ground that hurt tagged entities nearby at intervals and then return to the
 * pool. `GetRangeObject` supplies the marker, its user sets `srcPosition` and calls `Action`, and
 * `Frame` counts the ticks from then on.
 */
#include "combat/bullets/range.h"

#include <utility>

#include "combat/entity/base_abillity_container.h"
#include "foundation/pools/pool_manager.h"

namespace game {

void BaseRange::Action() {
    node().SetActive(true);
    node().SetPosition(srcPosition);
    if (!rangeInfo || rangeInfo->RangeType != RangeInfo::kTickingDamage) return;
    _isAction = true;
    // The clock starts now, so the first tick comes one interval later and not at once.
    pInterval = engine::Time().now;
    pTimes = 0;
}

void BaseRange::Frame() {
    if (!_isAction || pTimes >= rangeInfo->Times) return;
    if (engine::Time().now <= pInterval + rangeInfo->RangeInterval) return;
    ++pTimes;
    // Counting restarts from the current time, so a slow frame gives one tick and missed ones are
    // not made up. With 3 `Times` and an interval of 0.5, ticks fall just after 0.5, 1 and 1.5
    // seconds at the earliest.
    pInterval = engine::Time().now;
    ApplyDamage();
    if (pTimes >= rangeInfo->Times) Dispose();
}

void BaseRange::ApplyDamage() {
    if (!rangeInfo) return;
    for (const engine::Node* target : engine::FindAllTagged(rangeInfo->targetTag)) {
        const float distance = engine::Length(engine::Flat(target->position() - node().position()));
        auto* entity = target->Get<BaseAbillityContainer>();
        // Distance ignores height and includes the rim: at radius 3, a target 3 away and 5 up is
        // hit.
        if (entity && distance <= rangeInfo->RangeValue) entity->ApplyDamage(attack);
    }
}

void BaseRange::Terminus() {
    // Clearing the flag as it is read means that a repeated `Dispose` does not pool the node
    // twice.
    if (std::exchange(_isAction, false)) PoolManager::Instance().AddPool(&node());
}

BaseRange* RangeFactory::GetRangeObject(std::shared_ptr<RangeInfo> rangeInfo,
                                        const engine::Node* owner, float harm) {
    const engine::Vec3 place = owner ? owner->position() : engine::Vec3();
    engine::Node* patch = PoolManager::Instance().GetPool(rangeInfo->PrefabPath, place);
    if (!patch) return nullptr;
    if (auto* used = patch->Get<RangeEnemy>()) return used;
    auto& marker = patch->Add<RangeEnemy>();
    marker.rangeInfo = std::move(rangeInfo);
    marker.attack = engine::ToInt(harm);
    return &marker;
}

void RangeFactory::ClearAll() {
    for (BaseRange* marker : std::exchange(_list, {})) {
        if (marker) marker->Dispose();
    }
}

}  // namespace game
