#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_test.h"

namespace game {
class OrdinaryMonster;
class Player;
class RoleAttributes;
}  // namespace game

/// A test in the real scene "Game". Write any tables of your own first, then boot or start a run.
class RunTest : public GameTest {
protected:
    /// The theme and the boss of the levels that `WriteLevels` writes.
    static constexpr int kTestTheme = 1;
    static constexpr int kTestBoss = 101;

    /// Loads the scene, unless it is loaded, and waits for the main menu.
    void Boot();
    /// Boots, and starts a run as the boss list does. No frame of the run has passed yet.
    void StartRun(int theme = 1, int boss = 101);
    /// Starts a run on bare ground, with the camera standing still. The hero is at (0, 0, -14), and
    /// the screen shows x -5.6..5.6, z -19.4..8.8.
    void StartEmptyRun();
    /// Leaves a run as the report's home button does.
    void GoHome();

    /// Replaces the map table with levels of `kTestTheme`, one for each `LevelPrefabId` cell. Each
    /// has 50 gold and one healing to drop. Section 0 is bare ground.
    void WriteLevels(const std::vector<std::string>& sectionIds) const;
    /// Writes a section of `kTestTheme`; `children` is a YAML list.
    void WriteSection(int id, std::string_view children) const;

    /// Spawns a monster that has finished walking in, and so runs its tree. Throws if it cannot.
    game::OrdinaryMonster& SpawnMonster(const std::string& roleId, engine::Vec3 position);
    /// Instantiates a shipped template. Throws if it cannot.
    static engine::Node& Place(std::string_view path, engine::Vec3 position);

    static game::Player& Hero();
    /// Those of the run, not of the persistent record.
    static game::RoleAttributes& HeroAttributes();
    /// The pixel at which a point of the world shows.
    static engine::Vec2 ScreenPoint(engine::Vec3 position);
};
