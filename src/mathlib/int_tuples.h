/*
 * Holds two or three ints as plain values, with conversions to and from engine vectors and
 * comparisons against several argument shapes. The nullable variants keep each component as an
 * optional and answer questions about which are present. Comparisons with a vector convert the
 * ints to a vector instead of flooring the vector, so a fraction makes the two differ.
 */
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/support/math.h"
#include "mathlib/rounding.h"

namespace game::MathUtils {

/// Two ints. Floats come in through `Floored`, which takes -3 to -4.
struct IntPair {
    int x = 0;
    int y = 0;

    // Only declared here, because the struct is incomplete until its closing brace; the `inline
    // constexpr` definitions follow it.
    static const IntPair Zero;
    static const IntPair One;

    constexpr IntPair() = default;
    // Leaves `y` at 0. Being explicit, it keeps a bare int from turning into a pair during
    // overload resolution.
    constexpr explicit IntPair(int x) : x(x) {}
    constexpr IntPair(int x, int y) : x(x), y(y) {}
    // Both arguments should be floats: one int and one float fit this and the int constructor
    // equally well, and the call does not compile.
    IntPair(float x, float y) : x(Floored(x)), y(Floored(y)) {}
    explicit IntPair(engine::Vec2 xy) : IntPair(xy.x, xy.y) {}
    explicit IntPair(engine::Vec3 xyz) : IntPair(xyz.x, xyz.y) {}

    // 65536 times 65536 wraps to 0.
    int Product() const { return detail::Product(x, y); }  ///< Wraps on overflow.
    // Going to a vector and back is not a round trip for negative values: -3 returns as -4 through
    // `Floored`.
    engine::Vec2 ToVector() const { return engine::Vec2(x, y); }
    std::array<int, 2> ToArray() const { return {x, y}; }
    std::string ToString() const;

    // The language also derives `!=` from this, which `AreNotEqual` uses.
    bool operator==(const IntPair&) const = default;
    static bool AreEqual(IntPair first, IntPair second) { return first == second; }
    static bool AreNotEqual(IntPair first, IntPair second) { return first != second; }

    // Only the components that both sides have are compared.
    bool Equals(IntPair other) const { return *this == other; }
    bool Equals(int otherX) const { return x == otherX; }
    bool Equals(int otherX, int otherY) const { return x == otherX && y == otherY; }
    // Nothing is floored here: a vector of 1.5, 2 differs from the pair 1, 2, although `IntPair`
    // built from that vector would be equal to it.
    bool Equals(engine::Vec2 xy) const { return ToVector() == xy; }
    // Drops the third component before comparing.
    bool Equals(engine::Vec3 xyz) const { return Equals(engine::Vec2(xyz)); }
    // Forwards to the member overloads, and needs at least one argument after the pair. Since a
    // lone int does not convert to `IntPair`, `pair.Equals(3, 4)` still reaches the two-int
    // member.
    static bool Equals(IntPair pair, auto first, auto... rest) {
        return pair.Equals(first, rest...);
    }
};

inline constexpr IntPair IntPair::Zero{0, 0};
inline constexpr IntPair IntPair::One{1, 1};

/// Three ints. Floats come in through `Floored`, which takes -3 to -4.
struct IntTrio {
    int x = 0;
    int y = 0;
    int z = 0;

    static const IntTrio Zero;
    static const IntTrio One;

    constexpr IntTrio() = default;
    constexpr explicit IntTrio(int x) : x(x) {}
    constexpr IntTrio(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    /// The first three elements; one that is missing counts as 0.
    explicit IntTrio(std::span<const int> xyz);
    IntTrio(float x, float y, float z) : x(Floored(x)), y(Floored(y)), z(Floored(z)) {}
    explicit IntTrio(engine::Vec3 xyz) : IntTrio(xyz.x, xyz.y, xyz.z) {}

    // Each step wraps, so the result is the true product's low 32 bits, whatever the order of the
    // factors.
    int Product() const { return detail::Product(detail::Product(x, y), z); }  ///< Wraps.
    engine::Vec3 ToVector() const { return engine::Vec3(x, y, z); }
    std::array<int, 3> ToArray() const { return {x, y, z}; }
    std::string ToString() const;

    bool operator==(const IntTrio&) const = default;
    static bool AreEqual(IntTrio first, IntTrio second) { return first == second; }
    static bool AreNotEqual(IntTrio first, IntTrio second) { return first != second; }

    // Only the components that both sides have are compared.
    bool Equals(IntTrio other) const { return *this == other; }
    bool Equals(int otherX) const { return x == otherX; }
    // Passing its own `z` makes that component match itself, so just `x` and `y` decide.
    bool Equals(int otherX, int otherY) const { return Equals(otherX, otherY, z); }
    bool Equals(int otherX, int otherY, int otherZ) const {
        return *this == IntTrio(otherX, otherY, otherZ);
    }
    // Goes through `IntPair` so that `z` plays no part.
    bool Equals(engine::Vec2 xy) const { return IntPair(x, y).Equals(xy); }
    bool Equals(engine::Vec3 xyz) const { return ToVector() == xyz; }
    static bool Equals(IntTrio trio, auto first, auto... rest) {
        return trio.Equals(first, rest...);
    }
};

inline constexpr IntTrio IntTrio::Zero{0, 0, 0};
inline constexpr IntTrio IntTrio::One{1, 1, 1};

/// Two ints that may each be absent. An absent one reads as 0.
struct IntPairNullable {
    std::optional<int> nullableX;
    std::optional<int> nullableY;

    IntPairNullable() = default;
    // An absent `x` is accepted, so a pair can hold just its second component.
    explicit IntPairNullable(std::optional<int> x, std::optional<int> y = {})
        : nullableX(x), nullableY(y) {}

    // A stored 0 and an absent value look the same here; `HasValueX` tells them apart.
    int x() const { return nullableX.value_or(0); }
    int y() const { return nullableY.value_or(0); }
    // Can only make the component present. To make it absent again, reset `nullableX` itself.
    void SetX(int value) { nullableX = value; }
    void SetY(int value) { nullableY = value; }

    bool HasValueX() const { return nullableX.has_value(); }
    bool HasValueY() const { return nullableY.has_value(); }
    bool HasAValue() const { return HasValueX() || HasValueY(); }
    bool HasValues() const { return HasValueX() && HasValueY(); }
    bool HasOneValue() const { return HasValueX() != HasValueY(); }
    bool HasNotValueX() const { return !HasValueX(); }
    bool HasNotValueY() const { return !HasValueY(); }
    bool HasNoValues() const { return !HasAValue(); }

    bool IsNullX() const { return !HasValueX(); }
    bool IsNullY() const { return !HasValueY(); }
    bool IsNotNullX() const { return HasValueX(); }
    bool IsNotNullY() const { return HasValueY(); }
    // True only when both are absent, whereas `HasNull` needs just one. With X alone present,
    // `IsNull` and `IsNotNull` are both false, while `HasNull` and `OneNull` are both true.
    bool IsNull() const { return HasNoValues(); }
    bool IsNotNull() const { return HasValues(); }  ///< Both present: stricter than `!IsNull()`.
    bool HasNull() const { return !HasValues(); }
    bool OneNull() const { return HasOneValue(); }

    std::string ToString() const;
};

/// Three ints that may each be absent. An absent one reads as 0.
struct NIntTrio {
    std::optional<int> nullableX;
    std::optional<int> nullableY;
    std::optional<int> nullableZ;

    NIntTrio() = default;
    // Here `x` is a plain int, so this constructor cannot leave X absent; the default one leaves
    // all three absent.
    explicit NIntTrio(int x, std::optional<int> y = {}, std::optional<int> z = {})
        : nullableX(x), nullableY(y), nullableZ(z) {}

    int x() const { return nullableX.value_or(0); }
    int y() const { return nullableY.value_or(0); }
    int z() const { return nullableZ.value_or(0); }
    void SetX(int value) { nullableX = value; }
    void SetY(int value) { nullableY = value; }
    void SetZ(int value) { nullableZ = value; }

    bool IsNullX() const { return !nullableX; }
    bool IsNullY() const { return !nullableY; }
    bool IsNullZ() const { return !nullableZ; }
    bool IsNull() const { return IsNullX() && IsNullY() && IsNullZ(); }
    // One gap is enough here, while `IsNull` needs three.
    bool HasNull() const { return IsNullX() || IsNullY() || IsNullZ(); }

    std::string ToString() const;
};

}  // namespace game::MathUtils
