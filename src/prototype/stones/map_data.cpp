/*
 * Plans how a level's gold is spread over its stones, and tracks the current level. `CheckGold`
 * turns the level's worth into a stock of pieces by type, which `Rand` then draws on, so the stock
 * has to be set first. `cloneIndex` is both the count of broken stones and the key by which
 * `CloneTypes` finds the next stone's pieces.
 */
#include "prototype/stones/map_data.h"

#include <array>

#include "engine/support/local.h"
#include "engine/support/log.h"
#include "engine/support/random.h"
#include "foundation/prefs/player_data.h"

namespace game {
namespace {

constexpr int kGoldTypes = 4;
constexpr float kLeastGoldStoneShare = 0.7f;

engine::Random& Dice() { return engine::Local<engine::Random>(); }

}  // namespace

void MapData::Init(bool reset) {
    if (init && !reset) return;
    init = true;
    allNums = 0;
    cloneIndex = 0;
    stoneGoldType.clear();
    Rand();
}

void MapData::Rand() {
    const auto stones = static_cast<float>(allNums);
    const int carriers = engine::ToInt(Dice().Range(kLeastGoldStoneShare * stones, stones));
    auto remaining = static_cast<float>(allGoldNum);
    for (int left = carriers; left > 0; --left) {
        // The upper bound keeps back pieces for the carriers still to come: with 20 pieces and 4
        // carriers it is (20 - 4) / 4 = 4.
        const float count = std::ceil(Dice().Range(1.f, (remaining - left) / left));
        getGoldNums.push_back(engine::ToInt(count));
        remaining -= count;
    }
    // What is left over becomes one more portion, hence `carriers + 1` slots below.
    getGoldNums.push_back(engine::ToInt(remaining));

    std::vector<int> types{1, 2, 3, 4};
    int slots = carriers + 1;
    std::size_t index = 0;
    for (int stone = 0; stone < allNums && slots > 0 && !types.empty(); ++stone) {
        // While stones outnumber slots, a stone is passed over half the time. With 10 stones and 8
        // slots, two skips leave 8 for 8, and from then on each stone is filled.
        if (allNums - stone > slots && Dice().Range(0, 2) != 0) continue;
        --slots;
        FillStone(stoneGoldType[stone], getGoldNums[index++], types);
    }
}

void MapData::FillStone(Pieces& stone, int count, std::vector<int>& types) {
    while (count > 0 && !types.empty()) {
        // Types are equally likely whatever their stock. One that runs out leaves the list, which
        // the stones share, so later stones do not draw it either.
        const auto type = types.begin() + Dice().Range(0, static_cast<int>(types.size()));
        int& stock = typeNums[*type];
        if (stock > 0) {
            --stock;
            --count;
            ++stone[*type];
        }
        if (stock <= 0) types.erase(type);
    }
}

void MapData::CheckGold(int p1, int p2, int p3, int p4) {
    const std::array<int, kGoldTypes> switches{p1, p2, p3, p4};
    std::array<float, kGoldTypes> shares{};
    float worth = 0;
    for (int i = 0; i < kGoldTypes; ++i) {
        const float share = i == 0 ? 1 : Dice().Range(0.5f, 1.5f);
        shares[i] = switches[i] == 1 ? share : 0;
        worth += shares[i] * nDic[i];
    }
    allGoldNum = 0;
    for (int i = 0; i < kGoldTypes; ++i) {
        // `worth` is the value of one set of shares. With types 1 and 2 on and both shares 1, it
        // is 1 + 2 = 3, so each gets 50 / 3, about 16.7, before conversion to whole pieces. With
        // no switch on, `worth` is 0, but the share test avoids the division.
        typeNums[i + 1] = shares[i] > 0 ? engine::ToInt(shares[i] * (xNums / worth)) : 0;
        allGoldNum += typeNums[i + 1];
    }
}

int MapData::GetNum(int id) {
    return engine::ToInt(std::exp2(static_cast<float>(kGoldTypes - id)));
}

// Types count from 1 and the list from 0, so type 3 reads index 2, which is 5 by default. A type
// out of range throws.
int MapData::GetGoldHP(int type) const { return engine::ToInt(nDic.at(type - 1)); }

MapData::Pieces MapData::CloneTypes() const {
    const auto stone = stoneGoldType.find(cloneIndex);
    return stone == stoneGoldType.end() ? Pieces{} : stone->second;
}

float MapData::GetCloneProcess() const {
    return static_cast<float>(cloneIndex) / static_cast<float>(allNums);
}

MapData* MapDataModule::GetLevelData(int ID) {
    const auto level = maps.find(ID);
    return level == maps.end() ? nullptr : &level->second;
}

void MapDataModule::UpgradeLevel() {
    if (!maps.contains(curLevel + 1)) return;
    PlayerData::SetInt(PlayerData::key_CurLevel, ++curLevel);
    engine::LogInfo("UpgradeLevel");
}

}  // namespace game
