#pragma once

#include <string_view>

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"

namespace game {

class EquipInfoVO;

/// One item that the run brought in.
class ReportGetItem final : public engine::Component {
public:
    void SetData(const EquipInfoVO& rewarddata);

private:
    engine::Ref<engine::Image> EquipIcon;
    engine::Ref<engine::Image> GoldIcon;
};

/// One of the three cards of a victory. Turning it grants nothing.
class ReportRandomItem final : public engine::Component {
public:
    engine::Ref<engine::Button> ImageBack;
    engine::Ref<engine::Node> ImageFront;
    engine::Ref<engine::Button> Image_video;  ///< On the cards that were not chosen.
    engine::Ref<engine::Image> goldIcon;
    engine::Ref<engine::Image> equipIcon;
    engine::Ref<engine::Text> propName;

    void Describe(engine::Fields& field) override;

    void init();
    /// Lays the card face down. "1,<amount>" is gold and "2,<basic id>" equipment; with anything
    /// else the face stays as it was.
    void SetData(std::string_view typeAndId);
    /// Turns the card, and announces that it was chosen.
    void flopCard();
    /// Turns it back, and shows the video button.
    void videoCard() { Show(false, true); }
    /// Turns the card without choosing it.
    void showVideo() { Show(true, false); }

private:
    void Show(bool face, bool video);
    void ShowEquipment(int basicId);

    bool isinit = false;
};

}  // namespace game
