/*
 * Takes the real game scene to its menu, into a run and home again, and writes the map data that a
 * run is built from. `StartRun` boots by itself, so tables and levels must be written before it.
 * The spawning helpers step the world until the monster is ready, and turn a failure into an
 * exception so that a test does not go on with a missing object.
 */
#include "support/run_test.h"

#include <stdexcept>

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "combat/records/role_info.h"
#include "engine/graphics/camera.h"
#include "monsters/entity/ordinary_monster.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_ctrl.h"

using namespace game;

void RunTest::Boot() {
    // Looks at the scene's name alone, so a call during a run changes nothing.
    if (engine::SceneName() == "Game") return;
    const auto inMenu = [] {
        // The controller may not exist yet in the first frames, so that is asked before its state.
        return GameCtrl::Existing() && GameCtrl::Existing()->gState == GameState::PrepareGame;
    };
    if (!engine::LoadScene("Game") || !RunUntil(inMenu)) {
        throw std::runtime_error("The game did not reach its menu");
    }
}

void RunTest::StartRun(int theme, int boss) {
    Boot();
    UIManager::Instance().CloseAllUI();
    // Theme and boss are set before the state is raised, so whatever reacts to the new state finds
    // them in place.
    GameCtrl::SetCurrentTheme(theme);
    GameCtrl::curBoosId() = boss;
    RaiseGameState(GameState::Game);
    // The finger that picked the boss is up again, or the first frame would fire a volley.
    Hero().MoveEnd();
}

void RunTest::StartEmptyRun() {
    WriteLevels({"0,0", "0,0", "0,0"});
    StartRun(kTestTheme, kTestBoss);
    // No frame has passed since the run began, so the camera has not moved yet.
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
}

void RunTest::GoHome() {
    UIManager::Instance().CloseUI(UITYPE::ReportView);
    GameCtrl::Instance().ClearGame();
    RaiseGameState(GameState::PrepareGame);
}

void RunTest::WriteLevels(const std::vector<std::string>& sectionIds) const {
    // Section 0 is written every time, so cells can refer to it without further setup.
    WriteSection(0, "[]");
    std::string table =
        "ID\tLevelNum\tThemeId\tBossId\tLevelPrefabId\tLevelType\tMonster\tDropWalletNum\t"
        "DropBloodNum\tMonsterAttackRatio\tMonsterBloodRatio\tChooseSkill\n";
    int level = 0;
    for (const std::string& cell : sectionIds) {
        // The level is raised before use, so IDs start at 1. The second cell "0,0" gives a row
        // that begins 2, 2, 1, 101, 0,0.
        table += fmt::format("{0}\t{0}\t{1}\t{2}\t{3}\t1\t11,1,1,0\t50\t1\t1\t1\t1,10;2,10;6,10\n",
                             ++level, kTestTheme, kTestBoss, cell);
    }
    WriteTable("Z_Map_mapData", table);
}

void RunTest::WriteSection(int id, std::string_view children) const {
    // The children go on one indented line below their key, so a list in flow style fits as it is.
    WriteYaml(fmt::format("Prefabs/Map/Theme{}/Level{}", kTestTheme, id),
              fmt::format("use: Prefabs/Map/Kit/Section\nchildren:\n  {}", children));
}

OrdinaryMonster& RunTest::SpawnMonster(const std::string& roleId, engine::Vec3 position) {
    auto& roster = SpriteManager::Instance();
    const int before = roster.GetEnemyNum();
    roster.EnemyGotoWar(nullptr, position, roleId, position - engine::kForward * 0.1f, 0, false);
    const auto arrived = [&] {
        // The count is checked first: until it grows, the last entry is another monster or the
        // list is empty.
        return roster.GetEnemyNum() > before && !roster.EnemyList.back()->IsBorn;
    };
    if (!RunUntil(arrived)) throw std::runtime_error("The monster " + roleId + " did not arrive");
    // A reference cast throws if the role made another class of enemy.
    return dynamic_cast<OrdinaryMonster&>(*roster.EnemyList.back());
}

engine::Node& RunTest::Place(std::string_view path, engine::Vec3 position) {
    // `Ref` is what makes a failed instantiation throw here.
    return *engine::Ref<engine::Node>(
        engine::Instantiate(engine::LoadTemplate(path), position, {}));
}

Player& RunTest::Hero() { return *engine::Ref<Player>(Player::Instance()); }

RoleAttributes& RunTest::HeroAttributes() { return *Hero().RoleInfo->RoleAttributes; }

engine::Vec2 RunTest::ScreenPoint(engine::Vec3 position) {
    return engine::Vec2(engine::Camera::Main()->WorldToScreen(position));
}
