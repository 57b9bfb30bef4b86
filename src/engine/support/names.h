#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// The names of types and enumerators, taken from the compiler so that no list can fall behind.

namespace engine {

/// A class's name without its outermost namespace: "GameCtrl", "Tools::Timer".
std::string TypeName(const std::type_info& type);

namespace detail {

inline constexpr int kNamedEnumValues = 64;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    if (text.front() == '(') return {};  // A value without a name is printed as a cast.
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, kNamedEnumValues>{});

}  // namespace detail

/// The names of an `enum class` by value, for the values 0 to 63; empty where there is none.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::kEnumNames<Enum>;
}

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view{};
}

}  // namespace engine
