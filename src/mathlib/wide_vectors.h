/*
 * Holds five or six floats as values that can be built at compile time and compared member by
 * member, with shared constants for all zeros and all ones.
 */
#pragma once

namespace game {

/// Five floats.
struct Vector5 {
    float x, y, z, w, v;

    static const Vector5 Zero;
    static const Vector5 One;

    constexpr Vector5() : Vector5(0) {}
    constexpr explicit Vector5(float all) : Vector5(all, all, all, all, all) {}
    constexpr Vector5(float x, float y, float z, float w, float v) : x(x), y(y), z(z), w(w), v(v) {}

    bool operator==(const Vector5&) const = default;
};

// Defined outside the struct because a class cannot hold a constexpr object of its own, still
// incomplete type; `inline` lets every source file that includes this share one definition.
inline constexpr Vector5 Vector5::Zero{0};
inline constexpr Vector5 Vector5::One{1};

/// Six floats.
struct Vector6 {
    float x, y, z, w, v, u;

    static const Vector6 Zero;
    static const Vector6 One;

    constexpr Vector6() : Vector6(0) {}
    constexpr explicit Vector6(float all) : Vector6(all, all, all, all, all, all) {}
    constexpr Vector6(float x, float y, float z, float w, float v, float u)
        : x(x), y(y), z(z), w(w), v(v), u(u) {}

    bool operator==(const Vector6&) const = default;
};

inline constexpr Vector6 Vector6::Zero{0};
inline constexpr Vector6 Vector6::One{1};

}  // namespace game
