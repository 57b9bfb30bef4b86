/*
 * Copies a tree of nodes in two passes. `CopyShape` builds the nodes and attaches their
 * components, noting each original beside its copy in `nodes_` and `components_`. `Copy` then
 * fills the components' fields, passing itself as the `Remap` that turns references within the
 * tree into references to the copy's own parts.
 */
#include "engine/assets/tree_copier.h"

#include "engine/assets/fields.h"

namespace engine {

class TreeCopier final : private Remap {
public:
    std::unique_ptr<Node> Copy(const Node& source) {
        std::unique_ptr<Node> copy = CopyShape(source);
        // This waits until the whole tree stands, because a field may refer to a node or component
        // that is created later than its own.
        for (const auto& [from, to] : components_) Fields(*to).CopyFrom(Fields(*from), *this);
        return copy;
    }

private:
    template <class T>
    using Pairs = std::vector<std::pair<T*, T*>>;

    std::unique_ptr<Node> CopyShape(const Node& source) {
        std::unique_ptr<Node> copy(new Node);
        nodes_.emplace_back(const_cast<Node*>(&source), copy.get());
        copy->name = source.name;
        copy->tag = source.tag;
        copy->layer = source.layer;
        copy->activeSelf_ = source.activeSelf_;
        copy->localPosition_ = source.localPosition_;
        copy->localRotation_ = source.localRotation_;
        copy->localScale_ = source.localScale_;
        for (const auto& each : source.components_) {
            components_.emplace_back(each.get(), &copy->Attach(each->make_, each->enabled_));
        }
        for (const Node* child : source.children_) {
            copy->children_.emplace_back(CopyShape(*child).release())->parent_ = copy.get();
        }
        return copy;
    }

    // Trees hold few references, so a scan is cheaper than building an index for every copy.
    template <class T>
    static T* Counterpart(const Pairs<T>& pairs, T* original) {
        if (!original) return nullptr;
        for (const auto& [from, to] : pairs) {
            if (from == original) return to;
        }
        // What is not in the list lies outside the copied tree, so the copy shares that reference
        // with the original.
        return original;
    }
    Node* operator()(Node* original) const override { return Counterpart(nodes_, original); }
    Component* operator()(Component* original) const override {
        return Counterpart(components_, original);
    }

    Pairs<Node> nodes_;
    Pairs<Component> components_;
};

std::unique_ptr<Node> CopyTree(const Node& source) { return TreeCopier().Copy(source); }

}  // namespace engine
