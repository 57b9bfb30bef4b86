#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/singleton_mono.h"

namespace game {

/// Copies of templates that are handed out, given back and handed out again. A copy is named after
/// its resource path, and that name leads it back to its pool: do not change it.
class PoolManager final : public SingletonMono<PoolManager> {
public:
    /// The copy that has been idle longest, under its old parent; or else a new one under `parent`.
    /// Either is activated first and moved to `pos` after. None for a missing template.
    engine::Node* GetPool(std::string_view path, engine::Vec3 pos, engine::Node* parent = nullptr);
    engine::Node* GetPool(std::string_view path, std::string_view name, engine::Vec3 pos,
                          engine::Node* parent = nullptr);
    /// Deactivates `go` and, if it came from here, makes it idle. None is ignored.
    void AddPool(engine::Node* go);
    /// Gives back every copy of a path that is in use.
    void ClearPool(std::string_view name);

    /// Where new copies go when no parent is given.
    engine::Node& PoolParent();

private:
    struct Pool {
        std::deque<engine::Ref<engine::Node>> idle;
        std::vector<engine::Ref<engine::Node>> inUse;
    };

    std::map<std::string, Pool, std::less<>> pools;
    engine::Ref<engine::Node> poolParent;
};

/// Hides its node some time after each activation. The node stays in use until it is given back.
class PoolItemInfo final : public engine::Component {
public:
    float poolTime = 2;  ///< Seconds of game time.
    bool isAutoPool = false;

    void Describe(engine::Fields& field) override;
    /// Calls the hiding off.
    void Recive() { StopRoutines(); }

private:
    void Enabled() override;
    void Disabled() override { Recive(); }
    engine::Routine HideLater();
};

}  // namespace game
