#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/base_factory.h"
#include "combat/dispose.h"
#include "engine/core.h"

namespace game {

struct RangeConfig {
    static constexpr int Enemy_No = 0;
    static constexpr int Enemy_Yes = 1;
};

/// Describes a patch of ground that hurts whoever stands on it.
struct RangeInfo {
    static constexpr int kTickingDamage = 1;

    std::string ID;
    std::string Describe;
    std::string PrefabPath;
    int RangeType = 0;        ///< Any type but `kTickingDamage` is only shown.
    float RangeValue = 0;     ///< The radius.
    float RangeInterval = 0;  ///< Seconds between ticks.
    float Times = 0;          ///< The number of ticks.
    std::string targetTag;
};

/// A pooled marker that deals its record's ticks of damage and then goes back to the pool.
class BaseRange : public engine::Component, public IDispose {
public:
    engine::Vec3 srcPosition;
    std::shared_ptr<RangeInfo> rangeInfo;
    int attack = 0;  ///< Damage per tick.

    virtual void Init() { _isAction = false; }
    /// Shows the marker at `srcPosition` and starts its ticks.
    virtual void Action();
    /// One tick.
    virtual void ApplyDamage();
    void Dispose() override { Terminus(); }
    virtual void Terminus();

protected:
    void Frame() override;

private:
    bool _isAction = false;
    double pInterval = 0;  ///< The game time of the last tick.
    float pTimes = 0;
};

class RangeEnemy final : public BaseRange {};

class RangeFactory final : public BaseFactory<RangeFactory> {
public:
    /// None when the template is missing. A pooled marker keeps the record and the harm of its
    /// first use.
    BaseRange* GetRangeObject(std::shared_ptr<RangeInfo> rangeInfo, const engine::Node* owner,
                              float harm);
    /// Disposes the listed markers. `GetRangeObject` lists none.
    void ClearAll();

private:
    std::vector<engine::Ref<BaseRange>> _list;
};

}  // namespace game
