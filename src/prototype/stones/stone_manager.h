#pragma once

#include <vector>

#include "foundation/singletons/singleton_mono.h"
#include "monsters/entity/enemy_spawn.h"

namespace engine {
class Particles;
}

namespace game {

class MapData;
class MapDataModule;

/// The names of the stones' effect pools.
struct EffectNames {
    static constexpr char Circle[] = "Circle";
    static constexpr char yan[] = "yan";
};

class StoneGold final : public EnemyBase {};

/// Keeps the stones of a level, and turns their breaking into the level's progress.
class StoneManager final : public SingletonMono<StoneManager> {
public:
    std::vector<engine::Ref<EnemyBase>> stoneList;
    float Stonetime = 0;  ///< Seconds of game time for which `isCheck` has been set.
    bool isCheck = false;
    MapData* tempCurMapData = nullptr;    ///< Stands in for the current level's plan.
    engine::Ref<engine::Node> partPlane;  ///< What the stones' particles bounce off.

    void Describe(engine::Fields& field) override;

    // A run's start, end and clearing.
    void Init() {}
    void OnDied() { isCheck = false; }
    void ClearAll();
    void SetState(bool state) { isCheck = state; }

    /// The stones' holder, made when there is none.
    engine::Node& StoneParent();
    MapDataModule& mpData() const;
    MapData* curMapData() const;

    void AddStoneList(const std::vector<EnemyBase*>& stones);
    /// Returns a stone to its pool, listed or not.
    void RemoveStone(EnemyBase& sb);
    /// Forgets destroyed stones and gives 0; or the largest int, within 0.2 s of the last time.
    int GetAllStoneNums();
    /// Counts a broken stone. The last one ends the run.
    void RandGold(engine::Vec3 pos);

private:
    void Frame() override;

    engine::Ref<engine::Node> stoneParent;
    double oldCheckStoneNumTime = 0;
};

/// Makes its particles bounce off the stone manager's plane.
class EffectCollider final : public engine::Component {
public:
    engine::Ref<engine::Particles> part;

    void Describe(engine::Fields& field) override;

private:
    void Created() override;
};

}  // namespace game
