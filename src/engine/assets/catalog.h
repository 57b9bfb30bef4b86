#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/names.h"

namespace engine {

class Fields;

/// The base of the classes that content can name and fill in: components and tree tasks.
class Describable {
public:
    virtual ~Describable() = default;
    /// Lists the fields that content may set and copies carry over, and the methods that may be
    /// called by name. It must list the same ones every time, and do nothing else.
    virtual void Describe(Fields& /*field*/) {}
};

/// The classes that content may name. The current world's is `Local<Catalog>()`.
class Catalog {
public:
    using Maker = std::unique_ptr<Describable> (*)();

    /// Adds classes under their own names.
    template <class... Classes>
    void Add() {
        (Add(TypeName(typeid(Classes)), &Make<Classes>), ...);
    }
    void Add(std::string name, Maker make);
    /// None for an unknown name.
    Maker Find(std::string_view name) const;

    template <class T>
    static std::unique_ptr<Describable> Make() {
        return std::make_unique<T>();
    }

private:
    struct Entry {
        std::string name;
        Maker make;
    };
    std::vector<Entry> entries_;  ///< Sorted by name.
};

/// A catalog of the engine's own components and tasks, for a game to add its classes to.
Catalog EngineCatalog();

}  // namespace engine
