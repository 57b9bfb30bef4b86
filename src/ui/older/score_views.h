#pragma once

// The views of a run that is played for a score. The game's own flow opens neither.

#include <array>

#include "ui/framework/ui_base.h"

namespace engine {
class Text;
}

namespace game {

class ImageProcess;

/// Gold, score, and the progress from this level to the next.
class PlayView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;

    void OnChangeGold();
    void OnChangeScore(double score);
    void OnChangeLevelProcess(float progress);
    /// Pauses; or, in a pause, lets time run again and leaves the pause panel as it is.
    void OnClickPauseBtn();

private:
    std::vector<Listener> Listeners() override;

    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<ImageProcess> process;
    engine::Ref<engine::Text> leftLevel;
    engine::Ref<engine::Text> rightLevel;
};

/// The score beside the best before it, the level's progress, and a reward multiplier.
class EndView final : public UIBase {
public:
    static constexpr std::array EndRewardPowers{3, 2, 6, 5, 2, 4, 2, 5, 6, 4, 6, 2, 2, 5, 3,
                                                4, 4, 6, 2, 3, 5, 5, 2, 4, 6, 4, 3, 2, 6};

    double getGold = 0;  ///< The reward to show.

    void OnCreate() override;
    /// Also stores a new best score.
    void OnDisplay() override;

    /// The next multiplier of the table. Every call moves the stored position on.
    static int GetEndRewardPower();
    static int GetEndRewardPowerIndex();

    /// Closes the panel and starts a run.
    void End();
    void OnClickContinueBtn();
    void OnVideoSuccess() { OnClickContinueBtn(); }
    void OnClickBtnCollect() {}

private:
    engine::Ref<engine::Text> curScoreText;
    engine::Ref<engine::Text> maxScoreText;
    engine::Ref<ImageProcess> imageProcess;
    engine::Ref<engine::Text> processText;
    engine::Ref<engine::Text> levelone;
    engine::Ref<engine::Text> leveltwo;
    engine::Ref<engine::Text> getStarText;
    engine::Ref<engine::Text> numText;
};

}  // namespace game
