#pragma once

#include "engine/support/local.h"

namespace game {

/// The base of a plain class with one instance per world, made on first use. `T`'s constructor
/// must not ask for the instance.
template <class T>
class SingletonSelf {
public:
    static T& Instance() { return engine::Local<T>(); }
};

}  // namespace game
