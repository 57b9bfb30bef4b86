/*
 * Keeps the one current set of per-type objects, from its registration to their destruction in
 * reverse order of creation.
 */
#include "engine/support/local.h"

#include <stdexcept>

namespace engine {

Slots* Slots::current_ = nullptr;

Slots::Slots() {
    if (current_) throw std::logic_error("a world exists already");
    current_ = this;
}

Slots::~Slots() {
    // A destructor may bring another slot back to life, which then goes next.
    while (!owned_.empty()) {
        const Owned last = owned_.back();
        owned_.pop_back();
        // The entry is copied and popped first because the destructor may add to owned_. The
        // pointer is cleared only afterwards, so a lookup of this type meanwhile finds the dying
        // object instead of making another.
        last.destroy(objects_[last.index]);
        objects_[last.index] = nullptr;
    }
    current_ = nullptr;
}

Slots& Slots::Require() {
    if (!current_) throw std::logic_error("there is no world");
    return *current_;
}

std::size_t Slots::NextIndex() {
    static std::size_t next = 0;
    return next++;
}

void Slots::Adopt(std::size_t index, void* object, void (*destroy)(void*)) {
    // Types are numbered once per process, so a later world may leave null gaps here.
    if (index >= objects_.size()) objects_.resize(index + 1);
    objects_[index] = object;
    owned_.push_back({index, destroy});
}

}  // namespace engine
