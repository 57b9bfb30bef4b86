/*
 * Sets the bar up whenever it is enabled and opens it once the hero has arrived. Enabled picks a
 * bartender at random, picks the building by whether the map is a night one, and puts both lights
 * out. The camera event merely arms _checkPlayerStop; from then on Frame polls the hero's
 * followCam, and when that has stopped it opens the doors and shows the text. Opening disarms the
 * flag, so this happens once per event. _isShowNightShop ties the parts together: Doors and
 * ShowShopLight both choose their building by it.
 */
#include "world/props/bar.h"

#include "combat/hero/player.h"
#include "engine/animation/animator.h"
#include "foundation/debug/debug_toggle.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/my_utils.h"
#include "world/camera/camera_follow.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr float kLightDelaySeconds = 1;
constexpr float kPorchDepth = 2;  ///< From the bar's origin to its front.

void Show(engine::Node* part, bool show) {
    if (part) part->SetActive(show);
}

void Swing(engine::Node* door, float speed) {
    // A missing door, or one without an animator, is passed over, so a building need not have
    // both.
    auto* animator = door ? door->Get<engine::Animator>() : nullptr;
    if (!animator) return;
    // One state serves both ways: DoorEffect passes 1 to run it forwards, CloseDoorEffect passes
    // -1 to run it backwards.
    animator->speed = speed;
    animator->CrossFade("door", 0);
}

}  // namespace

void JiubaoShopUI::Describe(engine::Fields& field) {
    field("GoJiubaoNan", GoJiubaoNan);
    field("GoJiubaoGril", GoJiubaoGril);
    field("GoAnimationText", GoAnimationText);
    field("GoShopDay", GoShopDay);
    field("DayAnimaionDoor1", DayAnimaionDoor1);
    field("DayAnimaionDoor2", DayAnimaionDoor2);
    field("DayShopLight", DayShopLight);
    field("GoShopNight", GoShopNight);
    field("NightAnimaionDoor1", NightAnimaionDoor1);
    field("NightAnimaionDoor2", NightAnimaionDoor2);
    field("NightShopLight", NightShopLight);
    field("EffectWin", EffectWin);
    // CallAfter in OpenDoorEffect finds the method by this string, so the two must stay the same.
    field.Method("ShowShopLight", {this, &JiubaoShopUI::ShowShopLight});
}

void JiubaoShopUI::Created() {
    ShowJiubaoGirl(false);
    ShowNightShop(false);
}

void JiubaoShopUI::Enabled() {
    EventManager::Instance().AddListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                         {this, &JiubaoShopUI::onCameraStopByself});
    MapManager& level = MapManager::Instance();
    // Drawn anew on each enable, and kept in MapManager where code outside the bar can read it.
    level.isShowGril = MyUtils::GetRandomNum(0, 10) > 4;
    ShowJiubaoGirl(level.isShowGril);
    CloseDoorEffect();
    ShowNightShop(level.IsNightMap());
    ShowTextEffect(false);
    Show(EffectWin, DebugToggle::Instance().IsUseEffect);
}

void JiubaoShopUI::Disabled() {
    // Must name the same event and method as the call in Enabled, or a disabled bar would go on
    // being told of camera stops.
    EventManager::Instance().RemoveListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                            {this, &JiubaoShopUI::onCameraStopByself});
}

void JiubaoShopUI::Frame() {
    // The player is looked up only while the flag is set, so a bar that waits for nothing does
    // almost no work per frame.
    const Player* hero = _checkPlayerStop ? Player::Instance() : nullptr;
    if (!hero || !hero->followCam->IsStop()) return;
    OpenDoorEffect();
    ShowTextEffect(true);
}

void JiubaoShopUI::ShowSelf(bool isShow) {
    node().SetActive(isShow);
    if (isShow) HideObs();
}

void JiubaoShopUI::ShowJiubaoGirl(bool isShowGirl) {
    Show(GoJiubaoGril, isShowGirl);
    Show(GoJiubaoNan, !isShowGirl);
}

void JiubaoShopUI::ShowNightShop(bool isNightShop) {
    _isShowNightShop = isNightShop;
    Show(GoShopDay, !isNightShop);
    Show(GoShopNight, isNightShop);
}

void JiubaoShopUI::ShowTextEffect(bool isShow) { Show(GoAnimationText, isShow); }

// Chooses the building when the delay ends, not when the doors began to open.
void JiubaoShopUI::ShowShopLight() { Show(_isShowNightShop ? NightShopLight : DayShopLight, true); }

void JiubaoShopUI::OpenDoorEffect() {
    engine::LogInfo("[zr] jiubao door effect.");
    for (engine::Node* door : Doors()) DoorEffect(door);
    CallAfter("ShowShopLight", kLightDelaySeconds);
    _checkPlayerStop = false;
}

void JiubaoShopUI::CloseDoorEffect() {
    engine::LogInfo("[zr] jiubao door close effect.");
    for (engine::Node* door : Doors()) CloseDoorEffect(door);
    // Both go out whichever building is shown, so a change of building leaves no light on.
    Show(DayShopLight, false);
    Show(NightShopLight, false);
}

void JiubaoShopUI::DoorEffect(engine::Node* door) { Swing(door, 1); }
void JiubaoShopUI::CloseDoorEffect(engine::Node* door) { Swing(door, -1); }

std::array<engine::Node*, 2> JiubaoShopUI::Doors() const {
    if (_isShowNightShop) return {NightAnimaionDoor1, NightAnimaionDoor2};
    return {DayAnimaionDoor1, DayAnimaionDoor2};
}

void JiubaoShopUI::HideObs() {
    // Must come before the loop, since HideObsChild compares with it. A bar at z = 50 has its
    // front at 48: a tree at 49 is hidden, while one at exactly 48 stays.
    jiubaoPos = node().position() - engine::kForward * kPorchDepth;
    for (engine::Node* each : MapCtrl::Instance().WallsAndTrees()) HideObsChild(*each);
}

void JiubaoShopUI::HideObsChild(engine::Node& child) const {
    if (IsObjWall(child) && child.position().z > jiubaoPos.z) child.SetActive(false);
}

bool JiubaoShopUI::IsObjWall(const engine::Node& obj) { return IsWallOrTree(obj); }

}  // namespace game
