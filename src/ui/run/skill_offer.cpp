#include "ui/run/skill_offer.h"

#include <algorithm>

#include "engine/support/log.h"
#include "engine/support/text.h"
#include "foundation/helpers/my_utils.h"

namespace game {
namespace {

/// The pick of a set that has nothing left to offer.
constexpr int kFallbackSkill = 1;
/// Empty places are filled with the skills from 1 to this.
constexpr int kLastFillSkill = 9;

struct Candidate {
    int id;
    int cumulativeWeight;
};

/// Whether a skill is the pick of the first or the second reel.
bool IsOffered(int id, const std::vector<int>& offer) {
    return (!offer.empty() && offer[0] == id) ||
           (offer.size() > kCellsPerReel && offer[kCellsPerReel] == id);
}

std::vector<Candidate> Candidates(std::string_view set, const std::set<std::string>& maxed,
                                  const std::vector<int>& offer) {
    std::vector<Candidate> candidates;
    int total = 0;
    const auto fields = MyUtils::SpliteSemicolonComma(set, 2);
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        const auto id = engine::ParseInt(fields[i]);
        const auto weight = engine::ParseInt(fields[i + 1]);
        if (!id || !weight) {
            engine::LogError("ChooseSkill: \"{},{}\" is no skill and weight", fields[i],
                             fields[i + 1]);
        } else if (!maxed.contains(fields[i]) && !IsOffered(*id, offer)) {
            candidates.push_back({*id, total += *weight});
        }
    }
    return candidates;
}

/// Adds the pick, and then the other candidates until the offer holds `limit` ids.
void AddReel(std::vector<Candidate> candidates, std::size_t limit, std::vector<int>& offer) {
    const int roll =
        MyUtils::GetRandomNum(0, candidates.empty() ? 0 : candidates.back().cumulativeWeight);
    const auto pick = std::ranges::find_if(
        candidates, [roll](const Candidate& each) { return each.cumulativeWeight >= roll; });
    if (pick == candidates.end()) return offer.push_back(kFallbackSkill);

    offer.push_back(pick->id);
    candidates.erase(pick);
    for (const Candidate& each : candidates) {
        if (offer.size() < limit) offer.push_back(each.id);
    }
}

}  // namespace

std::vector<int> DrawSkillOffer(std::string_view chooseSkill, const std::set<std::string>& maxed) {
    std::vector<int> offer;
    std::vector<std::string> sets = engine::Split(chooseSkill, '|');
    for (std::size_t limit = kCellsPerReel; !sets.empty(); limit += kCellsPerReel) {
        const auto set = sets.begin() + MyUtils::GetRandomNum(0, static_cast<int>(sets.size()));
        AddReel(Candidates(*set, maxed, offer), limit, offer);
        sets.erase(set);
    }
    while (offer.size() < kReelCount * kCellsPerReel) {
        offer.push_back(MyUtils::GetRandomNum(1, kLastFillSkill + 1));
    }
    return offer;
}

}  // namespace game
