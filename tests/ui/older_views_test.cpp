/*
 * Checks a set of game screens from the outside: the tests tap buttons, send events or call a
 * view's callback, then read the texts, images and flags that result. The fixture starts a run and
 * closes its views, so a test opens just what it needs. Lookups go through `view`, the screen
 * being looked at, so a test that moves between two screens has to repoint it. Much of what is
 * tested is timing, so the lengths of the waits matter.
 */
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "foundation/prefs/player_data.h"
#include "support/event_log.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/input/joy_stick.h"
#include "ui/older/result_view.h"
#include "ui/older/revive_views.h"
#include "ui/run/hud_view.h"
#include "view_test.h"
#include "world/drops/result_reward.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_manager.h"

namespace game {
namespace {

using engine::Image;
using testing::ElementsAre;

/// A run without its own display.
class OlderViews : public ViewTest {
protected:
    // StartRun leaves the battle screen open, and an open view can keep found items from being
    // counted, so the views are closed last.
    void SetUp() override {
        ViewTest::SetUp();
        StartRun();
        UIManager::Instance().CloseAllUI();
    }

    static void Send(std::string_view event, const EventData& data = {}) {
        UIBase::SendEvent(event, data);
    }
    static bool IsOpen(UITYPE type) { return UIManager::Instance().GetOpenUI(type); }
    static GameState State() { return GameCtrl::Instance().gState; }
    static int Gold() { return RoleManager::PlayerRoleInfo()->Gold; }

    bool Shows(std::string_view name) const { return Named(name).active(); }
    const std::string& TextAt(std::string_view path) const {
        return view->node().Find(path)->Get<engine::Text>()->text;
    }
    void Click(std::string_view name) {
        Step(20);  // For a window that pops in.
        Tap(*world, Named(name));
    }
    void Reopen(UITYPE type) {
        UIManager::Instance().CloseUI(type);
        Open(type);
    }
    void KillHero() {
        Player::Instance()->AddPlayerHp(-100000);
        Step();
    }
};

TEST_F(OlderViews, TheHudFadesALevelInAndDescribesTheChosenSkill) {
    Open(UITYPE::GameView);
    EXPECT_EQ(TextOf("TxtLv"), "Lv.1");
    EXPECT_THAT(TextOf("TxtMonsterNum"), testing::StartsWith("0/"));
    // Opening starts a fade of its own. The check after the 0.5 s wait falls 1.3 s after the
    // opening, when that first fade is due to end, while the new one is still running and is gone
    // by 1.1 s.
    RunFor(0.8f);

    Send(EventConfig::EVENT_GAME_NEXTLV, 9999);
    EXPECT_FALSE(Shows("GoTips"));
    Send(EventConfig::EVENT_GAME_NEXTLV, 1);
    EXPECT_THAT(TextOf("TxtTips"), testing::StartsWith("Bullets hit"));
    EXPECT_EQ(Named<Image>("ImgFade").color, engine::kBlack);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("ImgFade")) << "the earlier fade must not end this one";
    RunFor(0.6f);
    EXPECT_FALSE(Shows("ImgFade"));
    EXPECT_TRUE(Shows("GoTips"));
    RunFor(2);
    EXPECT_FALSE(Shows("GoTips"));

    KillHero();
    RunFor(1);
    EXPECT_TRUE(Shows("ImgFade"));
    EXPECT_GT(Named<Image>("ImgFade").color.a, 0.1f);
}

TEST_F(OlderViews, TheHudShowsTheBossTheGatlingAndANewItem) {
    Open(UITYPE::GameView);
    EXPECT_FALSE(Shows("BossBar") || Shows("GoEffUpArrow") || Shows("DownBar"));
    Send(EventConfig::EVENT_GAME_SHOWUPARROW, true);
    Send(EventConfig::EVENT_GAME_BossAppear);
    // A copy, so that giving the boss 100 of 400 health leaves the hero's own record alone. The
    // bar then fills to 100 / 400 = 0.25.
    auto boss = std::make_shared<RoleAttributes>(*Player::Instance()->RoleInfo->RoleAttributes);
    boss->MaxHp = 400;
    boss->Hp = 100;
    Send(EventConfig::EVENT_GAME_BossBlood, boss);
    EXPECT_TRUE(Shows("BossBar") && Shows("GoEffUpArrow"));
    EXPECT_FALSE(Shows("SliderNum"));
    EXPECT_EQ(Named("BossBar").Find("Image")->Get<Image>()->fillAmount, 0.25f);

    // Gatlin_time counts the seconds used out of 10, so 2.5 shows as 7.5 left.
    PlayerCtrl::Instance().Gatlin_time = 2.5f;
    Send(EventConfig::EVENT_GAME_GATLING_TIME);
    EXPECT_EQ(TextOf("TxtTime"), "7.5");

    Inventory().AddEquip(8);
    EXPECT_TRUE(Shows("DownBar") && Shows("NewItem"));
    RunFor(1.3f);
    EXPECT_FALSE(Shows("DownBar") || Shows("NewItem"));
    // With this other view open, a found item does not join the run's list, so its size stays at
    // 1.
    UIManager::Instance().OpenUI(UITYPE::PlayView);
    Inventory().AddEquip(8);
    EXPECT_EQ(GameCtrl::Instance().GetNewEquipInBattle.size(), 1u);
}

TEST(OlderHud, AKillTotalOfNoneShowsAnEmptySlider) {
    struct Probe : HudView {
        using HudView::Fraction;
    };
    struct Case {
        int kills, total;
        float shown;
    };
    // A total of 0 gives 0 even with 3 kills, where a plain division has no usable result.
    for (auto [kills, total, shown] : {Case{0, 0, 0}, {3, 0, 0}, {1, 4, 0.25f}}) {
        EXPECT_EQ(Probe::Fraction(kills, total), shown) << kills << "/" << total;
    }
}

TEST_F(OlderViews, TheHudsHiddenButtonsTuneTheStick) {
    Open(UITYPE::GameView);
    for (const char* name :
         {"Btn_addition", "Btn_subtraction", "Btn_addition_1", "Btn_subtraction_1"}) {
        EXPECT_FALSE(Shows(name));
        Named(name).SetActive(true);
    }
    Click("Btn_addition");  // There is no stick yet.

    // The stick goes first among the canvas's children, so that it lies beneath the later ones and
    // the taps still reach the buttons.
    engine::Instantiate(engine::LoadTemplate("Prefabs/Joystick/JoyStick_Dir8_Move"),
                        engine::FindNode("Canvas"))
        ->SetSiblingIndex(0);
    // The presses net one step up for the first pair and one down for the second, so a button
    // wired to the wrong value or direction would change a final figure.
    for (const char* name : {"Btn_addition", "Btn_addition", "Btn_subtraction", "Btn_subtraction_1",
                             "Btn_subtraction_1", "Btn_addition_1"}) {
        Tap(*world, Named(name));
    }
    EXPECT_EQ(TextOf("TxtSpeed"), "0.9");
    EXPECT_EQ(TextOf("TxtSpeed_1"), "0.25");
    EXPECT_FLOAT_EQ(JoyStick_Dir8_Move::instance()->m_minRadius, 0.25f);
}

TEST_F(OlderViews, ThePausePanelSwitchesTheSoundGoesOnAndGoesHome) {
    // This handle is kept because `view` moves to the pause panel, while PauseButton has to be
    // looked up in the HUD again for the second pause.
    const engine::Ref<UIBase> hud = &Open(UITYPE::GameView);
    const auto pause = [&] {
        view = hud;
        Click("PauseButton");
        view = UIManager::Instance().GetOpenUI(UITYPE::PauseView);
    };
    pause();
    EXPECT_TRUE(GameCtrl::Instance().IsPause());
    EXPECT_TRUE(Shows("img_audio_on") && !Shows("img_audio_off"));
    // The log has to exist before the tap to catch the event. Reading the key with a fallback of 1
    // shows that a 0 was really stored, not just missing.
    EventLog log{EventConfig::EVENT_Audio};
    Click("SetSoundButton");
    EXPECT_EQ(PlayerData::GetInt(PlayerData::KEY_AUDIO, 1), 0);
    EXPECT_EQ(log.Take().size(), 1u);
    Click("ContinueButton");
    EXPECT_FALSE(GameCtrl::Instance().IsPause() || IsOpen(UITYPE::PauseView));

    pause();
    EXPECT_TRUE(Shows("img_audio_off") && !Shows("img_audio_on"));
    Click("HomeButton");
    EXPECT_TRUE(IsOpen(UITYPE::MainView));
    EXPECT_EQ(engine::Time().scale, 1);
}

TEST_F(OlderViews, ThePlayViewFollowsGoldScoreAndProgress) {
    Open(UITYPE::PlayView);
    // Adding the difference brings the gold to exactly 1500, whatever the run began with.
    RoleManager::PlayerRoleInfo()->AddGold(1500 - Gold());
    Send(EventNames::OnChangeScore, 12.5);
    Send(EventNames::OnChangeLevelProcess, 0.5f);
    EXPECT_EQ(TextAt("Panel_RightTop/Gold/Text"), "1.50K");
    EXPECT_EQ(TextOf("ScoreText"), "12.5");
    EXPECT_EQ(TextAt("Panel_CenterTop/LT/Right/Text"), "2");
    EXPECT_EQ(Named<Image>("Process").size().x, 180);

    Click("PauseBtn");
    EXPECT_EQ(engine::Time().scale, 0);
    Named<engine::Button>("PauseBtn").onClick();  // The pause panel covers it.
    // The button toggles time: a second press sets it going again, while the pause panel stays
    // open.
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_TRUE(IsOpen(UITYPE::PauseView));
}

TEST_F(OlderViews, TheEndPanelShowsTheBestBeforeThisRunAndStartsAnother) {
    GameManager& run = GameManager::Instance();
    // The panel shows the old best of 40 and yet stores 75, so it has to read the old value before
    // writing the new one.
    run.SetMaxScore(40);
    run.Score = 75;
    // Progress is cut to whole percents, not rounded, so 0.999 shows as 99%.
    run.levelProcess = 0.999f;
    Open(UITYPE::EndView);
    EXPECT_EQ(TextOf("CurScoreText"), "75");
    EXPECT_EQ(TextOf("ScoreText"), "40");
    EXPECT_EQ(TextOf("process"), "99%");
    EXPECT_EQ(run.MaxScore(), 75);

    constexpr char kKey[] = "OffLineRewardPowerIndex";
    struct Case {
        int stored;
        const char* shown;
        int next;
    };
    // An opening shows the factor for the stored index and stores the next index. 28 moves on to
    // 29, and 29 goes back to 1. The negative index is treated like 29: it shows x3 and is
    // followed by 1.
    for (const auto& [stored, shown, next] :
         {Case{1, "x2", 2}, Case{28, "x6", 29}, Case{29, "x3", 1}, Case{-4, "x3", 1}}) {
        PlayerData::SetInt(kKey, stored);
        Reopen(UITYPE::EndView);
        EXPECT_EQ(TextOf("Text (1)"), shown);
        EXPECT_EQ(PlayerData::GetInt(kKey), next);
    }

    Click("ContinueBtn");
    EXPECT_FALSE(IsOpen(UITYPE::EndView));
    EXPECT_EQ(run.GameTimes, 2);
}

TEST_F(OlderViews, TheRevivePanelCountsDownAfreshAndThenEndsTheRun) {
    GameCtrl::Instance().SetIsPause(true);
    engine::Time().scale = 1;  // The game stands, while its time runs.
    Open(UITYPE::ReviveView);
    RunFor(2.5f);
    // The first 2.5 s must not count, so the new opening starts at 6. After 3.5 s three whole
    // seconds have gone: the text is 3 and the circle 3 / 6 = 0.5. At 6.8 s the text is 0 but the
    // run goes on; by 7.2 s it has ended, so the 0 stays up for about a second.
    Reopen(UITYPE::ReviveView);
    EXPECT_EQ(TextOf("ProgressText"), "6");
    RunFor(3.5f);
    EXPECT_EQ(TextOf("ProgressText"), "3");
    EXPECT_EQ(Named<Image>("ProgressCircle").fillAmount, 0.5f);
    RunFor(3.3f);
    EXPECT_EQ(TextOf("ProgressText"), "0");
    EXPECT_EQ(State(), GameState::Game);
    RunFor(0.4f);
    EXPECT_EQ(State(), GameState::End);
    EXPECT_FALSE(IsOpen(UITYPE::ReviveView));
}

TEST_F(OlderViews, AWatchedVideoRevivesTheHeroAndTheCloseButtonEndsTheRun) {
    KillHero();
    const Player& hero = *Player::Instance();
    ASSERT_TRUE(hero.IsDeath());
    // Calling the callback directly takes the place of a video watched to its end. The cast to a
    // reference throws if the open view is of another type.
    dynamic_cast<ReviveView&>(Open(UITYPE::ReviveView)).OnVideoSuccess();
    Step();
    EXPECT_FALSE(hero.IsDeath() || IsOpen(UITYPE::ReviveView));
    EXPECT_EQ(hero.RoleInfo->RoleAttributes->Hp, hero.RoleInfo->RoleAttributes->MaxHp);
    EXPECT_TRUE(IsOpen(UITYPE::BattleView));
    // A death left alone leads to the report, so this waits long enough to see that the revival
    // cancelled it.
    RunFor(3.2f);
    EXPECT_FALSE(IsOpen(UITYPE::ReportView)) << "the fall was called off";

    Open(UITYPE::ReviveView);
    Click("CloseButton");
    EXPECT_EQ(State(), GameState::End);
}

TEST_F(OlderViews, TheGameOverPanelClosesAndCanClearTheField) {
    Open(UITYPE::ResurrectionView);
    Click("AgainBtn");
    EXPECT_FALSE(IsOpen(UITYPE::ResurrectionView));

    // The handle turns false once its node is destroyed, so it can still be tested after the field
    // is cleared.
    const engine::Ref<engine::Node> stone = &Spawn("tag: Stone");
    Open(UITYPE::BattleView);
    engine::Time().scale = 0;
    // Despite its name this call acts: it removes the stone, closes the battle view and sets time
    // going again. Time is stopped beforehand so that the last effect can be seen.
    ResurrectionView::IsNewGame();
    Step();
    EXPECT_FALSE(stone || IsOpen(UITYPE::BattleView));
    EXPECT_EQ(engine::Time().scale, 1);
}

TEST_F(OlderViews, TheResultPanelCentresWhatWasFoundAndReusesItsIcons) {
    const auto places = [&] {
        std::vector<float> xs;
        for (const auto* icon : Named("GoReward").GetAllInChildren<EquipItemUI>()) {
            xs.push_back(icon->node().localPosition().x);
        }
        return xs;
    };
    Open(UITYPE::GameView);
    // The items are added before the result panel opens, since a view opened over the HUD can keep
    // them out of the list.
    for (const int configId : {8, 17, 31}) Inventory().AddEquip(configId);
    GameCtrl::Instance().getGold = 120;
    Open(UITYPE::ResultView);
    Step();
    EXPECT_TRUE(Shows("shengli") && !Shows("shibai"));
    EXPECT_EQ(TextOf("TxtGold"), "120");
    EXPECT_THAT(places(), ElementsAre(-180, 0, 180));

    GameCtrl::Instance().GetNewEquipInBattle.resize(1);
    KillHero();
    Reopen(UITYPE::ResultView);
    EXPECT_TRUE(Shows("shibai") && !Shows("shengli"));
    EXPECT_THAT(places(), ElementsAre(0));
    // Icons stand 180 apart around 0, so three lie at -180, 0 and 180 and a single one at 0. The
    // two that are no longer needed stay as hidden children for later use, which `places` leaves
    // out.
    EXPECT_EQ(Named("GoReward").childCount(), 3);

    Click("HomeButton");
    EXPECT_TRUE(IsOpen(UITYPE::MainView));
}

TEST_F(OlderViews, TheResultPanelGrantsOneRewardAfterAnotherForVideos) {
    auto& result = dynamic_cast<ResultView&>(Open(UITYPE::ResultView));
    EXPECT_TRUE(Shows("qiandai") && !Shows("zhuangbei"));
    EXPECT_FALSE(Shows("GetReward") || Shows("RewardButton"));
    // Noted after the panel has opened, so the difference is just what the video grants, and it
    // must match the amount on the label.
    const int gold = Gold();
    result.OnVideoSuccess();
    Step(3);
    EXPECT_EQ(std::to_string(Gold() - gold), TextOf("GoldText"));
    EXPECT_TRUE(Shows("GetQiandai"));

    Reopen(UITYPE::ResultView);
    EXPECT_TRUE(Shows("zhuangbei") && !Shows("qiandai"));
    const std::size_t items = Inventory().GetAllEquipByQualityLv().size();
    result.OnVideoSuccess();
    Step(3);
    EXPECT_EQ(Inventory().GetAllEquipByQualityLv().size(), items + 1);
    EXPECT_TRUE(Shows("GetEquip"));
    EXPECT_EQ(ResultRewardDataModule::ResultRewardID(), 3);
}

}  // namespace
}  // namespace game
