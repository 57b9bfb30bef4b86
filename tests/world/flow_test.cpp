/*
 * Plays the game from boot through a run to its report and checks what changes on the way: saved
 * values, strength, camera rig, music, open views and scores. The fixture builds on RunTest, sets
 * the screen size of the world and gives short ways to the rig, the music, the UI and the events.
 * A typical test writes preferences or tables, boots or starts a run, triggers something by an
 * event, a game state or a direct call, lets frames pass and reads the singletons.
 */
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/audio/audio_source.h"
#include "foundation/app/game_app.h"
#include "foundation/prefs/crypto_prefs.h"
#include "foundation/prefs/player_data.h"
#include "support/event_log.h"
#include "support/run_test.h"
#include "ui/framework/ui_manager.h"
#include "world/camera/camera_adjust.h"
#include "world/camera/camera_ctrl.h"
#include "world/camera/camera_follow.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"
#include "world/flow/interstitial.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Flow : public RunTest {
protected:
    void Configure(engine::World::Options& options) override {
        RunTest::Configure(options);
        options.screenSize = screen;
    }

    static CameraFollow& Rig() { return *CameraFollow::MainRig()->Get<CameraFollow>(); }
    static bool MusicPlays() {
        return engine::FindNode("Music")->Get<engine::AudioSource>()->playing();
    }
    static bool IsOpen(UITYPE view) { return UIManager::Instance().GetOpenUI(view) != nullptr; }
    static void Raise(const char* event) { EventManager::Instance().InvokeEvent(event); }

    // Read by Configure while a world is set up, so a test that changes it must restart before the
    // new size has an effect.
    engine::Vec2 screen{1080, 1920};
};

// A save marked 1.0.1 is wiped on boot: 70 gold reads as 0 and the highest theme falls from 3 to
// 1. A save marked 1.0.2 comes through with both values.
TEST_F(Flow, OnlyASaveOfAnotherVersionIsWiped) {
    for (const auto& [version, kept] : {std::pair{"", true}, {"1.0.2", true}, {"1.0.1", false}}) {
        CryptoPrefs::SetString("_KEY_VERSION", version);
        CryptoPrefs::SetInt("1Gold", 70);
        GameCtrl::SetCurrentMaxTheme(3);
        Restart();
        Boot();
        EXPECT_EQ(RoleManager::PlayerRoleInfo()->Gold, kept ? 70 : 0) << version;
        EXPECT_EQ(GameCtrl::currentMaxTheme(), kept ? 3 : 1) << version;
        EXPECT_EQ(CryptoPrefs::GetString("_KEY_VERSION"), kept ? "1.0.2" : "") << version;
        Restart();
    }
}

TEST_F(Flow, AVersionThatDeciphersToNoiseWipesNothing) {
    // Writing to the store under the hash skips the encryption that CryptoPrefs would add, so the
    // boot finds exactly the ciphertext prepared here.
    const std::string hash = CryptoPrefs::GetHash("_KEY_VERSION");
    // Under any key, it deciphers to bytes that are no text.
    const std::string noise = CryptoUtil::Encrypt("1.0.\xff");
    store->SetString(hash, noise);
    CryptoPrefs::SetInt("1Gold", 70);
    Boot();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(RoleManager::PlayerRoleInfo()->Gold, 70);
    EXPECT_EQ(store->GetString(hash + ".damaged-1"), noise);
}

TEST_F(Flow, TheReferenceResolutionFollowsTheScreensShape) {
    struct Case {
        engine::Vec2 screen, reference;
        float widthScaleAll;
    };
    // On the tall second screen the width scale is 1920 / 2340 = 0.8205. The third has the shape
    // 1536 / 2048 = 0.75, keeps the height of 1920 and gets the width 1920 * 0.75 = 1440 at scale
    // 1.
    for (const Case& each : {Case{{1080, 1920}, {1080, 1920}, 1},
                             {{1080, 2340}, {1080, 2236}, 0.8205f},
                             {{1536, 2048}, {1440, 1920}, 1}}) {
        screen = each.screen;
        Restart();
        Boot();
        EXPECT_LT(engine::Distance(GameApp::referenceResolution(), each.reference), 0.5f);
        EXPECT_NEAR(GameCtrl::WidthScaleAll(), each.widthScaleAll, 1e-3f);
    }
}

TEST_F(Flow, LeavingStoresTheMomentButComingBackDoesNot) {
    Boot();
    world->SetPaused(true);
    const std::string left = engine::Prefs().GetString("key_OfflineTime");
    EXPECT_THAT(left, testing::MatchesRegex("6[0-9]{17}"));
    RunFor(1);
    world->SetPaused(false);
    EXPECT_EQ(GameManager::Instance().GetQuitGameTime(), left);
    Restart();
    // A restart counts as leaving too. The moments are compared as text, which follows the order
    // of the numbers as long as both have the same length.
    EXPECT_GT(GameManager::Instance().GetQuitGameTime(), left);
}

TEST_F(Flow, ARunSpendsStrengthUncheckedAndLaysTheMapOnce) {
    GameCtrl::SetStrengthValue(3);
    Boot();
    EventLog events{EventConfig::EVENT_CAMERA_RESET, EventConfig::EVENT_GAME_INIT,
                    EventNames::OnRefreshStrengthValue, EventConfig::EVENT_GAME_START};
    StartRun();
    EXPECT_THAT(events.Take(), ElementsAre("EVENT_CAMERA_RESET", "game_init",
                                           "OnRefreshStrengthValue", "game_start"));
    EXPECT_TRUE(IsOpen(UITYPE::BattleView));
    EXPECT_TRUE(MusicPlays());

    engine::Prefs().SetInt("KEY_AUDIO", 0);
    // Raising the state again must not lay the map twice, so three sections remain. Strength has
    // gone from 3 to 3 - 10 = -7 in all, as nothing holds it at zero. The music stays off because
    // KEY_AUDIO is 0 by now.
    RaiseGameState(GameState::Game);
    EXPECT_EQ(GameCtrl::StrengthValue(), -7);
    EXPECT_THAT(MapCtrl::Instance().prefabList, SizeIs(3));
    EXPECT_FALSE(MusicPlays());
}

TEST_F(Flow, TheRigCarriesTheHeroAndThePlayAreaOnlyWhileTheRunIsUnpaused) {
    WriteLevels({"0,0"});
    Boot();
    RunFor(1);
    const CameraAdjust& area = *CameraAdjust::Instance();
    EXPECT_THAT(area.LeftBottom->position(), IsNear({-5.625f, 0, -19.4f}, 0.05f));
    EXPECT_NEAR(area.RightTop->position().z, 6.04f, 0.01f);

    StartRun(kTestTheme, kTestBoss);
    // Two seconds at the map speed of 2.8 make 5.6, the distance that both the hero and the corner
    // of the play area must have moved.
    RunFor(2);
    EXPECT_THAT(Hero().node().position(), IsNear({0, 0, -14 + 5.6f}, 0.1f));
    EXPECT_NEAR(area.RightTop->position().z, 6.04f + 5.6f, 0.1f);

    GameCtrl::Instance().SetIsPause(true);
    const engine::Vec3 pausedAt = Rig().node().position();
    RunFor(1);
    EXPECT_EQ(Rig().node().position(), pausedAt);
}

TEST_F(Flow, TheRigStopsByItselfAtItsEndDistanceUntilItIsReset) {
    StartEmptyRun();
    EventLog events{EventConfig::EVENT_CAMERA_STOPBYSELF};
    auto& bar = Place("Prefabs/Player/JiuBaoNan", {0, 0, 30});
    Raise(EventConfig::EVENT_START_CAMERA);
    Raise(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE);
    // The rig could cover 2 * 2.8 = 5.6 in the time below, more than this end distance, so it has
    // to halt early. The narrow tolerance asks for the exact end point, not the first frame past
    // it.
    Rig().EndDistance = 4;
    EXPECT_FALSE(bar.Find("Welcome")->active());
    RunFor(2);
    EXPECT_NEAR(Rig().node().position().z, -14, 1e-3f);
    EXPECT_THAT(events.Take(), SizeIs(1));
    // The stop opens the bar.
    EXPECT_TRUE(bar.Find("Welcome")->active());
    EXPECT_TRUE(bar.Find("Day/light")->active());
    EXPECT_NEAR(bar.Find("Day/doorL")->localEuler().y, 100, 1);

    Raise(EventConfig::EVENT_CAMERA_RESET);
    EXPECT_EQ(Rig().node().position(), CameraFollow::kStart);
    EXPECT_FALSE(Rig().IsStop());
    EXPECT_EQ(Rig().MapSpeed, 2.8f);
    RunFor(0.5f);
    EXPECT_GT(Rig().node().position().z, CameraFollow::kStart.z + 1) << "the end is forgotten";
}

TEST_F(Flow, TheCameraKnowsWhatIsOnScreenAndFlashesRed) {
    Boot();
    CameraCtrl& camera = CameraCtrl::Instance();
    // The points lie close to both sides of the edges: sideways the border is between 5.6 and 5.7,
    // ahead between 8.7 and 9, behind between -19.3 and -19.6.
    for (const auto& [point, seen] : {std::pair{engine::Vec3{5.6f, 0, 8.7f}, true},
                                      {{-5.6f, 0, -19.3f}, true},
                                      {{5.7f, 0, 0}, false},
                                      {{-5.7f, 0, 0}, false},
                                      {{0, 0, 9}, false},
                                      {{0, 0, -19.6f}, false}}) {
        EXPECT_EQ(camera.InCamera(point), seen) << testing::PrintToString(point);
    }

    Raise(EventConfig::EVENT_CAMERA_RED);
    Step();
    const engine::Color tint = camera.screenMaterial()->GetColor("_ColorRGB");
    EXPECT_EQ(tint.r, 1);
    EXPECT_NEAR(tint.g, 0.8f, 0.02f);
    RunFor(0.5f);
    EXPECT_EQ(camera.screenMaterial(), nullptr);

    // A second hit restarts the flash.
    Raise(EventConfig::EVENT_CAMERA_RED);
    RunFor(0.2f);
    Raise(EventConfig::EVENT_CAMERA_RED);
    Step();
    // The material is null when no flash is running, so the test must stop here before the next
    // line reads from it.
    ASSERT_TRUE(camera.screenMaterial());
    EXPECT_NEAR(camera.screenMaterial()->GetColor("_ColorRGB").g, 0.8f, 0.02f);
}

TEST_F(Flow, OnlyAVictoryInTheHighestThemeUnlocksTheNext) {
    WriteSection(0, "[]");
    WriteYaml("Prefabs/Map/Theme2/Level0", "use: Prefabs/Map/Kit/Section");
    struct Case {
        int played, nextNeeds, highest;
        bool dead;
        int highestAfter, chosenAfter;
    };
    // In the first case theme 1 is won, is the highest so far and satisfies the PreThemeNum of
    // theme 2. The others change one thing: the hero is dead, theme 2 asks for 2, theme 1 is
    // replayed with the highest already at 2, or theme 2 is won with no third theme in the table.
    for (const Case& each : {Case{1, 1, 1, false, 2, 2},
                             {1, 1, 1, true, 1, 1},
                             {1, 2, 1, false, 1, 1},
                             {1, 1, 2, false, 2, 1},
                             {2, 1, 2, false, 2, 2}}) {
        WriteTable("Z_Map_mapData",
                   fmt::format("ID\tThemeId\tPreThemeNum\tBossId\tLevelNum\tLevelType\t"
                               "LevelPrefabId\tMonster\n"
                               "1\t1\t0\t101\t1\t1\t0,0\t11,1,1,0\n"
                               "2\t2\t{}\t101\t1\t1\t0,0\t11,1,1,0",
                               each.nextNeeds));
        Restart();
        StartRun(each.played);
        GameCtrl::SetCurrentMaxTheme(each.highest);
        RoleManager::PlayerRoleInfo()->AddGold(30);
        // The outcome hangs on the hero's health, since the End state is raised by hand for
        // victory and defeat alike.
        if (each.dead) HeroAttributes().Hp = 0;
        RaiseGameState(GameState::End);

        const engine::Node* flash = engine::FindNode("quanping");
        ASSERT_TRUE(flash);
        EXPECT_THAT(flash->position(), IsNear({-5.37f, 3.49f, 0}));
        EXPECT_EQ(PlayerData::GetString("FailTimes", ""), "0");
        EXPECT_EQ(GameCtrl::currentMaxTheme(), each.highestAfter);
        EXPECT_EQ(GameCtrl::CurrentTheme(), each.chosenAfter);
        EXPECT_EQ(GameCtrl::Instance().getGold, 30);
        EXPECT_TRUE(IsOpen(UITYPE::ReportView));
        EXPECT_FALSE(IsOpen(UITYPE::BattleView));
        EXPECT_FALSE(MusicPlays());
    }
}

TEST_F(Flow, TheMenuOpensAloneAfterTheLoadingAndAfterADefeat) {
    const auto openViews = [] {
        std::vector<std::string> names;
        for (const auto& [name, view] : UIManager::Instance().allOpenUI) {
            if (view) names.push_back(name);
        }
        return names;
    };
    Boot();
    EXPECT_THAT(openViews(), ElementsAre("MainView"));
    StartEmptyRun();
    HeroAttributes().Hp = 0;
    ASSERT_TRUE(RunUntil([] { return IsOpen(UITYPE::ReportView); }));
    GoHome();
    EXPECT_THAT(openViews(), ElementsAre("MainView"));
}

TEST_F(Flow, AReviveRestartsTheRigExceptInABossFight) {
    StartEmptyRun();
    for (const bool bossFight : {false, true}) {
        // Set by hand in place of a boss marker. The first revive has set the rig going again, so
        // in the second pass its stop is once more the work of the death, and this flag is what
        // keeps it stopped.
        MapManager::Instance().IsBossMonster = bossFight;
        HeroAttributes().Hp = 0;
        Step();
        EXPECT_TRUE(Rig().IsStop());
        EXPECT_FALSE(MusicPlays());

        RaiseGameState(GameState::ReviveGame);
        EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game);
        EXPECT_FALSE(Hero().GetIsDead());
        EXPECT_EQ(Rig().IsStop(), bossFight);
        EXPECT_TRUE(MusicPlays());
    }
}

TEST_F(Flow, TheStrengthTimerGivesAPointAMinuteUpToTheMaximum) {
    Boot();
    GameCtrl::SetStrengthValue(18);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        // Each call counts as 40 seconds. The first gives nothing; 80 gives a point and leaves 20;
        // 20 + 40 = 60 gives the next, which shows that the remainder is carried over. At 20
        // points the value stops rising.
        engine::Time().delta = 40;
        GameCtrl::Instance().StrengthCountDown();
        values.push_back(GameCtrl::StrengthValue());
    }
    EXPECT_THAT(values, ElementsAre(18, 19, 20, 20, 20));
}

TEST_F(Flow, TheBestScoreOnlyRisesUnlessItIsSet) {
    GameManager& run = GameManager::Instance();
    for (const double score : {12.5, 3.0}) {
        run.Score = score;
        run.CheckMaxScore();
    }
    // With true, the zero leaves the best score as it is; with false, it replaces it even though
    // it is lower. The gold call in between shows that another currency does not touch the score.
    run.DoConsume(CurrencyType::Score, 0, true);
    run.DoConsume(CurrencyType::Gold, 50, false);
    EXPECT_EQ(run.MaxScore(), 12.5);
    run.DoConsume(CurrencyType::Score, 0, false);
    EXPECT_EQ(run.MaxScore(), 0);
}

TEST_F(Flow, TheInterstitialCooldownRestartsOnlyOnceItHasRunOut) {
    auto& ads = ShowInterstitialAdManager::Instance();
    EXPECT_FALSE(ads.IsAdEnable());
    ads._isAdEnable = true;
    ads._adTimeInterval = 3;
    ads.ShowAdAndReset();
    RunFor(1);
    // This call falls into the cooldown, with about 3 - 1 = 2 seconds left. A restart would put
    // the rest back to 3; it stays near 2, and another 2.1 seconds run it out.
    ads.ShowAdAndReset();
    EXPECT_NEAR(ads._curTime, 2, 0.05f);
    RunFor(2.1f);
    EXPECT_TRUE(ads.IsAdEnable());
}

}  // namespace
}  // namespace game
