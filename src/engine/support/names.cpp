/*
 * Demangles a type's name and cuts the outermost scope from it.
 */
#include "engine/support/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = readable ? readable.get() : type.name();

    constexpr std::string_view kUnnamed = "(anonymous namespace)::";
    const std::size_t scope = name.find("::");
    // A "::" inside template arguments is no scope of the type itself: "Box<engine::A>" stays
    // whole, as 10 is not below 3.
    if (scope < name.find('<')) name.remove_prefix(scope + 2);
    if (name.starts_with(kUnnamed)) name.remove_prefix(kUnnamed.size());
    return std::string(name);
}

}  // namespace engine
