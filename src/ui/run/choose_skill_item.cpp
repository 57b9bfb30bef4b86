/*
 * Runs one cell of a reel in the skill choice. Init gives it a skill and starts the spin; Frame
 * then moves it each frame through Spinning and Stopping to Resting, with a dip and a return in
 * between for the cell that lands in the middle row. That cell writes the skill's name and is the
 * one whose click counts. OnClick hands the skill to the hero and starts the next level.
 */
#include "ui/run/choose_skill_item.h"

#include "combat/hero/player.h"
#include "engine/core.h"
#include "engine/support/text.h"
#include "foundation/app/game_app.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/run/skill_offer.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr float kRowHeight = 180;
constexpr float kSecondsPerRow = 0.1f;
constexpr int kRowsPerSpin = 10;
constexpr int kMiddleRow = 1;
constexpr int kFramesPerName = 3;
/// How far the middle cell overshoots before it comes back at half speed.
constexpr float kDip = 0.3f * kRowHeight;
constexpr float kNoMovement = 0.001f;
constexpr int kDefenseSkill = 12;

// Rows count downwards with the middle one at 0: row 0 lies at 180, row 1 at 0, row 2 at -180.
float RowY(int row) { return kRowHeight * static_cast<float>(kMiddleRow - row); }

}  // namespace

void ChooseSkillItem::Describe(engine::Fields& field) { field("echo", echo); }

void ChooseSkillItem::Created() {
    // The node's name is the cell's starting row; a name that is no number gives row 0.
    index = engine::ParseInt(node().name).value_or(0);
    skillItemButton = node().Get<engine::Button>();
    skillItemButton->onClick.Add({this, &ChooseSkillItem::OnClick});
}

void ChooseSkillItem::Init(int skill, engine::Text* skillNameText) {
    allspeed = 0;
    skillid = skill;
    _skillCfgData =
        Tables().GetSkill_SkillDataModelInstance().GetElementById(std::to_string(skill));
    // A skill missing from the table gets no icon here and an empty name in Stop.
    skillItemButton->sprite = _skillCfgData ? IconSprite(_skillCfgData->Icon) : nullptr;
    if (echo) echo->sprite = skillItemButton->sprite;
    text = skillNameText;
    Modify();
    AddAction(0, kRowsPerSpin, {this, &ChooseSkillItem::RandomName});
}

void ChooseSkillItem::AddAction(int /*column*/, int count, engine::Action randomname) {
    mRandomName = std::move(randomname);
    mCount = count;
    // The cell sinks one row per count and wraps at the end of the reel. With four cells to a
    // reel, say, cell 3 would end in row (3 + 10) % 4 = 1, the middle.
    endindex = (index + count) % kCellsPerReel;
    motion = Motion::Spinning;
}

void ChooseSkillItem::SetY(float y) {
    skillItemButton->SetAnchoredPosition({skillItemButton->anchoredPosition().x, y});
}

void ChooseSkillItem::Modify() { SetY(RowY(index)); }

void ChooseSkillItem::ModifyPositionY() {
    while (y() < RowY(kCellsPerReel - 1)) SetY(y() + kCellsPerReel * kRowHeight);
}

void ChooseSkillItem::Frame() {
    ModifyPositionY();
    // A row takes 0.1 seconds, so a frame of 0.02 seconds moves the cell 36 units.
    const float step = engine::Time().realDelta / kSecondsPerRow * kRowHeight;
    switch (motion) {
        case Motion::Spinning: return Spin(step);
        case Motion::Stopping: return Stop();
        case Motion::Dipping:
        case Motion::Returning: return Bounce(step);
        case Motion::Resting: return;
    }
}

void ChooseSkillItem::Spin(float step) {
    SetY(y() - step);
    ModifyPositionY();
    // Counts whole rows and carries the remainder over: a step of 200 from zero takes one off
    // mCount and keeps 20.
    for (allspeed += step; allspeed >= kRowHeight; allspeed -= kRowHeight) --mCount;
    if (engine::Time().frame % kFramesPerName == 0) mRandomName();
    if (mCount <= 0) motion = Motion::Stopping;
}

void ChooseSkillItem::Stop() {
    if (endindex == kMiddleRow) {
        motion = Motion::Dipping;
        if (text) text->text = _skillCfgData ? _skillCfgData->Name : "";
    } else {
        motion = Motion::Resting;
        // The last step rarely ends exactly on a row, so the cell is snapped into place.
        SetY(RowY(endindex));
    }
}

void ChooseSkillItem::Bounce(float step) {
    const float endposy = RowY(endindex);
    const float half = step / 2;
    if (motion == Motion::Dipping) {
        SetY(y() - step);
        // Sinks until it is more than 54 units (0.3 of a row) below its place, then turns back.
        if (y() < endposy - kDip) motion = Motion::Returning;
    } else if (half < kNoMovement || y() + half >= endposy) {
        SetY(endposy);
        motion = Motion::Resting;
    } else {
        SetY(y() + half);
    }
}

void ChooseSkillItem::OnClick() {
    if (endindex != kMiddleRow) return;
    engine::LogInfo("[zr] select skill={}", skillid);
    UIManager::Instance().CloseUI(UITYPE::ChooseSkillUIView);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_CAMERA_RESET);
    MapCtrl::Instance().KindsReset();
    // Without a hero the skill is skipped, but the next level still starts.
    if (Player* hero = Player::Instance()) {
        hero->ResetPosition();
        if (skillid == kDefenseSkill) hero->ShowEffectDefenseGo();
        hero->InitAddSkill(std::to_string(skillid));
    }
    GameCtrl::Instance().SetIsPause(false);
    GameApp::ShowMoveJoy(true);
    MapManager::Instance().Reset();
    // Sent last, once the hero, the pause and the map are reset, since listeners such as
    // BattleView set themselves up for the new level on it.
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_NEXTLV, skillid);
}

}  // namespace game
