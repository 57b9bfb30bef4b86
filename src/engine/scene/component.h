#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/catalog.h"
#include "engine/scene/routine.h"
#include "engine/support/ref.h"

namespace engine {

class Node;

/// Behaviour or data on a node. Constructors only set defaults, because templates are made of
/// components too; work begins in `Created`.
class Component : public Describable, public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }

    /// The component's own switch; content sets it with `enabled: false`.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active node: between the `Enabled` and `Disabled` hooks.
    bool running() const { return running_; }

    /// Runs `routine` up to its first wait, and from then on in the world's frames. It dies when
    /// the node is deactivated or the component destroyed, and does not start on an inactive node.
    Job StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopRoutines();

    /// Calls a method that `Describe` lists. False when it lists none of that name.
    bool Call(std::string_view method);
    /// The same after `seconds` of game time, and then every `interval` seconds if that is above 0.
    /// Deactivation does not cancel it.
    void CallAfter(std::string_view method, float seconds, float interval = 0);
    /// Cancels the waiting calls of one method, or of all.
    void CancelCalls(std::string_view method = {});

private:
    friend class Node;
    friend class Stage;
    friend class TreeCopier;

    // The hooks are private so that only the engine calls them; override them with any access.

    /// Once, when the node is first active, whether or not the component is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the component's first step of any kind.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Only for a component that was created.
    virtual void Destroyed() {}

    // The steps of a frame, in their order. `Think`, `Animate` and `Layout` are the places of
    // behaviour trees, of animators and particles, and of widgets.
    virtual void PhysicsStep() { Decline(Step::Physics); }
    virtual void Frame() { Decline(Step::Frame); }
    virtual void Think() { Decline(Step::Think); }
    virtual void Animate() { Decline(Step::Animate); }
    virtual void LateFrame() { Decline(Step::LateFrame); }
    virtual void Layout() { Decline(Step::Layout); }

    // `other` is the node of the collider that this node's collider began to overlap.
    virtual void TriggerEntered(Node& /*other*/) {}
    virtual void CollisionBegan(Node& /*other*/) {}

    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppQuitting() {}

    enum class Step { Physics, Frame, Think, Animate, LateFrame, Layout };
    static constexpr int kStepCount = 6;
    /// A step that is not overridden says so once, and is never called again.
    void Decline(Step step) { declined_ |= 1u << static_cast<int>(step); }

    /// Runs the hooks that the switches of the component and its node now call for.
    void Refresh();
    void Retire();

    struct NamedJob {
        std::string name;
        Job job;
    };

    Node* node_ = nullptr;
    Catalog::Maker make_ = nullptr;  ///< Makes another of the same class.
    std::vector<NamedJob> routines_;
    std::vector<NamedJob> calls_;
    std::array<int, kStepCount> places_{};  ///< 1 + the index in each step's list; 0 for none.
    std::uint8_t declined_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool retiring_ = false;
};

}  // namespace engine
