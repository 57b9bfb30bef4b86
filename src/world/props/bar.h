#pragma once

#include <array>

#include "engine/core.h"

namespace game {

/// The bar at the end of a level, with its bartenders and its day and night buildings.
class JiubaoShopUI final : public engine::Component {
public:
    engine::Ref<engine::Node> GoJiubaoNan;   ///< The boy.
    engine::Ref<engine::Node> GoJiubaoGril;  ///< The girl.
    engine::Ref<engine::Node> GoAnimationText;
    engine::Ref<engine::Node> GoShopDay;
    engine::Ref<engine::Node> DayAnimaionDoor1;
    engine::Ref<engine::Node> DayAnimaionDoor2;
    engine::Ref<engine::Node> DayShopLight;
    engine::Ref<engine::Node> GoShopNight;
    engine::Ref<engine::Node> NightAnimaionDoor1;
    engine::Ref<engine::Node> NightAnimaionDoor2;
    engine::Ref<engine::Node> NightShopLight;
    engine::Ref<engine::Node> EffectWin;

    void Describe(engine::Fields& field) override;

    /// Showing it also clears the ground that it stands on.
    void ShowSelf(bool isShow);
    void ShowJiubaoGirl(bool isShowGirl);
    void ShowNightShop(bool isNightShop);
    void ShowTextEffect(bool isShow);
    void ShowShopLight();

    /// Opens the doors, and lights the shop a second later.
    void OpenDoorEffect();
    void CloseDoorEffect();
    static void DoorEffect(engine::Node* door);
    static void CloseDoorEffect(engine::Node* door);

    /// Hides the walls and trees from the bar's front onward.
    void HideObs();
    void HideObsChild(engine::Node& child) const;
    static bool IsObjWall(const engine::Node& obj);
    void onCameraStopByself() { _checkPlayerStop = true; }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    /// Those of the building that is shown.
    std::array<engine::Node*, 2> Doors() const;

    bool _isShowNightShop = false;
    bool _checkPlayerStop = false;  ///< Waiting for the rig to stop.
    engine::Vec3 jiubaoPos;         ///< The bar's front.
};

}  // namespace game
