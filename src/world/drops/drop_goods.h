#pragma once

#include <string>

#include "engine/core.h"
#include "world/drops/drop.h"

namespace game {

/// A pooled drop on the ground. It flies to the hero when pulled, and is granted on arrival.
class DropGoods final : public engine::Component {
public:
    DropVO DropData;

    void Init() {}
    /// Shows the drop's model and makes it live. Without a model it never becomes live.
    void SetData(DropVO data);
    void Action();
    /// On the map, and neither collected nor cleared.
    bool IsAction() const { return _isAction; }

    /// Starts a flight to where the hero is now. Of several flights, the first to end counts.
    void GetDropGoods(float duration);
    void Terminus();
    /// Grants the drop, once in each life.
    void AddDropToPlayer();
    /// Returns a live drop to its pool.
    void Dispose();

private:
    void Started() override;

    bool _isAction = false;
    bool _isAddToPlayer = false;
    std::string _lastDropPrefabName;  ///< The model that it carries.
};

}  // namespace game
