/*
 * Keeps the tree of nodes with their activity, transforms and components. A change of a local
 * transform only marks the node and its descendants stale; the next read of a matrix, rotation or
 * pose version recomputes it, parents first. A change of activity is first written through the
 * whole subtree, and the hooks of the components it touched run afterwards. Since hooks can change
 * the tree, calls to components go over a collected list and not over the node's own.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/scene/stage.h"
#include "engine/support/local.h"
#include "engine/support/log.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

/// Divides by a scale; along a flattened axis nothing can be recovered, and the result is 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    // (6, 4, 1) by a scale of (2, 0, 1) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

// A called method may attach a component and so reallocate the node's list. Components added
// meanwhile are not in the copy and miss that round.
std::vector<Component*> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Component*> list;
    list.reserve(components.size());
    for (const auto& component : components) list.push_back(component.get());
    return list;
}

}  // namespace

int Layer(std::string_view name) {
    auto& names = Local<LayerNames>().names;
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // Numbers are bits of a `LayerMask`, so a 33rd name has none and falls back to "Default".
    if (index == std::numeric_limits<LayerMask>::digits) {
        LogError("no layer is left for \"{}\"", name);
        return 0;
    }
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

Node::~Node() {
    // Left to the member's own destructor, the components would outlive the children.
    components_.clear();
    for (Node* each : children_) delete each;
}

void Node::SetActive(bool on) {
    activeSelf_ = on;
    RefreshActive();
}

// Marks everything before the first hook runs, so that a hook sees the whole subtree in its new
// state. Each `Refresh` reads the state again, in case an earlier hook has changed it.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    MarkActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::MarkActive(std::vector<Component*>& affected) {
    // A root counts as active only while it is in a list of roots, which keeps the nodes of
    // templates inactive.
    const bool active =
        activeSelf_ && !dying_ && (parent_ ? parent_->active_ : rootList_ != nullptr);
    // The children depend on this node only through `active_`, so nothing below can have changed
    // either.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        // Done while marking, so the routines of the whole subtree have stopped before any
        // `Disabled` runs.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Node* each : children_) each->MarkActive(affected);
}

Node& Node::root() { return parent_ ? parent_->root() : *this; }

std::vector<Node*>* Node::siblings() const { return parent_ ? &parent_->children_ : rootList_; }

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == parent_ || dying_ || (parent && parent->dying_)) return;
    if (parent && parent->IsWithin(*this)) {
        return LogError("{} cannot become a child of {}", Path(), parent->Path());
    }
    std::vector<Node*>* const home = root().rootList_;
    if (!home || (parent && !parent->root().rootList_)) {
        return LogError("{} cannot be moved into or out of a template", Path());
    }

    if (keep == Keep::World) {
        // Read before `parent_` changes, because these getters go through the old parent. Under an
        // unturned root at (10, 0, 0) with scale 2, a node at (14, 0, 0) gets the local position
        // (2, 0, 0).
        const Vec3 worldPosition = position(), worldScale = scale();
        const Quat worldRotation = rotation();
        localPosition_ = parent ? parent->ToLocal(worldPosition) : worldPosition;
        localRotation_ =
            parent ? glm::conjugate(parent->rotation()) * worldRotation : worldRotation;
        localScale_ = parent ? Unscale(worldScale, parent->scale()) : worldScale;
    }
    std::vector<Node*>& before = *siblings();
    before.erase(std::find(before.begin(), before.end(), this));
    parent_ = parent;
    // Only a root holds the list; a child reaches it through `root()`.
    rootList_ = parent ? nullptr : home;
    siblings()->push_back(this);
    MarkStale();
    RefreshActive();
}

Node* Node::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Node::siblingIndex() const {
    const std::vector<Node*>* list = siblings();
    return list ? static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>* list = siblings();
    if (!list) return;
    std::erase(*list, this);
    // Clamped after the node was taken out: among three siblings, index 9 becomes 2, which is the
    // end of the remaining two.
    list->insert(list->begin() + std::clamp(index, 0, static_cast<int>(list->size())), this);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Siblings may share a name. For "body/hat" each child called "body" is tried until one has a
// "hat".
Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* each : children_) {
        if (each->name != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? each : each->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view wanted) const {
    for (Node* each : children_) {
        if (Node* found = each->name == wanted ? each : each->FindDeep(wanted)) return found;
    }
    return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // `ToLocal` and `SetRotation` use the conjugate as the inverse, which holds for unit
    // quaternions only.
    localRotation_ = glm::normalize(rotation);
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkStale();
}

Quat Node::rotation() const {
    if (stale_) Recompute();
    return rotation_;
}

Vec3 Node::scale() const { return parent_ ? parent_->scale() * localScale_ : localScale_; }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // Takes the parent's turn out: under a parent at 90 degrees about y, a world turn of 120
    // leaves 30.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::Turn(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

void Node::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - position());
    if (direction != Vec3{}) SetRotation(Facing(direction));
}

// Undoes the transforms from the root down, each in the reverse order of `Recompute`: position,
// rotation, scale. No matrix is inverted, so a flattened axis gives 0 instead of infinities.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// The descendants of a stale node are stale too, so marking can stop at one.
void Node::MarkStale() {
    if (std::exchange(stale_, true)) return;
    for (Node* each : children_) each->MarkStale();
}

void Node::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local{Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1)};
    matrix_ = parent_ ? parent_->matrix() * local : local;
    // The parent's `rotation_` can be read directly, because the call to its `matrix()` just above
    // has brought it up to date.
    rotation_ = parent_ ? parent_->rotation_ * localRotation_ : localRotation_;
    stale_ = false;
    // Counts recomputations, not changes: several moves between two reads raise it once. Compare
    // versions for equality only.
    ++poseVersion_;
}

// Takes ownership but runs no hook; `Add` does that through `Activate`. `make` must produce a
// `Component`, since the cast is unchecked.
Component& Node::Attach(Catalog::Maker make, bool enabled) {
    auto* component = static_cast<Component*>(make().release());
    components_.emplace_back(component);
    component->node_ = this;
    component->make_ = make;
    component->enabled_ = enabled;
    if (!alive()) component->Expire();
    return *component;
}

bool Node::Call(std::string_view method) {
    bool called = false;
    // `|=` does not short-circuit, so the components after the first match are called too.
    for (Component* component : Snapshot(components_)) called |= component->Call(method);
    return called;
}

void Node::ReportContact(Contact contact, Node& other) {
    const auto hook =
        contact == Contact::Trigger ? &Component::TriggerEntered : &Component::CollisionBegan;
    for (Component* component : Snapshot(components_)) {
        // Asked inside the loop, because the hook of one component may switch off the next.
        if (component->running()) RunHook(*component, hook, other);
    }
}

}  // namespace engine
