/*
 * Keeps the entries sorted by name, so that adding and finding are both binary searches. Adding a
 * name that is already there replaces its maker, so the later class wins.
 */
#include "engine/assets/catalog.h"

#include <algorithm>

namespace engine {

void Catalog::Add(std::string name, Maker make) {
    const auto place = std::ranges::lower_bound(entries_, name, {}, &Entry::name);
    if (place != entries_.end() && place->name == name) {
        place->make = make;
    } else {
        entries_.insert(place, {std::move(name), make});
    }
}

Catalog::Maker Catalog::Find(std::string_view name) const {
    const auto place = std::ranges::lower_bound(entries_, name, std::less<>{}, &Entry::name);
    return place != entries_.end() && place->name == name ? place->make : nullptr;
}

}  // namespace engine
