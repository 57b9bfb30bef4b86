/*
 * The functions through which game code makes, finds and destroys nodes and changes scenes, mostly
 * by way of the world's `Stage`. New nodes are placed in the tree first, then named or posed, and
 * woken last. Destruction passes a check that turns away templates, then is either put off or done
 * at once. A background load runs as a routine that ends in the same `LoadScene` as a direct one.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/tree_copier.h"
#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/support/log.h"

namespace engine {
namespace {

const Template* LoadSceneTemplate(std::string_view name) {
    const Template* scene = LoadTemplate(fmt::format("Scenes/{}", name));
    if (!scene) Alert("the scene \"{}\" cannot be loaded", name);
    return scene;
}

Routine LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load) {
    co_await kNextFrame;
    // On failure `progress` and `done` stay as they were, so a caller that waits for either to
    // change waits on.
    if (!LoadSceneTemplate(name)) co_return;
    load->progress = SceneLoad::kReady;
    // At least one frame passes between `kReady` and the swap, even if activation was allowed from
    // the start.
    do {
        co_await kNextFrame;
    } while (!load->allowActivation);
    co_await EndOfFrame{};
    load->done = LoadScene(name);
    load->progress = 1;
}

template <class Test>
std::vector<Node*> FindActive(Test test) {
    std::vector<Node*> found;
    for (Node* root : Roots()) {
        // `Visit` calls back for its starting node without looking at its switch, so an inactive
        // root must be skipped here.
        if (!root->active()) continue;
        root->Visit(Among::Active, [&](Node& each) {
            if (test(each)) found.push_back(&each);
        });
    }
    return found;
}

// Null and dead nodes are refused silently, templates with an error.
bool MayDestroy(Node* node) {
    if (!node || !node->alive()) return false;
    if (Stage::Holds(*node)) return true;
    LogError("the template {} cannot be destroyed", node->Path());
    return false;
}

}  // namespace

Node& NewNode(std::string name, Node* parent) {
    Node& node = Local<Stage>().Place(Stage::MakeNode(), parent);
    node.name = std::move(name);
    Stage::Wake(node);
    return node;
}

Node* Instantiate(const Node* source, Node* parent) {
    if (!source) return nullptr;
    Node& copy = Local<Stage>().Place(CopyTree(*source), parent);
    Stage::Wake(copy);
    return &copy;
}

Node* Instantiate(const Node* source, Vec3 position, Quat rotation, Node* parent) {
    if (!source) return nullptr;
    Node& copy = Local<Stage>().Place(CopyTree(*source), parent);
    // The setters convert from world space through the parent, so they come after `Place`; they
    // come before `Wake` so that the copy wakes in its final pose.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Stage::Wake(copy);
    return &copy;
}

void Destroy(Node* node, float seconds) {
    // The deadline is in game time: at 12.5 with 2 seconds to go it is 14.5, and a pause holds it
    // off.
    if (MayDestroy(node)) Local<Stage>().Doom(*node, Time().now + seconds);
}

void Destroy(Component* component) {
    if (component && MayDestroy(&component->node())) Local<Stage>().Doom(*component);
}

void DestroyNow(Node* node) {
    if (MayDestroy(node)) Local<Stage>().Destroy(*node);
}

void DestroyNow(Component* component) {
    if (component && MayDestroy(&component->node())) Local<Stage>().Destroy(*component);
}

// Keeps the whole tree that the node is in, not just its own branch.
void KeepAcrossScenes(Node& node) { Local<Stage>().Keep(node.root()); }

// A copy, so callers may add or destroy roots while they go through it. Scene roots come first,
// and searches prefer them.
std::vector<Node*> Roots() {
    const Stage& stage = Local<Stage>();
    std::vector<Node*> roots = stage.sceneRoots;
    roots.insert(roots.end(), stage.keptRoots.begin(), stage.keptRoots.end());
    return roots;
}

// The first name may match an active node at any depth, not just a root. If the rest of the path
// is missing there or ends at an inactive node, the next match is tried.
Node* FindNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Node* start : FindActive([&](const Node& each) { return each.name == first; })) {
        Node* found = slash == path.npos ? start : start->Find(path.substr(slash + 1));
        if (found && found->active()) return found;
    }
    return nullptr;
}

std::vector<Node*> FindAllTagged(std::string_view tag) {
    return FindActive([&](const Node& each) { return each.tag == tag; });
}

bool LoadScene(std::string_view name) {
    const Template* scene = LoadSceneTemplate(name);
    // Nothing has changed yet, so a failed load leaves the current scene in place.
    if (!scene) return false;
    Stage& stage = Local<Stage>();
    // Set before the swap, so that code run by it already reads the new name.
    stage.sceneName = name;
    stage.SwapScene(*scene);
    return true;
}

const std::string& SceneName() { return Local<Stage>().sceneName; }

std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    // The routine shares ownership of `load`, so the caller may drop its pointer without ending
    // the load.
    Local<Scheduler>().Start(LoadOverFrames(std::move(name), load));
    return load;
}

bool WorldIsEnding() { return Local<Stage>().ending; }

Vec2 ScreenSize() { return Local<Stage>().screenSize; }

}  // namespace engine
