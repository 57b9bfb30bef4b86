#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/support/math.h"
#include "engine/support/ref.h"

namespace engine {

/// The number, 0 to 31, of the layer with this name. "Default" is 0; any other name gets its number
/// when the world first hears it.
int Layer(std::string_view name);
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline LayerMask MaskOf(std::string_view layer) { return LayerMask{1} << Layer(layer); }

/// What stays the same when a node changes parent.
enum class Keep { World, Local };
/// Whether a search looks into inactive nodes.
enum class Among { Active, All };

/// A named object with a transform, children and components. The world owns it: make one with
/// `NewNode` or `Instantiate`, end it with `Destroy`, and keep it in a `Ref`.
class Node final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// The node's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// In a scene, with its own switch and those of all its ancestors on.
    bool active() const { return active_; }
    void SetActive(bool on);

    Node* parent() const { return parent_; }
    Node& root();
    /// Makes this the last child of `parent`, or a root of the scene for none.
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// Copy the list before a loop that moves children or destroys them at once.
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// None when `index` is out of range.
    Node* child(int index) const;
    int siblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The descendant at a path of names such as "body/hat", active or not.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, depth first, active or not.
    Node* FindDeep(std::string_view name) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return ToEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the local scales up to the root; exact unless a stretched node is turned.
    Vec3 scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(position() + offset); }
    /// Moves along the node's own axes, by world units.
    void MoveLocal(Vec3 offset) { Move(rotation() * offset); }
    /// Turns about the node's own axes.
    void Turn(Vec3 degrees);
    /// Points +z at a point of the world; does nothing when the node is there.
    void LookAt(Vec3 point);

    /// From the node's space to the world's.
    const Mat4& matrix() const {
        if (stale_) Recompute();
        return matrix_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever `matrix` may have.
    std::uint32_t poseVersion() const {
        if (stale_) Recompute();
        return poseVersion_;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// On an active node, `Created` and `Enabled` have run by the time this returns.
    template <class T>
    T& Add() {
        auto& added = static_cast<T&>(Attach(&Catalog::Make<T>));
        Activate(added);
        return added;
    }
    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// Searches this node and then its descendants, depth first.
    template <class T>
    T* GetInChildren(Among among = Among::Active) const {
        if (T* own = Get<T>()) return own;
        for (const Node* each : children_) {
            if (among == Among::Active && !each->activeSelf_) continue;
            if (T* found = each->GetInChildren<T>(among)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
        std::vector<T*> found;
        Visit(among, [&](const Node& each) { each.Collect(found); });
        return found;
    }
    /// Searches this node and then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// Calls `visit` with this node and then its descendants, depth first. It must not move or
    /// remove any.
    template <class F>
    void Visit(Among among, F&& visit) const {
        visit(const_cast<Node&>(*this));
        for (const Node* each : children_) {
            if (among == Among::All || each->activeSelf_) each->Visit(among, visit);
        }
    }

    /// Calls a listed method by name on every component that has it; false when none does.
    bool Call(std::string_view method);

    enum class Contact { Trigger, Collision };
    /// Runs the contact hook of this node's running components. For the physics.
    void ReportContact(Contact contact, Node& other);

private:
    friend class Stage;
    friend class TemplateBuilder;
    friend class TreeCopier;

    Node() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    Component& Attach(Catalog::Maker make, bool enabled = true);
    static void Activate(Component& component) { component.Refresh(); }
    /// Brings `active` up to date in this tree, then runs the hooks that the change calls for.
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    void MarkStale();
    void Recompute() const;
    std::vector<Node*>* siblings() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool stale_ = true;

    std::vector<Node*>* rootList_ = nullptr;  ///< Where a root of the world is listed.
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
};

}  // namespace engine
