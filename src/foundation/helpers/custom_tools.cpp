/*
 * Formats large numbers with a suffix, reads colours, animates a label's number and caps the frame
 * time. `FromatString` picks a magnitude and leaves rounding and commas to `Grouped`. `ShowChange`
 * gets the label's process from `CountUpOf`, which keeps one entry per running count. When a count
 * finishes, the process's node is destroyed, and the next `CountUpOf` drops the emptied entry.
 */
#include "foundation/helpers/custom_tools.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core.h"
#include "engine/widgets/text.h"
#include "ui/helpers/change_value_process.h"

namespace game {
namespace {

constexpr float kLongestFrame = 0.1f;

struct Magnitude {
    double from;
    double unit;
    char suffix;
};
// Ordered from largest to smallest, since the first `from` that is reached wins. 2,500,000 is
// below 1e9, so it falls through to K. Negative numbers reach none and get no suffix.
constexpr Magnitude kMagnitudes[] = {{1e21, 1e18, 'E'}, {1e18, 1e15, 'Q'}, {1e15, 1e12, 'T'},
                                     {1e12, 1e9, 'B'},  {1e9, 1e6, 'M'},   {1e3, 1e3, 'K'}};

/// `value` in `unit`s, with `decimals` places, and commas between the thousands.
std::string Grouped(double value, double unit, int decimals) {
    // Rounded here, because formatting would round halves to even.
    const double scale = std::pow(10, decimals);
    const double rounded = std::round(value / (unit / scale)) / scale;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // `at` starts three places left of the point, or of the end without one: 1 in "2500.00", which
    // gives "2,500.00". The sign is left off until later, so that it does not count as a digit.
    for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > 0; at -= 3) {
        text.insert(at, 1, ',');
    }
    return rounded < 0 ? "-" + text : text;
}

struct CountUps {
    struct Entry {
        engine::Ref<engine::Text> label;
        engine::Ref<ChangeValueProcess> process;
    };
    std::vector<Entry> TxDic;
};

/// The count that is under way on a label, or a new one.
ChangeValueProcess& CountUpOf(engine::Text& label) {
    auto& counts = engine::Local<CountUps>().TxDic;
    // Finished counts go first, so that a process found below can be dereferenced.
    std::erase_if(counts, [](const CountUps::Entry& each) { return !each.process; });
    for (const auto& [counted, process] : counts) {
        if (counted == &label) return *process;
    }
    counts.push_back({&label, &engine::NewNode("ChangeValueProcess").Add<ChangeValueProcess>()});
    return *counts.back().process;
}

}  // namespace

std::string CustomTools::FromatString(double target) {
    for (const auto [from, unit, suffix] : kMagnitudes) {
        if (target >= from) return Grouped(target, unit, 2) + suffix;
    }
    return Grouped(target, 1, 0);
}

engine::Color CustomTools::GetColor(std::string_view hex) {
    return engine::ParseColor(hex).value_or(engine::kWhite);
}

engine::Color CustomTools::HexToColor(std::string_view value) {
    constexpr std::size_t kDigits = 6;
    if (value.size() > kDigits) {
        // Skips the first character and reads the next six, so "#ff8000cc" gives the colour of
        // "#ff8000".
        if (auto color = engine::ParseColor(fmt::format("#{}", value.substr(1, kDigits)))) {
            return *color;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no colour", value));
}

void CustomTools::ShowChange(engine::Text& tx, double start, double end, float during,
                             const std::string& foramt) {
    ChangeValueProcess& process = CountUpOf(tx);
    const auto finish = [&process] { engine::DestroyNow(&process.node()); };
    process.Init(tx, start, end, during, {&process, finish}, foramt);
}

float CustomTools::DeltaTime() { return std::min(engine::Time().delta, kLongestFrame); }

}  // namespace game
