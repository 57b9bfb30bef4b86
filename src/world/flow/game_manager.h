#pragma once

#include <string>

#include "foundation/singletons/singleton_self.h"

namespace game {

enum class CurrencyType { Gold, Diamon, Score };

/// The small counters of a run, and the few that outlive it.
class GameManager final : public SingletonSelf<GameManager> {
public:
    int curLevel = 0;
    int nextLevel = 0;
    float levelProcess = 0;  ///< 0 to 1.
    int GameTimes = 0;       ///< Runs started since launch.
    double Score = 0;

    /// Begins a run.
    void Init();
    void EndGame();
    bool IsPassLevel() const { return levelProcess >= 1; }

    /// The best score. Stored.
    double MaxScore() const;
    void SetMaxScore(double score);
    void CheckMaxScore();
    int GetFailTimes() const;
    /// Only `Score` is a currency here, and `num` becomes the best score.
    void DoConsume(CurrencyType type, double num, bool isAdd);

    /// Stores the moment of leaving: the local time, in 100 ns ticks since 1 January of year 1.
    void SetQuitGame();
    /// The stored moment, or the present one when there is none.
    std::string GetQuitGameTime() const;
};

}  // namespace game
