#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <source_location>
#include <string>
#include <type_traits>

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// A result beside what it should be. A failure names the row's own line.
template <class T>
struct Row {
    template <class Expected = T>
    Row(const auto& actual, const Expected& expected,
        std::source_location where = std::source_location::current())
        : actual(actual), expected(expected), where(where) {}

    T actual;
    T expected;
    std::source_location where;
};

/// Checks a table of results. Doubles, which hold ints exactly, may be off by a float's error.
template <class T = double>
void ExpectRows(std::initializer_list<Row<std::type_identity_t<T>>> rows) {
    for (const auto& [actual, expected, where] : rows) {
        const testing::ScopedTrace trace(where.file_name(), where.line(), "in this row");
        if constexpr (std::is_same_v<T, double>) {
            EXPECT_THAT(actual, testing::DoubleNear(expected, 1e-5));
        } else {
            EXPECT_EQ(actual, expected);
        }
    }
}
