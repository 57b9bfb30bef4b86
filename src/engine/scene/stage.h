#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/system.h"

namespace engine {

/// The inside of a world: who owns the nodes, and which components step in what order.
class Stage {
public:
    std::vector<Node*> sceneRoots;  ///< Owned, like `keptRoots`.
    std::vector<Node*> keptRoots;
    std::string sceneName;
    Vec2 screenSize;
    bool ending = false;

    static std::unique_ptr<Node> MakeNode() { return std::unique_ptr<Node>(new Node); }
    /// Takes over a tree, as the last child of `parent` or as a root. Its hooks wait for `Wake`.
    Node& Place(std::unique_ptr<Node> tree, Node* parent);
    static void Wake(Node& node) { node.RefreshActive(); }
    /// False for the nodes of a template.
    static bool Holds(Node& node) { return node.root().rootList_ != nullptr; }
    void Keep(Node& root);
    /// Destroys the loaded scene and makes the children of `scene` the new one's roots.
    void SwapScene(const Node& scene);

    void Enlist(Component& component);
    void Delist(Component& component);
    void AddSystem(System& system, System::Phase phase) { systems_.push_back({&system, phase}); }

    void Doom(Node& node, double time) { doomedNodes_.push_back({&node, time}); }
    void Doom(Component& component) { doomedComponents_.push_back(&component); }
    void Destroy(Node& node);
    void Destroy(Component& component);

    /// One frame, from the pointer's events to the freeing of what was destroyed.
    void RunFrame(bool withPhysics);
    void TellPaused(bool paused);
    void TellQuitting();
    void TearDown();

private:
    using Step = Component::Step;
    struct Doomed {
        Ref<Node> node;
        double time;
    };
    struct PhasedSystem {
        System* system;
        System::Phase phase;
    };

    void RunStarts();
    void RunStep(Step step, void (Component::*hook)());
    void RunSystems(System::Phase phase);
    void DestroyDoomed();
    void DestroyAll(std::vector<Node*>& roots);
    void FreeDestroyed();

    /// Running components in the order they were enabled. One that stops leaves a gap, which the
    /// step's next pass closes.
    std::array<std::vector<Component*>, Component::kStepCount> steps_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<PhasedSystem> systems_;
    std::vector<Doomed> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

void LogHookFailure(const Component& component);

/// Runs a hook; an exception that leaves it is logged with the component's class and node.
template <class... Params, class... Args>
void RunHook(Component& component, void (Component::*hook)(Params...), Args&&... args) {
    try {
        (component.*hook)(args...);
    } catch (...) {
        LogHookFailure(component);
    }
}

}  // namespace engine
