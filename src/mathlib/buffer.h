#pragma once

#include <span>
#include <string>
#include <vector>

#include "mathlib/number.h"

namespace game::MathUtils {

/// The counts and flags of a rolling window, whatever it holds.
class ClasstypeBuffers {
public:
    int LengthMax = 1;  ///< Slots in use; a length below 1 counts as 1.
    int TotalStored = 0;
    int NextFreeIndex = 0;
    bool IsEmpty = true;

    int LastIndex() const { return NextFreeIndex - 1; }

    /// Changes the number of slots in use. Counts that are kept are cut to the new length.
    void InitializeBuffer(int length, bool clearCurrentValues = true);
    /// Forgets the values without erasing their slots.
    void Clear();
    /// Counts a value that was just put into the next free slot.
    void AppendTotalsAndFlags();

protected:
    ~ClasstypeBuffers() = default;

    bool isFilled = false;
    bool hasMultipleValues = false;

private:
    void SetCount(int count);
};

/// The latest values of a stream, oldest first. Every query of an empty window gives `kNoValue`.
template <Number T>
class RollingWindow : public ClasstypeBuffers {
public:
    /// A window of length 0 keeps one value. A negative length throws `std::length_error`.
    explicit RollingWindow(int length) { Reallocate(length, true); }

    /// Appends; a full window drops its oldest value.
    void Add(T valueToAdd);

    T GetLast() const;
    T GetMinimum() const;
    T GetMaximum() const;
    T GetSmallest() const;  ///< By magnitude, with its own sign; the earliest among equals.
    T GetLargest() const;   ///< By magnitude, with its own sign; the earliest among equals.
    float GetAverage() const;
    bool Contains(int queryValue) const;

    T AddAndGetMinimum(T value) { return With(value).GetMinimum(); }
    T AddAndGetMaximum(T value) { return With(value).GetMaximum(); }
    T AddAndGetSmallest(T value) { return With(value).GetSmallest(); }
    T AddAndGetLargest(T value) { return With(value).GetLargest(); }
    float AddAndGetAverage(T value) { return With(value).GetAverage(); }

protected:
    void Reallocate(int length, bool clearCurrentValues);
    T GetOldest() const;

    std::vector<T> array;

private:
    std::span<const T> Stored() const;
    const RollingWindow& With(T value) {
        Add(value);
        return *this;
    }
};

extern template class RollingWindow<int>;
extern template class RollingWindow<float>;

/// A rolling window of floats.
class Buffer final : public RollingWindow<float> {
public:
    enum class Operation { Minimum, Maximum, Smallest, Largest, Average };

    using RollingWindow::RollingWindow;

    /// Starts on zeroed slots. Without `clearCurrentValues` the counts stay, but not the values.
    void SetNew(int newLength, bool clearCurrentValues = true) {
        Reallocate(newLength, clearCurrentValues);
    }
    float Get(Operation goal) const;
    /// Lists every slot, stored or not.
    std::string ToString() const;
};

/// A rolling window of ints.
class BufferInt final : public RollingWindow<int> {
public:
    enum class Operation { Minimum, Maximum, Smallest, Largest };

    using RollingWindow::RollingWindow;

    /// Starts on zeroed slots. Without `clearCurrentValues` the counts stay, but not the values.
    void SetNewLength(int newLength, bool clearCurrentValues = true) {
        Reallocate(newLength, clearCurrentValues);
    }
    int Get(Operation goal) const;
    /// Lists every slot, stored or not.
    std::string ToString() const;
};

}  // namespace game::MathUtils
