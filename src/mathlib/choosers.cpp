/*
 * Draws ints from a range while steering away from values held in a rolling memory. Configuring
 * fixes the range and sizes the memory; a draw then tests candidates against the memory and
 * records its result. A range of one value bypasses both.
 */
#include "mathlib/choosers.h"

#include <fmt/format.h>

#include "mathlib/randomizer.h"

namespace game::Randomizer {

void RandomNext::ConfigureRandNext(int min, int max, std::optional<int> startingAt,
                                   bool excludesMax) {
    // Must be set first, since `ReconfigureRandChoice` reads it to find the top value.
    indexMode = excludesMax;
    ReconfigureRandChoice(min, max, startingAt, true);
}

void RandomNext::ReconfigureRandChoice(int newMin, int newMax, std::optional<int> startingAt,
                                       bool clearCurrentValues) {
    const int top = indexMode ? MathUtils::detail::Difference(newMax, 1) : newMax;
    singleMode = top == newMin;
    if (singleMode) {
        single = newMin;
    } else {
        range.emplace(newMin, top, indexMode);
        previous.SetNewLength(MathUtils::HalfCeiled(range->Length), clearCurrentValues);
    }
    // Comes after the resize, which would otherwise wipe the starting value.
    if (startingAt) ForceTo(*startingAt);
}

int RandomNext::GetNext(bool confirmed) {
    if (singleMode) return single;
    const int pick = DrawUnremembered();
    // With three places, confirmed picks a, b and c leave a a, then a b b, then b c c.
    Record(pick);
    if (confirmed) {
        ConfirmChoice(pick);
    } else {
        unconfirmedChoice = pick;
    }
    return pick;
}

int RandomNext::DrawUnremembered() {
    int candidate = range->Random();
    // Tests at most `Length` candidates; if each is remembered, the memory is emptied and a fresh
    // draw is taken.
    for (int tries = 0; tries < range->Length; ++tries) {
        if (!previous.Contains(candidate)) return candidate;
        candidate = range->GetAppendedWithin(candidate);
    }
    previous.Clear();
    return range->GetRandomWithin();
}

int RandomNext::GetValue() {
    if (singleMode) return single;
    return hasValue ? previous.GetLast() : GetNext();
}

int RandomNext::ForceTo(int forcedValue) {
    if (range && range->HasWithin(forcedValue)) Record(forcedValue);
    return forcedValue;
}

void RandomNext::Record(int value) {
    previous.Add(value);
    hasValue = true;
}

void RandomNext::ConfirmChoice(int choiceToConfirm) {
    if (range) previous.Add(choiceToConfirm);
}

void RandomNext::ConfirmChoice() {
    if (unconfirmedChoice) ConfirmChoice(*unconfirmedChoice);
    unconfirmedChoice.reset();
}

bool RandomNext::Contains(int queryValue) const {
    return range ? range->HasWithin(queryValue) : queryValue == single;
}

std::string RandomNext::ToString() const {
    // `Record` runs only once a range exists, so past this line `range` can be dereferenced.
    if (!hasValue) return "Rand choice: [empty]";
    return fmt::format("Rand choice: [{}{}{}]", previous.GetLast(), range->ToString(),
                       previous.ToString());
}

bool RandomRoller::Roll() const { return RollAgainst(chance); }

}  // namespace game::Randomizer
