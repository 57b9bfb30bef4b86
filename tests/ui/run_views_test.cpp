/*
 * Plays through the screens around a run: loading, the boss list, the battle HUD and the report at
 * the end. The tests write small data tables or templates, start or end a run, and compare what
 * the views show with the game's own records. The HUD is driven by events that tell it to read
 * those records again, so a test changes the record first and sends the event second. The report
 * runs on a timetable of items, countdown and cards, which its tests follow with exact waits.
 */
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "foundation/data/data_manager.h"
#include "ui/run/battle_view.h"
#include "ui/run/notice_view.h"
#include "ui/run/report_items.h"
#include "ui/view_test.h"
#include "world/equipment/equip_manager.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using engine::Node;
using testing::ElementsAre;

// Goes through the shared equipment manager, as a find in the run would. Whether the item counts
// for the run depends on which views are open at that moment.
void FindItem(int configId) { DataManager::Instance().EquipManager->AddEquip(configId); }

using Loading = ViewTest;

TEST_F(Loading, CountsUpAndReachesTheMenuOnceEvenIfATemplateIsMissing) {
    // The first path has no template behind it, and loading still has to pass it and reach 100%.
    WriteYaml("Prefabs/NewUI/LoadingView", R"(
components:
  LoadingView: {loadPathList: [Nowhere, Prefabs/Kit/Bar], LoadingSlide: bar, ProgressText: label}
children:
  - {name: bar, components: {Slider: {}}}
  - {name: label, components: {Text: {}}})");
    engine::Instantiate(engine::LoadTemplate("Prefabs/Kit/UIRoot"));
    std::vector<GameState> raised;
    // Registered before the view opens, so that no early change of state is missed. The single
    // element expected at the end means it was raised once.
    UIBase::AddListener(EventNames::OnRefreshGameState,
                        [&](GameState state) { raised.push_back(state); });

    Open(UITYPE::LoadingView);
    ASSERT_TRUE(RunUntil([&] { return !TextOf("label").empty(); }));
    EXPECT_EQ(TextOf("label"), "34%");
    EXPECT_TRUE(raised.empty());
    Step(10);
    EXPECT_EQ(TextOf("label"), "100%");
    EXPECT_THAT(raised, ElementsAre(GameState::PrepareGame));
}

using BossList = ViewTest;

TEST_F(BossList, ShowsEachBossOnceAndATapStartsItsRun) {
    // Boss 101 stands in two rows, so four rows give three cards.
    WriteTable("Z_Map_mapData",
               "ID\tThemeId\tBossId\tLevelNum\tLevelType\tLevelPrefabId\tMonster\n"
               "1\t1\t101\t1\t1\t1,2\t11,1,1,0\n"
               "2\t1\t102\t1\t1\t1,2\t11,1,1,0\n"
               "3\t1\t101\t2\t1\t1,2\t11,1,1,0\n"
               "4\t1\t103\t1\t1\t1,2\t11,1,1,0");
    // Boss 103 has no row here; its card shows 600 gold and an empty name, hence the trailing
    // space in the expected text. Both tables are written before Boot so that it can load them.
    WriteTable("Drop_DropBoss", "ID\tGold\tBossName\n101\t111\tFirst\n102\t222\tSecond");
    Boot();
    UIManager::Instance().CloseAllUI();
    Open(UITYPE::NoticeView);
    // Closing and opening again would double the cards if the list were not emptied in between.
    UIManager::Instance().CloseUI(UITYPE::NoticeView);
    Open(UITYPE::NoticeView);
    RunFor(0.5f);

    const Node& list = Named("list");
    std::vector<std::string> cards;
    for (const Node* card : list.children()) {
        cards.push_back(fmt::format("{} {} {}",
                                    card->FindDeep("BossImage")->Get<engine::Image>()->sprite->name,
                                    card->FindDeep("TxtGold")->Get<engine::Text>()->text,
                                    card->FindDeep("TxtBossName")->Get<engine::Text>()->text));
        EXPECT_TRUE(engine::TouchablePoint(*card->FindDeep("HomeButton")));
    }
    ASSERT_THAT(cards, ElementsAre("Boss_Icon_101 111 First", "Boss_Icon_102 222 Second",
                                   "Boss_Icon_103 600 "));

    Tap(*world, *list.child(1)->FindDeep("HomeButton"));
    EXPECT_EQ(GameCtrl::curBoosId(), 102);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game);
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(list.childCount(), 0);
}

class Hud : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        StartRun();
        hud = dynamic_cast<BattleView*>(UIManager::Instance().GetOpenUI(UITYPE::BattleView));
        // The cast gives null if the view is missing or of another type. A fatal failure here
        // keeps the test body from running with an empty handle.
        ASSERT_TRUE(hud);
    }
    engine::Ref<BattleView> hud;
};

TEST_F(Hud, FollowsGoldAndKillsAndLetsEveryTouchThrough) {
    RoleManager::PlayerRoleInfo()->AddGold(1234);
    // The event carries no number: the HUD takes the count from the map manager, so the count has
    // to change first.
    MapManager::Instance().AddKillEnemyNum(1);
    UIBase::SendEvent(EventConfig::EVENT_GAME_KILLMONSTER);
    const int total = MapManager::Instance().GetTotalEnemyNum();

    EXPECT_EQ(hud->TxtLv->text, "Lv.1");
    EXPECT_EQ(hud->TxtGold->text, std::to_string(RoleManager::PlayerRoleInfo()->Gold));
    EXPECT_EQ(hud->TxtMonsterNum->text, fmt::format("1/{}", total));
    // The slider holds 1 / total; multiplying by the total gives 1 for any number of enemies in
    // the level.
    EXPECT_FLOAT_EQ(hud->SliderNum->value() * total, 1);
    // No part of the HUD may take a touch, or it would block what lies beneath it.
    for (const auto* widget : hud->node().GetAllInChildren<engine::Widget>()) {
        EXPECT_FALSE(engine::TouchablePoint(widget->node())) << widget->node().Path();
    }
}

TEST_F(Hud, TheBossBarReplacesTheKillCounterUntilTheNextLevelOrRun) {
    const auto boss = std::make_shared<RoleAttributes>("1");
    // The two passes end the fight in different ways, first by the next level and then by
    // reopening the view. The first pass leaves the bar at 0, so the second shows that a new boss
    // fills it again.
    for (const bool newRun : {false, true}) {
        UIBase::SendEvent(EventConfig::EVENT_GAME_BossAppear);
        UIBase::SendEvent(EventConfig::EVENT_GAME_SHOWWARNING);
        EXPECT_EQ(hud->BossBlood->value(), 1) << "each boss starts at full health";
        EXPECT_TRUE(hud->BossBlood->running());
        EXPECT_FALSE(hud->SliderNum->running() || hud->TxtMonsterNum->running());

        // 30 of 120 gives 0.25, and a maximum of 0 gives 0 in place of a division by zero. The
        // second event has no boss attached and must leave the bar as it is.
        for (const auto& [hp, maxHp, shown] : {std::tuple{30, 120, 0.25f}, {30, 0, 0.f}}) {
            boss->Hp = hp;
            boss->MaxHp = maxHp;
            UIBase::SendEvent(EventConfig::EVENT_GAME_BossBlood, boss);
            UIBase::SendEvent(EventConfig::EVENT_GAME_BossBlood);
            EXPECT_EQ(hud->BossBlood->value(), shown);
        }

        if (newRun) {
            UIManager::Instance().CloseUI(UITYPE::BattleView);
            UIManager::Instance().OpenUI(UITYPE::BattleView);
        } else {
            UIBase::SendEvent(EventConfig::EVENT_GAME_NEXTLV, 1);
        }
        EXPECT_FALSE(hud->BossBlood->running()) << newRun;
        EXPECT_TRUE(hud->SliderNum->running() && hud->TxtMonsterNum->running()) << newRun;
        EXPECT_FALSE(hud->GoEffWarning->active()) << newRun;
    }
}

TEST_F(Hud, TheWarningLastsTwoSecondsOfGameTime) {
    UIBase::SendEvent(EventConfig::EVENT_GAME_SHOWWARNING);
    // The paused second does not count: the warning is still up after 1.9 s of play and gone after
    // 2.1 s.
    GameCtrl::Instance().SetIsPause(true);
    RunFor(1);
    GameCtrl::Instance().SetIsPause(false);
    RunFor(1.9f);
    EXPECT_TRUE(hud->GoEffWarning->active());
    RunFor(0.2f);
    EXPECT_FALSE(hud->GoEffWarning->active());
}

TEST_F(Hud, TheGatlingGaugeShowsWhileTimeIsLeft) {
    EXPECT_EQ(hud->Gatling_TxtTime->text, "0");
    EXPECT_EQ(hud->Gatling_ImgTimeBar->fillAmount, 0);
    EXPECT_FALSE(hud->Gatling_TxtTime->running());
    struct Case {
        float used;
        const char* text;
        float fill;
    };
    // The gauge shows 10 minus the time used. At 9.96 there is 0.04 left, which prints as 0.0 but
    // still fills 0.004 and keeps the gauge up; at 10 the text is a plain 0 and the gauge goes.
    for (const auto& [used, text, fill] :
         {Case{0.5f, "9.5", 0.95f}, {9.96f, "0.0", 0.004f}, {10, "0", 0}}) {
        PlayerCtrl::Instance().Gatlin_time = used;
        UIBase::SendEvent(EventConfig::EVENT_GAME_GATLING_TIME);
        EXPECT_EQ(hud->Gatling_TxtTime->text, text);
        EXPECT_NEAR(hud->Gatling_ImgTimeBar->fillAmount, fill, 1e-5);
        EXPECT_EQ(hud->Gatling_TxtTime->running(), fill > 0);
    }
}

TEST_F(Hud, ItemsCountForTheRunOnlyWhileNoOtherViewIsOpen) {
    FindItem(4);
    Open(UITYPE::NoticeView);
    FindItem(7);
    EXPECT_EQ(GameCtrl::Instance().GetNewEquipInBattle.size(), 1u);
}

class Report : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Written before the run starts. The third reward is left empty, so one card has nothing
        // to show.
        WriteTable("Result_Card_Data",
                   "ID\tRewardItem1\tRewardItem2\tRewardItem3\n1\t10,1,250\t10,2,3\t");
        StartRun();
    }

    // The hero's health decides the outcome: at 0 the report shows a defeat. The game is paused,
    // yet the report's own countdown has to go on.
    void EndRun(bool victory) {
        if (!victory) Player::Instance()->RoleInfo->RoleAttributes->Hp = 0;
        GameCtrl::Instance().SetIsPause(true);
        Open(UITYPE::ReportView);
    }

    // Before the cards are dealt their parent is inactive, so this is empty and Sides gives an
    // empty string.
    std::vector<ReportRandomItem*> Cards() const {
        if (!Named("getReward").active()) return {};
        return Named("getReward").GetAllInChildren<ReportRandomItem>();
    }

    /// For each card: F face up, V on its video side, B face down.
    std::string Sides() const {
        std::string sides;
        for (const auto* card : Cards()) {
            // A card shows its front or its back, not both and not neither. The video side counts
            // as a back, so it is looked for once the front is ruled out.
            EXPECT_NE(card->ImageFront->active(), card->ImageBack->running());
            sides += card->ImageFront->active() ? 'F' : card->Image_video->running() ? 'V' : 'B';
        }
        return sides;
    }

    // Gives the x position and the icon's name for each cell, so one comparison covers order,
    // spacing and picture.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (const auto* cell : view->node().GetAllInChildren<ReportGetItem>()) {
            items.push_back(
                fmt::format("{} {}", cell->node().localPosition().x,
                            cell->node().Find("EquipIcon")->Get<engine::Image>()->sprite->name));
        }
        return items;
    }

    void TapAndSettle(const engine::Component& button) {
        // The wait comes before the tap, to let the last turn finish; the result of this tap is
        // read at once.
        RunFor(0.3f);
        Tap(*world, button.node());
    }
};

TEST_F(Report, AVictoryShowsItsItemsAndCountsDownToTheCards) {
    FindItem(4);
    FindItem(7);
    EndRun(true);
    EXPECT_TRUE(Named("Img_shengli").active() && !Named("Img_shibai").active());
    EXPECT_THAT(Items(), ElementsAre());

    // The items come in after the opening and are there when the count stands at 3. The count
    // reads 1 after 1.4 s and the cards lie there at 1.6 s, so a number lasts about half a second.
    ASSERT_TRUE(RunUntil([&] { return TextOf("countdownText") == "3"; }, 2));
    EXPECT_THAT(Items(), ElementsAre("-310 equip_dukes", "-90 equip_shotgun"));
    RunFor(1.4f);
    EXPECT_EQ(TextOf("countdownText"), "1");
    EXPECT_EQ(Sides(), "");
    RunFor(0.2f);
    EXPECT_EQ(Sides(), "BBB");
}

TEST_F(Report, TurningACardOpensTheWayHomeAndGrantsNothing) {
    EndRun(true);
    const int gold = RoleManager::PlayerRoleInfo()->Gold;
    ASSERT_TRUE(RunUntil([&] { return Sides() == "BBB"; }, 1.2f));
    EXPECT_FALSE(Named("countdownText").active()) << "nothing was found, so nothing counts down";
    const auto cards = Cards();
    for (std::size_t card = 0; card < cards.size(); ++card) {
        // Three cards, 330 apart around the middle: -330, 0 and 330.
        EXPECT_EQ(cards[card]->node().localPosition().x, 330 * (static_cast<float>(card) - 1));
    }
    EXPECT_EQ(cards[0]->propName->text, "250");
    EXPECT_EQ(cards[1]->equipIcon->sprite->name, "equip_shotgun");
    EXPECT_FALSE(cards[1]->goldIcon->node().activeSelf());
    EXPECT_FALSE(Named("homeButton").active());

    // Tapping a back turns that card up and puts the others on their video side, even one that was
    // face up: VFV becomes FVV. Tapping the video side of the last card turns it without touching
    // the rest. The gold stays the same throughout.
    TapAndSettle(*cards[1]->ImageBack);
    EXPECT_EQ(Sides(), "VFV");
    TapAndSettle(*cards[0]->ImageBack);
    EXPECT_EQ(Sides(), "FVV");
    TapAndSettle(*cards[2]->Image_video);
    EXPECT_EQ(Sides(), "FVF");
    EXPECT_EQ(RoleManager::PlayerRoleInfo()->Gold, gold);

    TapAndSettle(Named<engine::Button>("homeButton"));
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::PrepareGame);
}

TEST_F(Report, FiveItemsFitOnThePanel) {
    for (int item = 0; item < 5; ++item) FindItem(4);
    EndRun(false);
    RunFor(1.5f);
    const engine::Rect panel = Named<engine::Widget>("Panel").ScreenRect();
    EXPECT_TRUE(panel.min.x > 0 && panel.max.x < engine::ScreenSize().x);
    const auto cells = view->node().GetAllInChildren<ReportGetItem>();
    // This stops the test if cells are missing, since front and back need a list that is not
    // empty.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_GT(cells.front()->node().Get<engine::Widget>()->ScreenRect().min.x, panel.min.x);
    EXPECT_LT(cells.back()->node().Get<engine::Widget>()->ScreenRect().max.x, panel.max.x);
}

TEST_F(Report, ADefeatDealsNoCardsAndItsItemsAreGoneNextTime) {
    FindItem(4);
    EndRun(false);
    EXPECT_TRUE(Named("Img_shibai").active() && !Named("Img_shengli").active());
    // After a defeat the items are there at once, with no wait as after a victory.
    EXPECT_THAT(Items(), ElementsAre("-310 equip_dukes"));
    RunFor(3);
    EXPECT_EQ(Sides(), "");

    Tap(*world, Named("homeButton"));
    // Starting another run has to clear the list of finds, or the old item would show up in the
    // next report.
    RaiseGameState(GameState::Game);
    EndRun(false);
    EXPECT_THAT(Items(), ElementsAre());
}

}  // namespace
}  // namespace game
