/*
 * Checks how the map is laid from its tables and how it releases monsters, both through markers in
 * the sections and through the wave dispatcher. StartStill writes the release patterns, starts a
 * run and holds the rig still; Travel then moves it by an exact distance and lets a frame react,
 * and NextLevel carries the run into the following level. Levels and sections are written before
 * the start, because the run lays its map from them.
 */
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "foundation/data/data_manager.h"
#include "support/event_log.h"
#include "support/run_test.h"
#include "world/camera/camera_follow.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"
#include "world/props/bar.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Map : public RunTest {
protected:
    /// Each section in place, as "name@z".
    static std::vector<std::string> Sections() {
        std::vector<std::string> shown;
        for (const auto& section : MapCtrl::Instance().prefabList) {
            if (section)
                shown.push_back(fmt::format("{}@{}", section->name, section->position().z));
        }
        return shown;
    }
    static std::string Marker(std::string_view who, float z, std::string_view kit = "Spawn",
                              bool gatling = false) {
        // The last two fields of `who` are the pattern and the delay in seconds. The trailing
        // comma lets markers be joined into the list that StartWith puts in brackets.
        return fmt::format(
            "{{use: Prefabs/Map/Kit/{}, position: [0, 0, {}], params: {{who: \"{}\", gatling: "
            "{}}}}},",
            kit, z, who, gatling);
    }
    static int Monsters() { return SpriteManager::Instance().GetEnemyNum(); }

    /// Starts a run whose rig moves only through `Travel`. The line is at z 14 of the first
    /// section.
    void StartStill() {
        // Pattern 1 has one place and pattern 3 has three, so they release one and three monsters.
        // Pattern 2 is absent and pattern 4 holds an x, which the test of faulty markers relies
        // on.
        WriteTable("Z_Map_BirthPattern", "ID\tpos\n1\t0,0\n3\t-2,0;0,1;2,0\n4\t1,x");
        StartRun(kTestTheme, kTestBoss);
        CameraFollow::MainRig()->Get<CameraFollow>()->MapSpeed = 0;
    }
    void StartWith(const std::string& markers) {
        // The last number of a row is its end section, outside the sequence. The zeros after the 1
        // matter: a sequence repeats until three sections lie there, so a lone 1 would lay the
        // same markers three times.
        WriteLevels({"1,0,0,0", "0,0"});
        WriteSection(1, '[' + markers + ']');
        StartStill();
    }
    void Travel(float distance) {
        CameraFollow::MainRig()->Move(engine::kForward * distance);
        Step();
    }
    static void NextLevel() {
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_CAMERA_RESET);
        MapCtrl::Instance().KindsReset();
        MapManager::Instance().Reset();
    }
};

TEST_F(Map, RowsBecomeThemesBossesAndLevels) {
    WriteTable("Z_Map_mapData",
               "ID\tThemeId\tThemeName\tBossId\tLevelNum\tLevelType\tLevelPrefabId\n"
               "1\t2\tFirst\t3\t1\t1\t4,5,6,9\n"
               "2\t2\tLater\t3\t2\t2;7\t9\n"
               "3\t2\tLater\t3\t2\t1\t1,1\n"
               "4\t1\tOther\t5\t1\t3\t1,1\n"
               "5\t2\tLater\t4\t1\t1\t1,1");
    MapLevelDataModule tree;
    tree.Init();
    // The level lookup takes just a level number and finds theme and boss through these two
    // settings, so they must come first.
    GameCtrl::SetCurrentTheme(2);
    GameCtrl::curBoosId() = 3;

    EXPECT_THAT(tree.themeDic, SizeIs(2));
    EXPECT_EQ(tree.themeDic.Find(2)->themename, "First");
    EXPECT_THAT(*tree.getNoticeDataByThemeId(2), SizeIs(2));
    EXPECT_EQ(tree.GetMaxLevelNum(), 3);
    const LevelData& first = *tree.getLevelDataByThemeAndLevelId(1);
    EXPECT_EQ(first._levelType, LevelType::OrdinaryLevel);
    EXPECT_THAT(first._levelPrefabIdList, ElementsAre(4, 5, 6));
    EXPECT_EQ(first._endPrefabId, 9);
    // Rows 2 and 3 both describe level 2 of theme 2 and boss 3; the earlier one answers.
    const LevelData& second = *tree.getLevelDataByThemeAndLevelId(2);
    EXPECT_EQ(second._levelType, LevelType::BossLevel);
    EXPECT_EQ(second._bossLevelId, 7);

    EXPECT_EQ(tree.getLevelDataByThemeAndLevelId(3), nullptr);
    EXPECT_EQ(tree.getNoticeDataByThemeId(8), nullptr);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(Map, SectionsRepeatAheadOfTheRigAndStartAfreshInEachLevel) {
    WriteLevels({"1,2,0", "2,0"});
    WriteSection(1, "[{name: Particle (1)}, {name: Particle (2)}]");
    WriteSection(2, "[]");
    StartStill();
    // Sections lie 40 apart from -4 on. The row 1,2,0 gives 1, 2 and 1 again, while its final 0
    // does not appear.
    const std::vector<std::string> start{"Level1@-4", "Level2@36", "Level1@76"};
    EXPECT_FALSE(MapCtrl::Instance().prefabList[0]->Find("Particle (1)")->activeSelf());
    EXPECT_FALSE(MapCtrl::Instance().prefabList[0]->Find("Particle (2)")->activeSelf());

    Travel(39.75f);
    EXPECT_EQ(Sections(), start);
    Travel(0.25f);
    EXPECT_THAT(Sections(), ElementsAre("Level2@36", "Level1@76", "Level2@116"));
    EXPECT_EQ(MapCtrl::Instance().mapObj->childCount(), 3);

    NextLevel();
    EXPECT_THAT(Sections(), ElementsAre("Level2@-4", "Level2@36", "Level2@76"));
    EXPECT_TRUE(MapCtrl::Instance().IsLastLevelNum());

    GoHome();
    EXPECT_THAT(Sections(), IsEmpty());
    StartStill();
    EXPECT_EQ(Sections(), start);
    EXPECT_EQ(MapManager::Instance().MapLevelId, 1);
}

TEST_F(Map, AMissingSectionOrLevelIsLoggedAndSkipped) {
    WriteLevels({"0,404,0"});
    StartStill();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level404")));
    Travel(40);
    Travel(40);
    // A missing section leaves its place empty. After two lengths the places are 76, 116 and 156,
    // and 116 falls to section 404 again, which is not logged a second time, as the last error
    // list shows.
    EXPECT_THAT(Sections(), ElementsAre("Level0@76", "Level0@156"));

    NextLevel();
    Travel(40);
    EXPECT_THAT(Sections(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no level 2"), "地图id没有配置2"));
}

TEST_F(Map, ALevelTakesItsStrengthNightAndKillCountFromItsRow) {
    WriteSection(0, "[]");
    WriteTable("Z_Map_mapData",
               "ID\tThemeId\tBossId\tLevelNum\tLevelType\tLevelPrefabId\tMonster\t"
               "MonsterBloodRatio\tMonsterAttackRatio\tIsNight\n"
               "1\t1\t101\t1\t1\t0,0\t11,1,1,0|11,1,1,0\t2\t3\t1\n"
               "2\t1\t101\t2\t1\t0,0\t11,1,1,0\t-1\t-2\t0");
    StartStill();
    MapManager& level = MapManager::Instance();
    EventLog kills{EventConfig::EVENT_GAME_KILLMONSTER};
    level.AddKillEnemyNum(1);
    EXPECT_THAT(kills.Take(), SizeIs(1));
    struct Seen {
        float blood, attack;
        bool night;
        int killed, total;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&] {
        return Seen{level.MonsterBloodRation, level.MonsterAttackRation, level.IsNightMap(),
                    level.GetKillEnemyNum(), level.GetTotalEnemyNum()};
    };
    EXPECT_EQ(seen(), (Seen{2, 3, true, 1, 2}));
    NextLevel();
    // The ratios -1 and -2 of the second row come out as 0, and the kill from the first level is
    // gone.
    EXPECT_EQ(seen(), (Seen{0, 0, false, 0, 1}));
}

TEST_F(Map, EveryMarkerThatTheLineReachesFiresOnceInThatFrame) {
    StartWith(Marker("11,1,3,0", 16, "Spawn", true) + Marker("11,1,1,0", 16) +
              Marker("11,1,1,0", 19));
    // The line goes from 14 to 15.75, short of the markers at 16. The next 0.25 reaches both in
    // one frame, while the one at 19 stays on the list.
    Travel(1.75f);
    EXPECT_THAT(MapManager::Instance().enemyPointList, SizeIs(3));
    Travel(0.25f);
    EXPECT_THAT(MapManager::Instance().enemyPointList, SizeIs(1));
    Step(5);
    const auto& monsters = SpriteManager::Instance().EnemyList;
    ASSERT_EQ(Monsters(), 4);
    // The section's -4 plus the marker's 16 gives z 12, and the first place of pattern 3 shifts x
    // by -2.
    EXPECT_THAT(monsters[0]->node().position(), IsNear({-2, 0, 12}, 0.5f));
    EXPECT_TRUE(monsters[0]->isDropJiaTeLin);
    EXPECT_FALSE(monsters[3]->isDropJiaTeLin);
}

TEST_F(Map, ABossMarkerStopsTheRigAndFromThenOnMarkersReleaseOneMonster) {
    StartWith(Marker("11,1,3,0", 10, "BossSpawn") + Marker("11,1,3,0", 10));
    EventLog events{EventConfig::EVENT_STOP_CAMERA, EventConfig::EVENT_GAME_BossAppear,
                    EventConfig::EVENT_GAME_SHOWWARNING};
    Step(5);
    EXPECT_THAT(events.Take(),
                ElementsAre("stop_camera", "EVENT_GAME_BossAppear", "EVENT_GAME_SHOWWARNING"));
    // Two markers with the three-place pattern would otherwise give 6 monsters.
    EXPECT_EQ(Monsters(), 2);
    NextLevel();
    EXPECT_FALSE(MapManager::Instance().IsBossMonster);
    EXPECT_EQ(Monsters(), 0);
}

TEST_F(Map, AFaultyMarkerIsSpentAndSparesTheOthers) {
    // The faults in turn: three fields where four are needed, a pattern absent from the table, and
    // a pattern whose place is no number. At 10 the markers lie behind the line at 14, so they are
    // due at once.
    StartWith(Marker("11,1,1", 10) + Marker("11,1,2,0", 10) + Marker("11,1,4,0", 10) +
              Marker("11,1,1,0", 10));
    Step(6);
    EXPECT_THAT(TakeErrors(), ElementsAre("地图id:Spawn的Monster配置格式错误",
                                          HasSubstr("pattern 2"), HasSubstr("pattern 4")));
    EXPECT_EQ(Monsters(), 1);
}

TEST_F(Map, AMarkerWithAFieldThatIsNoNumberIsSpentAndTheOthersWaitForTheNextFrame) {
    StartWith(Marker("11,1,x,0", 10) + Marker("11,1,1,0", 10));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a number")));
    // The failed marker is off the list although its fault ended that frame's work. If it stayed,
    // it would fail again in the next frame and keep holding up the other.
    EXPECT_THAT(MapManager::Instance().enemyPointList, SizeIs(1));
    Step();
    EXPECT_THAT(MapManager::Instance().enemyPointList, IsEmpty());
    Step(5);
    EXPECT_EQ(Monsters(), 1);
}

TEST_F(Map, AMarkersMonsterComesAfterItsDelayButNotAfterItsLevel) {
    StartWith(Marker("11,1,1,1", 10) + Marker("11,1,1,2", 10));
    RunFor(0.9f);
    EXPECT_EQ(Monsters(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Monsters(), 1);
    // At 1.1 seconds the second marker, due at 2, is still waiting. The 1.5 seconds below pass its
    // time, yet nothing comes, since its level is over.
    NextLevel();
    RunFor(1.5f);
    EXPECT_EQ(Monsters(), 0);
}

TEST_F(Map, TheGatlingsScheduleRunsOnAcrossLevelsAndRuns) {
    WriteTable("Z_Map_GatelingLv", "Index\tIntervalLv\n1\t2\n2\t3");
    WriteLevels({"0,0", "0,0", "0,0", "0,0"});
    std::string drops;
    // Three runs of 4, 3 and 3 levels; the game restarts after the first.
    for (const int levels : {4, 3, 3}) {
        StartRun(kTestTheme, kTestBoss);
        for (int level = 1; level <= levels; ++level) {
            if (level > 1) NextLevel();
            // Asking uses the drop up, so a second question in the same level gets no. Counted
            // over all three runs, the drops fall on levels 3, 7 and 10: two levels without, then
            // three, then the table starts over with two.
            drops += MapManager::Instance().CanDropGatlingOnThisMap() ? 'G' : '.';
            EXPECT_FALSE(MapManager::Instance().CanDropGatlingOnThisMap());
        }
        if (levels == 4) {
            Restart();
        } else {
            GoHome();
        }
    }
    EXPECT_EQ(drops, "..G...G..G");
}

TEST_F(Map, TheWaveDispatcherRunsWavesThenTheBarThenTheBoss) {
    WriteSection(0, "[{name: Near, tag: Wall}, {name: Far, children: [{name: Pine, tag: Tree}]}]");
    // The sign | parts waves and a semicolon parts groups within a wave. The semicolon at the end
    // leaves an empty group, the cause of the one logged error. The total of 2 equals the number
    // of waves, although they release 3 + 1 and 1 monsters.
    WriteTable(
        "Z_Map_mapData",
        "ID\tThemeId\tBossId\tLevelNum\tLevelType\tLevelPrefabId\tMonster\tMonsterBloodRatio\n"
        "1\t1\t101\t1\t1\t0,0\t11,1,3,0;11,2,1,0|11,1,1,0;\t1\n"
        "2\t1\t101\t2\t2\t0,0\t11,1,1,0\t1");
    StartStill();
    MapManager& level = MapManager::Instance();
    EXPECT_THAT(TakeErrors(), ElementsAre("地图id:1的Monster配置格式错误"));
    EXPECT_EQ(level.GetTotalEnemyNum(), 2);
    const auto fightWave = [&] {
        level.DispatchTroops();
        Step(3);
        level.DispatchTroops();  // Nothing, while the wave lives.
        const int released = Monsters();
        level.AddKillEnemyNum(released);
        SpriteManager::Instance().RemoveAllEnemy();
        return released;
    };
    EXPECT_EQ(fightWave(), 4);
    EXPECT_EQ(fightWave(), 1);

    level.DispatchTroops();
    RunFor(0.7f);
    const auto& sections = MapCtrl::Instance().prefabList;
    EXPECT_THAT(level.GetJiubaoShopUi()->node().position(), IsNear({0, 0, 16}, 0.1f));
    EXPECT_TRUE(sections[0]->Find("Near")->active());
    // In the second section the things tagged Wall and Tree are hidden once the bar has come, the
    // nested one included; the first section keeps its wall.
    EXPECT_FALSE(sections[1]->Find("Near")->active());
    EXPECT_FALSE(sections[1]->Find("Far/Pine")->active());

    NextLevel();
    EXPECT_FALSE(level.GetJiubaoShopUi()->node().active());
    // The second level is of the boss type: after its single wave the boss takes the place of the
    // bar, and the dispatch after the boss ends the run.
    EXPECT_EQ(fightWave(), 1);
    EXPECT_FALSE(level.IsBossMonster);
    EXPECT_EQ(fightWave(), 1);
    EXPECT_TRUE(level.IsBossMonster);
    level.DispatchTroops();
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::End);
}

}  // namespace
}  // namespace game
