/*
 * Holds the score and level counters of the current run, and keeps the best score, fail count and
 * quitting time in the player's data. GameCtrl calls Init at the start of a run, which clears the
 * score and takes the level from the map data, and EndGame when the run is settled.
 */
#include "world/flow/game_manager.h"

#include <ctime>

#include "engine/support/entropy.h"
#include "foundation/prefs/player_data.h"
#include "foundation/tables/local_bean.h"
#include "prototype/stones/map_data.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

constexpr char kMaxScoreKey[] = "MaxScore";
constexpr char kFailTimesKey[] = "FailTimes";

std::string LocalTicksText() {
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    const std::int64_t utc = engine::Local<engine::Entropy>().UnixMilliseconds();
    const std::time_t seconds = utc / kMillisecondsPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, so UTC+2 adds 7,200,000 milliseconds. The ticks
    // therefore show local time, and readers must compare them with local time too.
    return std::to_string(
        DateTime::FromUnixMilliseconds(utc + local.tm_gmtoff * kMillisecondsPerSecond).ticks);
}

}  // namespace

void GameManager::Init() {
    Score = 0;
    curLevel = GameCtrl::mdata().GetCurLevel();
    nextLevel = curLevel + 1;
    levelProcess = 0;
}

void GameManager::EndGame() { PlayerData::SetDouble(kFailTimesKey, GetFailTimes()); }
int GameManager::GetFailTimes() const { return PlayerData::GetInt(kFailTimesKey, 0); }

double GameManager::MaxScore() const { return PlayerData::GetDouble(kMaxScoreKey, 0); }
void GameManager::SetMaxScore(double score) { PlayerData::SetDouble(kMaxScoreKey, score); }

void GameManager::CheckMaxScore() {
    if (MaxScore() < Score) SetMaxScore(Score);
}

void GameManager::DoConsume(CurrencyType type, double num, bool isAdd) {
    if (type == CurrencyType::Score && !(isAdd && num == 0)) SetMaxScore(num);
}

void GameManager::SetQuitGame() {
    PlayerData::SetString(PlayerData::key_OfflineTime, LocalTicksText());
}

std::string GameManager::GetQuitGameTime() const {
    // Before any quit is stored this gives the present moment, so the time away comes out as about
    // zero.
    return PlayerData::GetString(PlayerData::key_OfflineTime, LocalTicksText());
}

}  // namespace game
