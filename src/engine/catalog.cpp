#include "engine/assets/catalog.h"

namespace engine {

Catalog EngineCatalog() {
    Catalog catalog;
    return catalog;
}

}  // namespace engine
