/*
 * Keeps a tree's variables by name, along with the place in a file that declared each. `Declare`
 * records declarations while the tree grows, `Assign` changes a value later, and `VariablesFor`
 * leads from a `$name` in a task's field to the variables of the tree on its node.
 */
#include "engine/behavior/variables.h"

#include <algorithm>

#include "engine/behavior/behavior_tree.h"

namespace engine {
namespace {

bool IsReference(const Data& data) { return data.isScalar() && data.text().starts_with('$'); }

}  // namespace

void Variables::Declare(const Data& declaration) {
    Entry& entry = Obtain(declaration.key());
    // The first declaration wins, which lets an including file override the files it includes.
    if (!entry.declaration) entry.declaration = &declaration;
}

void Variables::Assign(std::string_view name, const Data& value) {
    Entry* entry = FindEntry(name);
    if (!entry) return;
    std::visit(
        [&](auto& variable) {
            // An alternative that cannot be dereferenced has nothing to write to, so the
            // assignment is passed over.
            if constexpr (requires { *variable; }) {
                using Plain = std::remove_reference_t<decltype(*variable)>;
                *variable = IsReference(value) ? *Bind<Plain>(value) : Read<Plain>(value);
            }
        },
        entry->value);
}

Variables::Entry* Variables::FindEntry(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

Variables::Entry& Variables::Obtain(std::string_view name) {
    Entry* found = FindEntry(name);
    return found ? *found : entries_.emplace_back(std::string(name));
}

Variables::Entry& Variables::Declared(const Data& reference) {
    // The name is looked up without its `$`: "$aim" finds "aim".
    Entry* found = FindEntry(std::string_view(reference.text()).substr(1));
    // An entry alone is not enough, since `Obtain` also makes entries that have no declaration
    // yet.
    if (!found || !found->declaration) reference.Fail("there is no variable " + reference.text());
    return *found;
}

Variables* detail::VariablesFor(const Data& data, Node* holder) {
    // Null covers a plain value as well as a node without a tree.
    if (!holder || !IsReference(data)) return nullptr;
    BehaviorTree* tree = holder->Get<BehaviorTree>();
    return tree ? &tree->variables() : nullptr;
}

}  // namespace engine
