// The rules that the shipped levels and reward tables must keep for the game to be playable.

#include <set>

#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/support/text.h"
#include "foundation/app/constants.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/tables/local_model_manager.h"
#include "monsters/entity/enemy_spawn.h"
#include "support/game_test.h"
#include "world/equipment/equip_info.h"
#include "world/map/level_data.h"
#include "world/map/spawn_text.h"
#include "world/props/bar.h"

namespace game {
namespace {

using WorldContent = GameTest;

constexpr float kFirstLineZ = 14;  ///< The spawn line's start, within a level's first section.
constexpr float kHalfScreenWidth = 5.625f;

/// What the placed sections of a level hold.
struct Census {
    // Each marker adds one monster per offset of its birth pattern, not one per marker.
    int monsters = 0;
    int bars = 0;
    std::vector<std::string> bosses;
};

// A fatal assertion needs a function that returns void, so the result goes out through census.
// When one fails, only this marker is left uncounted and the caller goes on with the next.
void CountMarker(const EnemySpawn& marker, bool inFirstSection, Census& census) {
    SCOPED_TRACE(marker.node().Path() + ' ' + marker.roleInfo);
    const auto record = ParseSpawnRecord(marker.roleInfo);
    ASSERT_TRUE(record);
    EXPECT_TRUE(Tables().GetRole_RoleDataModelInstance().GetElementById(record->roleId));
    const auto* pattern = Tables().GetZ_Map_BirthPatternModelInstance().GetElementById(
        std::to_string(record->patternId));
    // An absent pattern row becomes nullopt here, so it fails at the same assertion as positions
    // that cannot be parsed.
    const auto offsets = pattern ? ParseBirthPattern(pattern->pos) : std::nullopt;
    ASSERT_TRUE(offsets);

    // In the first section a marker at z 14 passes and one at 13.9 fails; later sections may have
    // theirs at any z.
    EXPECT_FALSE(inFirstSection && marker.node().position().z < kFirstLineZ) << "starts on screen";
    for (const engine::Vec3& offset : *offsets) {
        // The end point plus the offset is measured, not the marker's own place. An end point at x
        // 4 with offset 1.5 gives 5.5 and passes; with offset 2 it gives 6 and fails.
        EXPECT_LT(std::abs((marker.endPoint->position() + offset).x), kHalfScreenWidth);
    }
    census.monsters += static_cast<int>(offsets->size());
    if (marker.enemyTpye == EnemyType::Boss) census.bosses.push_back(record->roleId);
}

// Records a failure but still returns null when the template cannot be loaded, so callers must
// test the result before they use it.
const engine::Template* Section(const LevelData& level, int id) {
    const auto path = fmt::format("{}{}/Level{}", AssetManager::MapPrefab, level._themeId, id);
    const engine::Template* section = engine::LoadTemplate(path);
    EXPECT_TRUE(section) << path;
    return section;
}

Census CensusOf(const LevelData& level) {
    Census census;
    bool first = true;
    for (const int id : level._levelPrefabIdList) {
        const engine::Template* section = Section(level, id);
        if (!section) continue;
        for (const auto* marker : section->GetAllInChildren<EnemySpawn>()) {
            CountMarker(*marker, first, census);
        }
        census.bars += static_cast<int>(section->GetAllInChildren<JiubaoShopUI>().size());
        // Cleared only after a section that loaded, so if the first id fails to load, the next
        // section is held to the first section's rule.
        first = false;
    }
    // The end section only has to load; its content is not counted.
    Section(level, level._endPrefabId);
    return census;
}

/// The first field of each group.
std::vector<std::string> IdsIn(const std::string& weightedList) {
    std::vector<std::string> ids;
    for (const auto& group : MyUtils::SpliteSemicoloComma2(weightedList)) ids.push_back(group[0]);
    return ids;
}

TEST_F(WorldContent, EveryRunLeadsThroughBarsToItsBoss) {
    const auto& table = Tables().GetZ_Map_mapDataModelInstance();
    MapLevelDataModule tree;
    tree.Init();
    // An empty table would skip the loop and pass without a check.
    ASSERT_FALSE(table.GetAllElements().empty());
    for (const Z_Map_mapData& row : table.GetAllElements()) {
        SCOPED_TRACE(fmt::format("map row {}", row.ID));
        const NoticeData& boss = *tree.getNoticeDataByThemeId(row.ThemeId)->Find(row.BossId);
        const Census census = CensusOf(LevelData(row));
        EXPECT_TRUE(Tables().GetDrop_DropBossModelInstance().GetElementById(row.BossId));
        // Monster holds one part per monster, separated by '|', so a row of three parts needs
        // patterns that add up to three.
        EXPECT_EQ(std::ssize(engine::Split(row.Monster, '|')), census.monsters);

        // Drop budgets come from the row whose id is the level's number.
        const Z_Map_mapData* budgets = table.GetElementById(row.LevelNum);
        EXPECT_TRUE(budgets && budgets->LevelNum == row.LevelNum);

        // No next number means the boss's last level. Its number must equal the length of
        // levelNumArr, so with three entries the last level has to be 3.
        if (!boss.levelDic.Contains(row.LevelNum + 1)) {
            EXPECT_THAT(census.bosses, testing::ElementsAre(std::to_string(row.BossId)));
            EXPECT_EQ(row.LevelNum, std::ssize(boss.levelNumArr));
            EXPECT_EQ(census.bars, 0);
            continue;
        }
        EXPECT_THAT(census.bosses, testing::IsEmpty());
        EXPECT_EQ(census.bars, 1);
        // A '|' separates the sets, and each set is a weighted list of its own whose ids must be
        // known skills.
        for (const std::string& set : engine::Split(row.ChooseSkill, '|')) {
            for (const std::string& id : IdsIn(set)) {
                EXPECT_TRUE(Tables().GetSkill_SkillDataModelInstance().GetElementById(id)) << id;
            }
        }
    }
}

TEST_F(WorldContent, SectionsShareTheirLevelsLightAndLeaveTrianglesForTheFight) {
    constexpr int kMostSectionTriangles = 12'000;  // The screen shows 28 of a section's 40 units.
    for (const Z_Map_mapData& row : Tables().GetZ_Map_mapDataModelInstance().GetAllElements()) {
        const LevelData level(row);
        // Declared per row, so two levels may differ in sky, but a second colour within one level
        // makes the size 2.
        std::set<std::array<std::uint8_t, 4>> skies;
        for (const int id : level._levelPrefabIdList) {
            SCOPED_TRACE(fmt::format("map row {}, section {}", row.ID, id));
            const engine::Template* section = Section(level, id);
            ASSERT_TRUE(section);
            const auto lights = section->GetAllInChildren<engine::Light>();
            ASSERT_EQ(lights.size(), 1u);
            skies.insert(lights[0]->sky.bytes());
            EXPECT_EQ(skies.size(), 1u) << "the light would jump when it is placed";

            int triangles = 0;
            for (const auto* solid : section->GetAllInChildren<engine::MeshRenderer>()) {
                if (solid->mesh) triangles += solid->mesh->triangleCount();
            }
            EXPECT_LE(triangles, kMostSectionTriangles);
        }
    }
}

TEST_F(WorldContent, EveryItemCanBeWonShownAndUpgradedToItsTop) {
    // Gathers the ids that can be won; each config then strikes its own id off, so what is left at
    // the end has no config.
    std::set<std::string> won;
    // The cell is a pointer to member, since the three tables keep their weighted lists in columns
    // of different names.
    const auto collect = [&](const auto& table, auto cell) {
        for (const auto& row : table.GetAllElements()) {
            for (const std::string& id : IdsIn(row.*cell)) won.insert(id);
        }
    };
    collect(Tables().GetShoppingMall_BoxDataModelInstance(),
            &ShoppingMall_BoxData::EquipIdAndWeight);
    collect(Tables().GetDrop_DropBossModelInstance(), &Drop_DropBoss::EquipList);
    collect(Tables().GetDrop_DropEquipmentModelInstance(), &Drop_DropEquipment::equipList);

    for (const auto& config : Tables().GetEquipment_EquipConfigModelInstance().GetAllElements()) {
        SCOPED_TRACE(fmt::format("config {}", config.ID));
        // Here erase returns 0 for an id that none of the three tables offers, which catches an
        // item that cannot be won.
        EXPECT_EQ(won.erase(std::to_string(config.ID)), 1u);
        const EquipInfoVO item(1, config.ID, config.maxLv);
        ASSERT_TRUE(item.IsValid());
        const Equipment_EquipBasic& basic = *item.BasicCfgData;
        EXPECT_TRUE(engine::LoadTemplate(AssetManager::Effect + basic.PrefablName));
        EXPECT_TRUE(engine::Load<engine::Sprite>(AssetManager::DIR_PNG + basic.icon));
        // Compares two truths, so it fails both for a weapon without a weapon row and for another
        // item that has one.
        EXPECT_EQ(
            item.Slot() == EQUIP_TYPE::WEAPON,
            Tables().GetWeapon_WeaponDataModelInstance().GetElementById(basic.WeaponId) != nullptr);
        // The price row of the top level is required as well, although no upgrade starts from
        // there.
        for (int lv = 1; lv <= config.maxLv; ++lv) {
            EXPECT_TRUE(Tables().GetEquipment_EquipUpgradeCostModelInstance().GetElementById(lv));
        }
    }
    EXPECT_THAT(won, testing::IsEmpty()) << "prizes without a config";
}

}  // namespace
}  // namespace game
