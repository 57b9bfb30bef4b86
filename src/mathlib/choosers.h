#pragma once

#include <optional>
#include <string>

#include "mathlib/buffer.h"
#include "mathlib/range.h"

namespace game::Randomizer {

/// Picks ints from `min` to `max` inclusive, avoiding recent picks. Its memory has
/// `MathUtils::HalfCeiled` of the range's length in places: 3 for a length of 4 or 5.
///
/// Over a single value it returns that value and records no pick.
class RandomNext {
public:
    explicit RandomNext(int max) : RandomNext(0, max) {}
    RandomNext(int min, int max, std::optional<int> startingAt = {})
        : RandomNext(min, max, startingAt, false) {}
    virtual ~RandomNext() = default;

    // Without `clearCurrentValues` the memory keeps its count, but the values in it become 0.
    void Reconfigure(int max, bool clearCurrentValues = true) {
        Reconfigure(0, max, clearCurrentValues);
    }
    void Reconfigure(int min, int max, bool clearCurrentValues = true) {
        ReconfigureRandChoice(min, max, {}, clearCurrentValues);
    }
    void Reconfigure(int min, int max, int startingAt, bool clearCurrentValues = true) {
        ReconfigureRandChoice(min, max, startingAt, clearCurrentValues);
    }

    /// Every pick takes a place in the memory, and a second one when it is confirmed.
    int GetNext(bool confirmed = true);
    /// The newest value in the memory, after making a first pick if there has been none.
    /// `kNoValue` from a `Reconfigure` that emptied the memory until the next pick.
    int GetValue();
    /// Records the value as a pick if it is in range, and returns it either way.
    int ForceTo(int forcedValue);

    void ConfirmChoice(int choiceToConfirm);
    /// Confirms the pick that is waiting for it, if any.
    void ConfirmChoice();

    bool Contains(int queryValue) const;
    std::string ToString() const;

protected:
    /// In index mode `max` itself is not picked.
    RandomNext(int min, int max, std::optional<int> startingAt, bool indexMode) {
        ConfigureRandNext(min, max, startingAt, indexMode);
    }

private:
    void ConfigureRandNext(int min, int max, std::optional<int> startingAt, bool excludesMax);
    void ReconfigureRandChoice(int newMin, int newMax, std::optional<int> startingAt,
                               bool clearCurrentValues);
    int DrawUnremembered();
    void Record(int value);

    /// Absent for as long as the chooser has only ever had a single value.
    std::optional<MathUtils::RangeInt> range;
    MathUtils::BufferInt previous{1};
    std::optional<int> unconfirmedChoice;
    int single = 0;
    bool singleMode = false;
    bool indexMode = false;
    bool hasValue = false;
};

/// Picks positions from `minIndex` to `arrayLength - 1`; `Reconfigure` takes a length too. An empty
/// array has no position, and what is picked for one is 0 or `kNoValue`.
class RandomIndex : public RandomNext {
public:
    explicit RandomIndex(int arrayLength) : RandomIndex(0, arrayLength) {}
    RandomIndex(int minIndex, int arrayLength, std::optional<int> startingAt = {})
        : RandomNext(minIndex, arrayLength, startingAt, true) {}
};

/// A chooser whose picks can be proposed first and confirmed later.
template <class Chooser>
class Confirming final : public Chooser {
public:
    using Chooser::Chooser;

    int GetNextUnconfirmed() { return this->GetNext(false); }
    void ConfirmLastChoice() { this->ConfirmChoice(); }
};

using RandomNextConfirmed = Confirming<RandomNext>;
using RandomIndexConfirmed = Confirming<RandomIndex>;

/// Rolls yes or no at fixed odds.
class RandomRoller final {
public:
    float chance;

    /// A chance outside 0..1 becomes an even one.
    explicit RandomRoller(float chance) : chance(MathUtils::IsWithin01(chance) ? chance : 0.5f) {}

    bool Roll() const;
};

}  // namespace game::Randomizer
