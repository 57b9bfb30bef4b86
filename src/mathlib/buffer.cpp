#include "mathlib/buffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "mathlib/number_text.h"

namespace game::MathUtils {
namespace {

/// The earliest value that no other comes `before`.
template <class T, class Order>
T First(std::span<const T> values, Order before) {
    return values.empty() ? kNoValue : *std::min_element(values.begin(), values.end(), before);
}

/// Answers the goals that both windows have.
template <class T, class Operation>
T Extreme(const RollingWindow<T>& window, Operation goal, T otherwise) {
    switch (goal) {
        case Operation::Minimum: return window.GetMinimum();
        case Operation::Maximum: return window.GetMaximum();
        case Operation::Smallest: return window.GetSmallest();
        case Operation::Largest: return window.GetLargest();
        default: return otherwise;
    }
}

}  // namespace

void ClasstypeBuffers::InitializeBuffer(int length, bool clearCurrentValues) {
    LengthMax = std::max(length, 1);
    SetCount(clearCurrentValues ? 0 : std::min(NextFreeIndex, LengthMax));
}

void ClasstypeBuffers::Clear() { SetCount(0); }

void ClasstypeBuffers::AppendTotalsAndFlags() { SetCount(NextFreeIndex + 1); }

void ClasstypeBuffers::SetCount(int count) {
    TotalStored = NextFreeIndex = count;
    IsEmpty = count == 0;
    isFilled = count >= LengthMax;
    hasMultipleValues = count > 1;
}

template <Number T>
void RollingWindow<T>::Reallocate(int length, bool clearCurrentValues) {
    if (length < 0) throw std::length_error("A rolling window cannot have a negative length");
    InitializeBuffer(length, clearCurrentValues);
    array.assign(LengthMax, 0);
}

// The counts are open to callers, so the two functions that index the array do not trust them.
template <Number T>
std::span<const T> RollingWindow<T>::Stored() const {
    return std::span(array).first(std::clamp(NextFreeIndex, 0, static_cast<int>(array.size())));
}

template <Number T>
void RollingWindow<T>::Add(T valueToAdd) {
    const int slots = std::max(LengthMax, 1);
    if (std::ssize(array) < slots) array.resize(slots);
    if (isFilled) {
        std::shift_left(array.begin(), array.begin() + slots, 1);
        array[slots - 1] = valueToAdd;
    } else {
        array[std::clamp(NextFreeIndex, 0, slots - 1)] = valueToAdd;
        AppendTotalsAndFlags();
    }
}

template <Number T>
T RollingWindow<T>::GetOldest() const {
    return Stored().empty() ? kNoValue : Stored().front();
}

template <Number T>
T RollingWindow<T>::GetLast() const {
    return Stored().empty() ? kNoValue : Stored().back();
}

template <Number T>
T RollingWindow<T>::GetMinimum() const {
    return First(Stored(), std::less{});
}

template <Number T>
T RollingWindow<T>::GetMaximum() const {
    return First(Stored(), std::greater{});
}

template <Number T>
T RollingWindow<T>::GetSmallest() const {
    return First(Stored(), [](T a, T b) { return detail::Magnitude(a) < detail::Magnitude(b); });
}

template <Number T>
T RollingWindow<T>::GetLargest() const {
    return First(Stored(), [](T a, T b) { return detail::Magnitude(a) > detail::Magnitude(b); });
}

template <Number T>
float RollingWindow<T>::GetAverage() const {
    if (!hasMultipleValues) return GetOldest();
    T sum = 0;
    for (T value : Stored()) sum = detail::Sum(sum, value);
    return static_cast<float>(sum) / TotalStored;
}

template <Number T>
bool RollingWindow<T>::Contains(int queryValue) const {
    const auto stored = Stored();
    return std::find(stored.begin(), stored.end(), static_cast<T>(queryValue)) != stored.end();
}

template class RollingWindow<int>;
template class RollingWindow<float>;

float Buffer::Get(Operation goal) const {
    return goal == Operation::Average ? GetAverage() : Extreme(*this, goal, GetOldest());
}

std::string Buffer::ToString() const {
    if (IsEmpty) return "Buffer: [empty]";
    std::string text = "Buffer: [" + NumberText(array.front(), "0.00");
    for (float slot : std::span(array).subspan(1)) text += ", " + NumberText(slot);
    return text + "]";
}

int BufferInt::Get(Operation goal) const { return Extreme(*this, goal, GetOldest()); }

std::string BufferInt::ToString() const {
    return IsEmpty ? "IntBuffer: [empty]" : fmt::format("IntBuffer: [{}]", fmt::join(array, ", "));
}

}  // namespace game::MathUtils
