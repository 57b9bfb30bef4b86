#include "foundation/time/updater.h"

#include "engine/core.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

engine::Ref<Updater>& Current() {
    struct Slot {
        engine::Ref<Updater> updater;
    };
    return engine::Local<Slot>().updater;
}

/// Asks only on behalf of a handler, since asking makes a game controller where there is none.
template <class... Args>
void CallUnlessPaused(const engine::Signal<Args...>& handlers, Args... args) {
    if (!handlers.empty() && !GameCtrl::Instance().IsPause()) handlers(args...);
}

}  // namespace

Updater& Updater::GetUpdater() {
    if (!Current()) {
        engine::Node& host = engine::NewNode("updater");
        engine::KeepAcrossScenes(host);
        Current() = &Get(host);
    }
    return *Current();
}

Updater& Updater::Get(engine::Node& go) { return go.GetOrAdd<Updater>(); }

void Updater::UpdaterDeinit() {
    if (Current()) engine::Destroy(&Current()->node());
    Current() = nullptr;
}

void Updater::AddUpdate(std::string_view /*name*/, Step func, bool IgnoreTimeScale) {
    Updater& updater = GetUpdater();
    (IgnoreTimeScale ? updater.onUpdateIgnoreTime : updater.onUpdate).Add(std::move(func));
}

void Updater::RemoveUpdate(std::string_view /*name*/, const Step& func) {
    if (!Current()) return;
    Current()->onUpdate.Remove(func);
    Current()->onUpdateIgnoreTime.Remove(func);
}

void Updater::AddUpdateUI(Step func, bool IgnoreTimeScale) {
    Updater& updater = GetUpdater();
    (IgnoreTimeScale ? updater.onUpdateUIIgnoreTime : updater.onUpdateUI).Add(std::move(func));
}

void Updater::RemoveUpdateUI(const Step& func) {
    if (!Current()) return;
    Current()->onUpdateUI.Remove(func);
    Current()->onUpdateUIIgnoreTime.Remove(func);
}

void Updater::AddLateUpdate(engine::Action func) { GetUpdater().onLateUpdate.Add(std::move(func)); }

void Updater::RemoveLateUpdate(const engine::Action& func) {
    if (Current()) Current()->onLateUpdate.Remove(func);
}

void Updater::AddFixedUpdate(engine::Action func) {
    GetUpdater().onFixedUpdate.Add(std::move(func));
}

void Updater::RemoveFixedUpdate(const engine::Action& func) {
    if (Current()) Current()->onFixedUpdate.Remove(func);
}

void Updater::Frame() {
    onUpdateIgnoreTime(deltaIgnoreTime());
    CallUnlessPaused(onUpdate, delta());
    CallUnlessPaused(onUpdateUI, delta());
    onUpdateUIIgnoreTime(deltaIgnoreTime());
}

void Updater::LateFrame() { CallUnlessPaused(onLateUpdate); }

void Updater::PhysicsStep() { CallUnlessPaused(onFixedUpdate); }

}  // namespace game
