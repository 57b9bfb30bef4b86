/*
 * Builds a tree of nodes from a content file and hands out one finished tree per path.
 * `LoadTemplate` goes through the asset loader to `TemplateBuilder`, which works from the root
 * down. At a node it gathers the descriptions that apply, collects their `$name` values, then
 * merges components and plans children, so that all changes to a child are known before it is
 * built. Component fields wait in `pending_` until the whole tree stands.
 */
#include "engine/assets/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/fields.h"
#include "engine/support/local.h"

namespace engine {
namespace {

/// No honest file nests or chains this deep, so reaching it means a circle.
constexpr int kMaxDepth = 48;

// `SetProperties` rejects a key that is not listed here, so keys handled elsewhere, such as
// `params` and `children`, must be listed too.
constexpr std::string_view kNodeKeys[] = {"use",        "name",     "tag",   "layer",    "active",
                                          "position",   "rotation", "scale", "defaults", "params",
                                          "components", "children", "at",    "remove"};

/// One of the descriptions that together make a node.
struct Override {
    // Points into a file kept by `LoadData`, not into a substituted copy, so it stays valid
    // throughout the build.
    const Data* data;
    std::string below;  ///< If not empty, it is meant for the descendant at this path.
};

/// A node that is yet to be built, with its descriptions in the order they apply.
struct Plan {
    std::string name;
    std::vector<Override> overrides;
    std::size_t origin = 0;  ///< Which of its parent's descriptions brought it in.
};

/// The values that `$name` can stand for at one node, latest last.
struct Scope {
    const Scope* outer = nullptr;
    std::vector<const Data*> params;
    std::vector<const Data*> defaults;

    // Tries the params of this node and all outer ones before any defaults: an outer param `speed:
    // 5` beats an inner default `speed: 3`. Within one node the latest map wins.
    const Data* Find(std::string_view name) const {
        for (const auto kind : {&Scope::params, &Scope::defaults}) {
            for (const Scope* scope = this; scope; scope = scope->outer) {
                const auto& maps = scope->*kind;
                for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
                    if (const Data* value = (*map)->Find(name)) return value;
                }
            }
        }
        return nullptr;
    }
};

const Data& LoadFile(const Data& path) {
    const Data* file = LoadData(path.text());
    if (!file) path.Fail(fmt::format("cannot load \"{}\"", path.text()));
    return *file;
}

// Without a name in the file, `Ui/panel` gives `panel`. With no slash, `npos + 1` wraps to 0 and
// the whole path is the name.
std::string RootName(const Data& file, std::string_view path) {
    const Data* name = file.Find("name");
    return name ? name->text() : std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

class TemplateBuilder {
public:
    std::unique_ptr<Node> BuildFile(const Data& file, std::string_view path) {
        auto root = Build({RootName(file, path), {{&file}}}, Scope{}, 0);
        // Fields come last, because they may refer to any node of the tree.
        for (const auto& [component, fields] : pending_) {
            // `Attach` has already used `enabled`, so here it must just not count as an unknown
            // field.
            Fields(*component).ReadFrom(fields, &component->node(), {"enabled"});
        }
        return root;
    }

private:
    // `depth` also catches a file that has itself as a child: it grows by one per level, and
    // `Expand` fails at 49.
    std::unique_ptr<Node> Build(const Plan& plan, const Scope& outer, int depth) {
        std::vector<Override> overrides;
        // `use` is resolved with the outer scope, because this node's own values are not known
        // until its files are gathered.
        for (const Override& each : plan.overrides) Expand(each, outer, depth, overrides);

        Scope scope{&outer};
        for (const auto& [data, below] : overrides) {
            if (!below.empty()) continue;
            // A path to a file of values may itself use `$name`, and sees the values added before
            // it.
            AddValues(data->Find("params"), scope, scope.params);
            AddValues(data->Find("defaults"), scope, scope.defaults);
        }

        std::unique_ptr<Node> node(new Node);
        node->name = plan.name;
        std::vector<Data> components;
        std::vector<Plan> children;
        // Used files come first in this order, so a later description can override properties,
        // merge into components and amend children that are already planned.
        for (std::size_t i = 0; i < overrides.size(); ++i) {
            const auto& [data, below] = overrides[i];
            if (!below.empty()) {
                Amend(children, *data, below, scope);
                continue;
            }
            SetProperties(*node, *data, scope);
            if (const Data* listed = data->Find("components")) {
                MergeComponents(components, Substitute(*listed, scope));
            }
            if (const Data* listed = data->Find("children")) {
                for (const Data& entry : listed->items()) PlanChild(children, entry, i, scope);
            }
        }

        // Attaching waits for the merge, so a component that was removed on the way is not put on
        // the node.
        for (Data& component : components) Attach(*node, std::move(component));
        for (const Plan& child : children) {
            // A child gets its parent after its own subtree is complete, so nothing within `Build`
            // can look upward from a node.
            node->children_.emplace_back(Build(child, scope, depth + 1).release())->parent_ =
                node.get();
        }
        return node;
    }

    /// Appends a description, after those of the files that it builds on.
    static void Expand(const Override& each, const Scope& scope, int depth,
                       std::vector<Override>& out) {
        const Data* use = each.below.empty() ? each.data->Find("use") : nullptr;
        if (use) {
            if (depth > kMaxDepth) use->Fail("these files use each other in a circle");
            Expand({&LoadFile(Substitute(*use, scope))}, scope, depth + 1, out);
        }
        // For a node that uses A, which uses B, the list becomes B, A, node, and the node has the
        // last word.
        out.push_back(each);
    }

    // Accepts a map of values, the path of a file with such a map, or a list of these.
    static void AddValues(const Data* values, const Scope& scope, std::vector<const Data*>& maps) {
        if (!values) return;
        if (values->isList()) {
            for (const Data& each : values->items()) AddValues(&each, scope, maps);
        } else {
            maps.push_back(values->isScalar() ? &LoadFile(Substitute(*values, scope)) : values);
        }
    }

    // Works on a copy, because the parsed file is shared by everything that reads it.
    static Data Substitute(Data data, const Scope& scope) {
        Fill(data, scope, 0);
        return data;
    }

    // Replaces a text that is wholly a `$name`; `$5` and `cost $x` stay as they are. The value may
    // be a list or map and is filled in turn. `depth` counts replacements and not nesting, so `$a`
    // standing for `$a` ends in an error while deep data does not.
    static void Fill(Data& data, const Scope& scope, int depth) {
        const std::string& text = data.text_;
        if (text.size() < 2 || text[0] != '$' ||
            !std::isalpha(static_cast<unsigned char>(text[1]))) {
            for (Data& child : data.children_) Fill(child, scope, depth);
            return;
        }
        const Data* value = scope.Find(std::string_view(text).substr(1));
        if (!value) data.Fail(fmt::format("{} has no value", text));
        if (depth > kMaxDepth) data.Fail(fmt::format("{} stands for itself", text));
        // The key belongs to the place and not the value: in `speed: $fast` the piece must still
        // be called `speed`.
        std::string key = std::move(data.key_);
        data = *value;
        data.key_ = std::move(key);
        Fill(data, scope, depth + 1);
    }

    static void SetProperties(Node& node, const Data& description, const Scope& scope) {
        for (const Data& entry : description.entries()) {
            const std::string& key = entry.key();
            if (std::ranges::find(kNodeKeys, key) == std::end(kNodeKeys)) {
                entry.Fail("a node has no such key");
            }
            const auto set = [&](auto& property) { Read(property, Substitute(entry, scope)); };
            if (key == "tag") set(node.tag);
            if (key == "layer") node.layer = Layer(Substitute(entry, scope).text());
            if (key == "active") set(node.activeSelf_);
            if (key == "position") set(node.localPosition_);
            if (key == "rotation") set(node.localRotation_);
            if (key == "scale") set(node.localScale_);
        }
    }

    // An entry without fields adds a component if there is none by that key, and otherwise leaves
    // the inherited one alone, since merging null into it would wipe its fields.
    static void MergeComponents(std::vector<Data>& components, const Data& listed) {
        for (const Data& entry : listed.entries()) {
            if (entry.isScalar() && entry.text() == "remove") {
                const auto named = [&](const Data& each) { return each.key() == entry.key(); };
                if (std::erase_if(components, named) == 0) entry.Fail("there is none to remove");
            } else if (!entry.entries().empty() ||
                       std::ranges::count(components, entry.key(), &Data::key) == 0) {
                MergeEntry(components, entry);
            }
        }
    }

    // Maps merge key by key at any depth; anything else, lists included, is replaced whole. `{a:
    // 1, b: [1, 2]}` with `{b: [3]}` gives `{a: 1, b: [3]}`.
    static void MergeEntry(std::vector<Data>& entries, const Data& entry) {
        const auto inherited = std::ranges::find(entries, entry.key(), &Data::key);
        if (inherited == entries.end()) {
            entries.push_back(entry);
        } else if (inherited->isMap() && entry.isMap()) {
            for (const Data& field : entry.children_) MergeEntry(inherited->children_, field);
        } else {
            *inherited = entry;
        }
    }

    void Attach(Node& node, Data fields) {
        const std::string_view key = fields.key();
        // The part after a slash tells components of one class apart: `Sound/hit` and `Sound/miss`
        // merge separately, but both are made as `Sound`.
        const Catalog::Maker make = Local<Catalog>().Find(key.substr(0, key.find('/')));
        // The catalog holds tree tasks as well, so a trial object shows whether the class is a
        // component.
        if (!make || !dynamic_cast<Component*>(make().get())) fields.Fail("no such component");
        const Data* enabled = fields.Find("enabled");
        Component& component = node.Attach(make, !enabled || Read<bool>(*enabled));
        pending_.emplace_back(&component, std::move(fields));
    }

    static void PlanChild(std::vector<Plan>& children, const Data& entry, std::size_t origin,
                          const Scope& scope) {
        if (const Data* at = entry.Find("at")) return Amend(children, entry, at->text(), scope);

        std::string name;
        if (const Data* given = entry.Find("name")) {
            name = Substitute(*given, scope).text();
            const auto inherited = std::ranges::find(children, name, &Plan::name);
            // An equal `origin` means the same list, so two children named `Coin` in one list stay
            // two. One from an earlier description has a smaller `origin` and is amended.
            if (inherited != children.end() && inherited->origin < origin) {
                return Amend(children, entry, name, scope);
            }
        } else if (const Data* use = entry.Find("use")) {
            const Data path = Substitute(*use, scope);
            name = RootName(LoadFile(path), path.text());
        }
        if (entry.Find("remove")) entry.Fail("there is no such child to remove");
        children.push_back({std::move(name), {{&entry}}, origin});
    }

    // Takes one step of the path: `Arm/Hand/Sword` leaves `Hand/Sword` with the child `Arm`, whose
    // own `Build` passes `Sword` on to `Hand`.
    static void Amend(std::vector<Plan>& children, const Data& entry, std::string_view path,
                      const Scope& scope) {
        const std::size_t slash = path.find('/');
        const auto child = std::ranges::find(children, path.substr(0, slash), &Plan::name);
        if (child == children.end()) {
            entry.Fail(fmt::format("there is no child \"{}\"", path.substr(0, slash)));
        }
        if (slash != path.npos) {
            child->overrides.push_back({&entry, std::string(path.substr(slash + 1))});
        } else if (const Data* remove = entry.Find("remove");
                   remove && Read<bool>(Substitute(*remove, scope))) {
            children.erase(child);
        } else {
            // A new `use` replaces all that was said about the child and its descendants, while
            // its name and its place among the children remain.
            if (entry.Find("use")) child->overrides.clear();
            if (const Data* name = entry.Find("name"))
                child->name = Substitute(*name, scope).text();
            child->overrides.push_back({&entry});
        }
    }

    // Holds bare pointers into the tree being built, so a builder serves for one `BuildFile` call.
    std::vector<std::pair<Component*, Data>> pending_;
};

namespace {

struct BuiltTemplate {
    static std::shared_ptr<const BuiltTemplate> Load(const std::string& path) {
        const Data* file = LoadData(path);
        if (!file) return nullptr;
        return std::make_shared<BuiltTemplate>(
            BuiltTemplate{TemplateBuilder().BuildFile(*file, path)});
    }
    std::unique_ptr<Node> root;
};

}  // namespace

// The caller borrows the tree: `built` ends here, and the world's loaded assets keep it alive.
Template* LoadTemplate(std::string_view path) {
    const auto built = Load<BuiltTemplate>(path);
    return built ? built->root.get() : nullptr;
}

}  // namespace engine
