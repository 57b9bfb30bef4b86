#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Making, finding and destroying the nodes of the current world.

namespace engine {

/// An empty, active node at its parent's origin.
Node& NewNode(std::string name, Node* parent = nullptr);

/// Copies a template or a live tree, with its name and its local transform. Fields that refer into
/// the tree refer into the copy, and are all set before the first hook runs. None for none.
Node* Instantiate(const Node* source, Node* parent = nullptr);
/// The same, at a place in the world.
Node* Instantiate(const Node* source, Vec3 position, Quat rotation, Node* parent = nullptr);

/// Destroys at the end of this frame, or of the frame in which `seconds` of game time have passed.
/// None is ignored.
void Destroy(Node* node, float seconds = 0);
void Destroy(Component* component);
/// Runs the hooks and empties the handles now. The memory lasts to the end of the frame.
void DestroyNow(Node* node);
void DestroyNow(Component* component);

/// Lets the tree that `node` is in survive scene loads.
void KeepAcrossScenes(Node& node);

/// The loaded scene's roots, then those that survive loads. Every search goes in this order.
std::vector<Node*> Roots();
/// The first active node with this name, or at this path below such a node: "Rig/Camera".
Node* FindNode(std::string_view path);
/// The active nodes with this tag.
std::vector<Node*> FindAllTagged(std::string_view tag);

/// The components of a type on active nodes.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Node* root : Roots()) {
        if (!root->active()) continue;
        for (T* each : root->GetAllInChildren<T>()) found.push_back(each);
    }
    return found;
}

template <class T>
T* FindFirst() {
    for (Node* root : Roots()) {
        if (T* found = root->active() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

/// Replaces the loaded scene with "Scenes/<name>" at once. When that cannot be read it returns
/// false, and the old scene stays.
bool LoadScene(std::string_view name);
/// Empty before the first load.
const std::string& SceneName();

/// A scene that loads over the next frames.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    float progress = 0;           ///< Rests at `kReady` until activation is allowed; 1 when done.
    bool allowActivation = true;  ///< While false, the old scene stays.
    bool done = false;            ///< Stays false for a scene that cannot be read.
};
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string name);

/// True while the world is torn down. Hooks must then make no nodes and no singletons.
bool WorldIsEnding();

/// The size of the screen that the game sees, in pixels.
Vec2 ScreenSize();

}  // namespace engine
