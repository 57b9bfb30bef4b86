/*
 * Holds one independent range per axis and answers 2D questions by asking each range and joining
 * the two answers. The rules about ends and bounds therefore live in the range type, and a call
 * for X leaves Y as it was. The vector overloads unpack into the two-float ones, which go through
 * the per-axis methods, so a change to an axis method reaches its combined forms too.
 */
#pragma once

#include <string>

#include "mathlib/range.h"

namespace game::MathUtils {

/// A range for each axis of a 2D point.
class RangePair final {
public:
    // The zero is only a starting value: both constructors end in `InitializeRangePair`, which
    // sets the two ranges.
    Range rangeX{0};
    Range rangeY{0};

    // Takes two maxima, not a minimum and a maximum: (4, 2) gives X from 0 to 4 and Y from 0 to 2.
    RangePair(float maxX, float maxY) : RangePair(0, maxX, 0, maxY) {}
    RangePair(float minX, float maxX, float minY, float maxY) {
        InitializeRangePair(minX, maxX, minY, maxY);
    }

    // The arguments come axis by axis, not corner by corner: (1, 5, 2, 8) means X from 1 to 5 and
    // Y from 2 to 8. A later call replaces both ranges.
    void InitializeRangePair(float minX, float maxX, float minY, float maxY) {
        SetX(minX, maxX);
        SetY(minY, maxY);
    }

    float MinX() const { return rangeX.Min; }
    float MinY() const { return rangeY.Min; }
    float MaxX() const { return rangeX.Max; }
    float MaxY() const { return rangeY.Max; }

    bool ContainsX(float x) const { return rangeX.Contains(x); }
    bool ContainsY(float y) const { return rangeY.Contains(y); }
    bool Contains(float x, float y) const { return ContainsX(x) && ContainsY(y); }
    bool Contains(engine::Vec2 point) const { return Contains(point.x, point.y); }

    bool ContainsNotX(float x) const { return rangeX.ContainsNot(x); }
    bool ContainsNotY(float y) const { return rangeY.ContainsNot(y); }
    /// Outside on both axes, which is stricter than `!Contains`.
    bool ContainsNot(float x, float y) const { return ContainsNotX(x) && ContainsNotY(y); }
    bool ContainsNot(engine::Vec2 point) const { return ContainsNot(point.x, point.y); }

    bool DoesBorderX(float x) const { return rangeX.DoesBorder(x); }
    bool DoesBorderY(float y) const { return rangeY.DoesBorder(y); }
    // By default one bordering axis is enough, and the other coordinate may then lie anywhere,
    // even outside its range. With `requireBoth` each coordinate must border its own range, as at
    // a corner.
    bool DoesBorder(float x, float y, bool requireBoth = false) const {
        return requireBoth ? DoesBorderX(x) && DoesBorderY(y) : DoesBorderX(x) || DoesBorderY(y);
    }
    bool DoesBorder(engine::Vec2 point, bool requireBoth = false) const {
        return DoesBorder(point.x, point.y, requireBoth);
    }

    float ClampX(float x) const { return rangeX.Clamped(x); }
    float ClampY(float y) const { return rangeY.Clamped(y); }
    // Each coordinate is clamped on its own, so a point beyond one side of the rectangle moves
    // straight back to that side, not toward the centre.
    engine::Vec2 Clamp(float x, float y) const { return {ClampX(x), ClampY(y)}; }
    engine::Vec2 Clamp(engine::Vec2 point) const { return Clamp(point.x, point.y); }

    float ToPercentX(float x, bool inverse = false) const { return rangeX.ToPercent(x, inverse); }
    float ToPercentY(float y, bool inverse = false) const { return rangeY.ToPercent(y, inverse); }
    // `inverse` goes to both axes alike; to invert a single one, call the per-axis methods.
    engine::Vec2 ToPercent(float x, float y, bool inverse = false) const {
        return {ToPercentX(x, inverse), ToPercentY(y, inverse)};
    }
    engine::Vec2 ToPercent(engine::Vec2 point, bool inverse = false) const {
        return ToPercent(point.x, point.y, inverse);
    }

    float FromPercentX(float x, bool inverse = false) const {
        return rangeX.FromPercent(x, inverse);
    }
    float FromPercentY(float y, bool inverse = false) const {
        return rangeY.FromPercent(y, inverse);
    }
    engine::Vec2 FromPercent(float x, float y, bool inverse = false) const {
        return {FromPercentX(x, inverse), FromPercentY(y, inverse)};
    }
    // Each component is measured along its own axis, so equal percents can give different
    // coordinates on X and Y.
    engine::Vec2 FromPercent(engine::Vec2 percents, bool inverse = false) const {
        return FromPercent(percents.x, percents.y, inverse);
    }

    void SetMinX(float newMin) { rangeX.SetMin(newMin); }
    void SetMinY(float newMin) { rangeY.SetMin(newMin); }
    void SetMaxX(float newMax) { rangeX.SetMax(newMax); }
    void SetMaxY(float newMax) { rangeY.SetMax(newMax); }
    void SetX(float newMin, float newMax) { rangeX.Set(newMin, newMax); }
    void SetY(float newMin, float newMax) { rangeY.Set(newMin, newMax); }

    void ShiftMinX(float by) { rangeX.ShiftMin(by); }
    void ShiftMinY(float by) { rangeY.ShiftMin(by); }
    void ShiftMaxX(float by) { rangeX.ShiftMax(by); }
    void ShiftMaxY(float by) { rangeY.ShiftMax(by); }
    void ShiftMax(float byX, float byY) {
        ShiftMaxX(byX);
        ShiftMaxY(byY);
    }
    void ShiftMax(engine::Vec2 by) { ShiftMax(by.x, by.y); }
    void ShiftMax(float by) { ShiftMax(by, by); }

    void ShiftX(float by) { rangeX.Shift(by); }
    void ShiftY(float by) { rangeY.Shift(by); }
    void Shift(float byX, float byY) {
        ShiftX(byX);
        ShiftY(byY);
    }
    void Shift(engine::Vec2 by) { Shift(by.x, by.y); }
    void Shift(float by) { Shift(by, by); }

    float RandomX() const { return rangeX.Random(); }
    float RandomY() const { return rangeY.Random(); }
    // Draws once for each axis, so the point is not tied to the rectangle's diagonal.
    engine::Vec2 Random() const { return {RandomX(), RandomY()}; }
    float AverageX() const { return rangeX.Average(); }
    float AverageY() const { return rangeY.Average(); }
    engine::Vec2 Average() const { return {AverageX(), AverageY()}; }
    float DistanceX() const { return rangeX.Distance(); }
    float DistanceY() const { return rangeY.Distance(); }
    // The two extents side by side, not the length of the diagonal.
    engine::Vec2 Distance() const { return {DistanceX(), DistanceY()}; }

    std::string ToStringX(bool includeLength = false) const {
        return rangeX.ToString(includeLength);
    }
    std::string ToStringY(bool includeLength = false) const {
        return rangeY.ToString(includeLength);
    }
    std::string ToString(bool bracket = true, bool includeLengths = false) const;
};

}  // namespace game::MathUtils
