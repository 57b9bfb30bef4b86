#pragma once

#include <string_view>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/support/callback.h"

namespace game {

/// Steps code that is no component, or that wants steps only for a while. Handlers rest while the
/// game is paused, except those that ignore the time scale. Removing takes away the last equal one.
class Updater final : public engine::Component {
public:
    using Step = engine::Callback<float>;  ///< Takes the frame's length in seconds.

    /// The dispatcher, made on first use. It survives scene loads.
    static Updater& GetUpdater();
    static Updater& Get(engine::Node& go);
    static void UpdaterDeinit();

    static void AddUpdate(std::string_view name, Step func, bool IgnoreTimeScale = false);
    static void RemoveUpdate(std::string_view name, const Step& func);
    static void AddUpdateUI(Step func, bool IgnoreTimeScale = false);
    static void RemoveUpdateUI(const Step& func);
    static void AddLateUpdate(engine::Action func);
    static void RemoveLateUpdate(const engine::Action& func);
    static void AddFixedUpdate(engine::Action func);
    static void RemoveFixedUpdate(const engine::Action& func);

    static float delta() { return engine::Time().delta; }
    static float deltaIgnoreTime() { return engine::Time().realDelta; }
    static float AliveTime() { return static_cast<float>(engine::Time().now); }
    static float unscaleAliveTime() { return static_cast<float>(engine::Time().realNow); }

    // The dispatcher has nothing to set up or let go of.
    static void Init() {}
    static void OnRelease() {}

private:
    void Frame() override;
    void LateFrame() override;
    void PhysicsStep() override;

    engine::Signal<float> onUpdate;
    engine::Signal<float> onUpdateIgnoreTime;
    engine::Signal<float> onUpdateUI;
    engine::Signal<float> onUpdateUIIgnoreTime;
    engine::Signal<> onLateUpdate;
    engine::Signal<> onFixedUpdate;
};

}  // namespace game
