/*
 * Keeps a world's node trees and drives the hooks of their components through a frame. Components
 * enter the lists of their steps through `Enlist` and leave through `Delist`, while `RunStep`
 * closes the gaps and calls the hooks. Destruction has two stages: `Destroy` runs the hooks,
 * empties the handles and parks the memory, and `FreeDestroyed` releases it at the end of the
 * frame. Hooks may create, enable or destroy things at nearly any point, so the loops here allow
 * for lists that change under them.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/assets/tree_copier.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/support/log.h"

namespace engine {

void LogHookFailure(const Component& component) {
    LogCaught(
        fmt::format("{} on {}", TypeName(typeid(component)), component.node().Path()).c_str());
}

// Systems of the same phase step in the order in which they were constructed.
System::System(Phase phase) { Local<Stage>().AddSystem(*this, phase); }

Node& Stage::Place(std::unique_ptr<Node> tree, Node* parent) {
    Node& node = *tree.release();
    node.parent_ = parent;
    node.rootList_ = parent ? nullptr : &sceneRoots;
    // From here the list owns the released tree, so both links must be set before `siblings()` is
    // asked.
    node.siblings()->push_back(&node);
    node.MarkStale();
    // The reference returned stays usable even then, since a destroyed node's memory is kept until
    // `FreeDestroyed`.
    if (parent && !parent->alive()) Destroy(node);
    return node;
}

void Stage::Keep(Node& root) {
    // Child nodes and roots that are already kept have another `rootList_`, and are left as they
    // are.
    if (root.rootList_ != &sceneRoots) return;
    std::erase(sceneRoots, &root);
    root.rootList_ = &keptRoots;
    keptRoots.push_back(&root);
}

void Stage::SwapScene(const Node& scene) {
    DestroyAll(sceneRoots);
    // Every root is active before the first hook runs, so that hooks can find later ones.
    std::vector<Component*> components;
    const std::unique_ptr<Node> copy = CopyTree(scene);
    // The children are taken out of the copy, because its top node dies at the end of this
    // function and is not part of the scene.
    for (Node* root : std::exchange(copy->children_, {})) {
        Place(std::unique_ptr<Node>(root), nullptr).MarkActive(components);
    }
    for (Component* component : components) component->Refresh();
}

void Stage::Enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(&component);
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (component.declined_ & (1u << step)) continue;
        steps_[step].push_back(&component);
        // Places count from 1, so that 0 can mean "not listed": the third entry gets 3, and
        // `Delist` empties index 2.
        component.places_[step] = static_cast<int>(steps_[step].size());
    }
}

void Stage::Delist(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (const int place = std::exchange(component.places_[step], 0)) {
            // Leaves a gap instead of erasing, because `RunStep` may be walking this list by
            // index.
            steps_[step][place - 1] = nullptr;
        }
    }
}

void Stage::Destroy(Node& node) {
    if (node.dying_) return;
    // The hooks still see the whole tree, and may add to it; so go on until none is left to tell.
    for (;;) {
        std::vector<Component*> untold;
        node.Visit(Among::All, [&](Node& each) {
            each.dying_ = true;
            for (const auto& component : each.components_) {
                if (!component->retiring_) untold.push_back(component.get());
            }
        });
        node.Visit(Among::All, [](Node& each) { each.active_ = false; });
        if (untold.empty()) break;
        // All are refreshed as inactive before the first one retires.
        for (Component* component : untold) component->Refresh();
        for (Component* component : untold) component->Retire();
    }
    if (!node.alive()) return;  // A hook destroyed an ancestor, which took this node along.

    // Handles are emptied only after the last hook, so that hooks can still follow them within the
    // tree.
    node.Visit(Among::All, [](Node& each) {
        each.Expire();
        for (const auto& component : each.components_) component->Expire();
    });
    if (auto* siblings = node.siblings()) std::erase(*siblings, &node);
    node.parent_ = nullptr;
    node.rootList_ = nullptr;
    deadNodes_.emplace_back(&node);
}

void Stage::Destroy(Component& component) {
    if (component.retiring_) return;
    component.Retire();
    component.Expire();
    auto& owned = component.node().components_;
    // Looked up only after `Retire`, since its hooks may have changed the node's list.
    const auto place = std::find_if(owned.begin(), owned.end(),
                                    [&](const auto& each) { return each.get() == &component; });
    deadComponents_.push_back(std::move(*place));
    owned.erase(place);
}

void Stage::RunFrame(bool withPhysics) {
    Scheduler& scheduler = Local<Scheduler>();
    RunSystems(System::Phase::Pointer);
    if (withPhysics) {
        RunStep(Step::Physics, &Component::PhysicsStep);
        RunSystems(System::Phase::Contacts);
    }
    RunStep(Step::Frame, &Component::Frame);
    RunStep(Step::Think, &Component::Think);
    scheduler.ResumeDue(false);
    RunSystems(System::Phase::Tweens);
    RunStep(Step::Animate, &Component::Animate);
    RunStep(Step::LateFrame, &Component::LateFrame);
    RunStep(Step::Layout, &Component::Layout);
    RunSystems(System::Phase::Audio);
    scheduler.ResumeDue(true);
    DestroyDoomed();
    // Sweeping comes before freeing, so the locals of ended routines die while nodes destroyed in
    // this frame still have their memory.
    scheduler.Sweep();
    FreeDestroyed();
}

void Stage::RunStarts() {
    // Repeats because a `Started` hook may enable further components. One that is not running is
    // dropped here, and `Enlist` adds it again when it is enabled.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // Set before the hook, so that one that throws is not started twice.
            component->started_ = true;
            RunHook(*component, &Component::Started);
        }
    }
}

void Stage::RunStep(Step step, void (Component::*hook)()) {
    RunStarts();
    const int index = static_cast<int>(step);
    std::vector<Component*>& list = steps_[index];

    // Closes the gaps in place. From A, gap, B, C, where B now declines the step, A gets place 1,
    // C gets place 2, B gets 0, and `kept` is 2.
    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        const bool wanted = !(component->declined_ & (1u << index));
        if (wanted) list[kept++] = component;
        component->places_[index] = wanted ? kept : 0;
    }
    list.resize(kept);

    // Those that a hook enables join behind `kept`, and take their first step next frame.
    for (int i = 0; i < kept; ++i) {
        // Read afresh from the list each time, since an earlier hook may have emptied this entry
        // or made the vector grow.
        if (Component* component = list[i]) RunHook(*component, hook);
    }
}

void Stage::RunSystems(System::Phase phase) {
    // The size is read on each turn, because a step may be the first use of another system and so
    // append it.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase == phase) Guarded("a system", [&] { systems_[i].system->Step(); });
    }
}

void Stage::DestroyDoomed() {
    const double now = Time().now;
    for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
        if (doomedNodes_[i].node && doomedNodes_[i].time <= now) Destroy(*doomedNodes_[i].node);
    }
    // Also drops entries whose node was destroyed in some other way before its time.
    std::erase_if(doomedNodes_, [](const Doomed& doomed) { return !doomed.node; });
    // Components that are doomed by the hooks of this loop go into the fresh list, and wait for
    // the next frame.
    for (Component* component : std::exchange(doomedComponents_, {})) {
        if (component) Destroy(*component);
    }
}

void Stage::DestroyAll(std::vector<Node*>& roots) {
    const std::vector<Ref<Node>> listed(roots.begin(), roots.end());
    for (Node* root : listed) {
        // A hook may have destroyed a later root, which empties its handle, or moved it to the
        // kept roots, which changes its `rootList_`.
        if (root && root->rootList_ == &roots) Destroy(*root);
    }
}

void Stage::FreeDestroyed() {
    // Swapped out first, so that a destructor that destroys more adds to a valid, empty list.
    std::exchange(deadComponents_, {});
    std::exchange(deadNodes_, {});
}

void Stage::TellPaused(bool paused) {
    for (Component* component : FindAll<Component>()) {
        // An earlier hook may have stopped this component since the list was made.
        if (component->running_) RunHook(*component, &Component::AppPaused, paused);
    }
}

void Stage::TellQuitting() {
    for (Component* component : FindAll<Component>()) {
        if (component->running_) RunHook(*component, &Component::AppQuitting);
    }
}

void Stage::TearDown() {
    ending = true;
    // Hooks may still add roots while the others go, so both lists are emptied until nothing is
    // left.
    while (!sceneRoots.empty() || !keptRoots.empty()) {
        DestroyAll(sceneRoots);
        DestroyAll(keptRoots);
    }
    Local<Scheduler>().Clear();
    FreeDestroyed();
}

}  // namespace engine
