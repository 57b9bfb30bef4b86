#pragma once

#include <cstdint>
#include <vector>

#include "foundation/singletons/singleton_mono.h"

namespace engine {
class Button;
}

namespace game {

enum class Guide_TYPE { NONE, EQUIP_PUTON, EQUIP_UPGRADE, EQUIP_SALE };

/// Three one-time lessons on equipment: wearing, upgrading and selling. Each has three steps: the
/// equipment tab, an item, and a button of its popup. A step finds its control but shows nothing.
class GuideManager final : public SingletonMono<GuideManager> {
public:
    bool DEBUG_GUIDE = false;                   ///< Makes every lesson count as not done.
    Guide_TYPE GuideType = Guide_TYPE::NONE;    ///< The lesson under way.
    int _guideIndex = 0;                        ///< Its step.
    std::int64_t _guideEquipId = 0;             ///< The item that it is about.
    engine::Ref<engine::Button> _lastGuideBtn;  ///< The button whose touch it waits for.

    void Describe(engine::Fields& field) override;

    /// Whether a lesson is done.
    bool IsGuideType(Guide_TYPE type) const;
    /// Marks a lesson as done for good.
    void SaveGuideType(Guide_TYPE type);

    /// Starts the first lesson that is due, or repeats the step of the one under way.
    void CheckGuide();
    void CheckGuide(Guide_TYPE type);
    void OnCheckEquipPuton();
    void OnCheckEquipUpgrade();
    void OnCheckEquipSale();

    /// Runs the current step.
    void Next();
    /// The step's control was touched.
    void OnGuideNext();
    void ShowGuideView(engine::Node* /*btnGo*/) {}
    void CloseGuideView();

    // The steps' controls. Each gives none when its view or control cannot be had.
    engine::Node* GuideOpenEquip();
    engine::Node* GuideFirstEquipItem();
    /// Scrolls it into view too.
    engine::Node* GetGuideEquipItemUI();
    engine::Node* GuideUpgradeEquipItem() { return GetGuideEquipItemUI(); }
    engine::Node* GuideLowQualityEquipItem() { return GetGuideEquipItemUI(); }
    engine::Button* GetEquipDetalBtn();
    engine::Button* GuidePuton() { return GetEquipDetalBtn(); }
    engine::Button* GuideUpgrade() { return GetEquipDetalBtn(); }
    engine::Button* GuideEquipSale() { return GetEquipDetalBtn(); }

private:
    void Created() override;
    void StartItemLesson(Guide_TYPE type, std::int64_t equipId);
};

/// A piece of the tutorial on screen.
class GuiderAction final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> closeBtns;

    void Describe(engine::Fields& field) override;
    void SetState(bool state) { node().SetActive(state); }
};

}  // namespace game
