// Every shipped template, tree and animator controller is sound, and every path and id that a table
// names is there.

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/animation/controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/support/text.h"
#include "foundation/app/constants.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/local_model_manager.h"
#include "support/run_test.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The helpers read the baked YAML as plain text, apart from the engine's loader, so they can tell
// what a file is even when it does not load by itself.
class ShippedAssets : public RunTest {
protected:
    /// Every YAML file of the baked content whose path starts with `folder`, without ".yaml".
    static std::vector<std::string> Files(std::string_view folder) {
        // The results look like "Prefabs/Player/JiuBaoNan": relative to the content folder, with
        // forward slashes, which is the form that the engine's loaders take.
        std::vector<std::string> paths;
        const fs::path root(ShippedContent());
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
        }
        // A directory is walked in no fixed order, and sorting makes each run visit the files
        // alike.
        std::ranges::sort(paths);
        return paths;
    }

    /// A file that builds nodes, rather than one that only gives values for others to use.
    static bool IsTemplate(const std::string& path) {
        // Only keys at the very start of a line count, so an indented "children:" deeper in a file
        // does not make it a template. A file that cannot be opened gives no lines and counts as
        // none.
        std::ifstream file(fs::path(ShippedContent()) / (path + ".yaml"));
        for (std::string line; std::getline(file, line);) {
            for (std::string_view key : {"use:", "components:", "children:"}) {
                if (line.starts_with(key)) return true;
            }
        }
        return false;
    }

    /// Every path that some YAML file names after "use:".
    static std::set<std::string> UsedPaths() {
        std::set<std::string> used;
        for (const auto& entry : fs::recursive_directory_iterator(ShippedContent())) {
            if (entry.path().extension() != ".yaml") continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                // One line may hold several uses in flow style, so the search goes on after each
                // match.
                for (auto at = line.find("use: "); at != std::string::npos;
                     at = line.find("use: ", at + 1)) {
                    // 5 is the length of "use: ". In "{use: Prefabs/Map/Kit/Spawn, position: ..."
                    // the path ends at the comma. With no closing character the count is larger
                    // than the line, and substr takes the rest of it.
                    const auto start = at + 5;
                    used.insert(line.substr(start, line.find_first_of(",}] ", start) - start));
                }
            }
        }
        return used;
    }

    /// Fails for a sprite that is missing, which `GetSpriteByName` logs.
    void ExpectIcon(const std::string& path) {
        // The loaded sprite is not looked at, because the log is what tells a missing one. Errors
        // are taken here, so the failure is reported with its own path.
        ResourceManager::GetSpriteByName(path, path);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
    }
};

TEST_F(ShippedAssets, EveryTemplateComesAliveAndEveryTreeAndControllerLoads) {
    Boot();
    // Gathered once before the loop, as it reads the whole content folder.
    const std::set<std::string> users = UsedPaths();
    int templates = 0;
    for (const char* folder : {"AttackRang", "Game", "Models", "Prefabs", "Ui_png"}) {
        for (const std::string& path : Files(folder)) {
            if (!IsTemplate(path)) continue;
            SCOPED_TRACE(path);
            const engine::Template* source = engine::LoadTemplate(path);
            // A template may fail to load alone only if each error is about a value left open and
            // some other file uses it. Taking the errors here also keeps them out of the next
            // template's check.
            if (!source) {
                // A base that leaves values to the templates that use it.
                for (const std::string& error : TakeErrors()) {
                    EXPECT_THAT(error, testing::HasSubstr("has no value"));
                }
                EXPECT_TRUE(users.contains(path)) << "a base that nothing uses";
                continue;
            }
            // Everything the template builds hangs below this node, so destroying it clears the
            // scene for the next one.
            engine::Node& holder = engine::NewNode("Holder");
            holder.SetPosition({0, 0, 100});  // Out of the run's way.
            engine::Instantiate(source, &holder);
            // One frame lets the new components run, and the one after the destruction lets them
            // finish, so errors from both ends of their life reach the check.
            Step();
            engine::DestroyNow(&holder);
            Step();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            ++templates;
        }
    }
    // Keeps the test from passing on nothing, for instance when a folder has moved or IsTemplate
    // no longer recognizes the files.
    EXPECT_GT(templates, 400);
    // Trees and controllers are only loaded, not run.
    for (const std::string& path : Files("Trees")) {
        EXPECT_TRUE(engine::Load<engine::TreeAsset>(path)) << path;
    }
    for (const std::string& path : Files("Controller")) {
        EXPECT_TRUE(engine::Load<engine::AnimatorController>(path)) << path;
    }
}

TEST_F(ShippedAssets, EveryPathAndIdThatATableNamesIsThere) {
    Boot();
    LocalModelManager& tables = Tables();
    // These lookups turn a table's null for an unknown id into false, so that a check can read
    // "empty or present" for a cell that may be left blank.
    const auto role = [&](const std::string& id) {
        return tables.GetRole_RoleDataModelInstance().GetElementById(id) != nullptr;
    };
    const auto skill = [&](const std::string& id) {
        return tables.GetSkill_SkillDataModelInstance().GetElementById(id) != nullptr;
    };
    const auto weapon = [&](const std::string& id) {
        return tables.GetWeapon_WeaponDataModelInstance().GetElementById(id) != nullptr;
    };
    const auto config = [&](int id) {
        return tables.GetEquipment_EquipConfigModelInstance().GetElementById(id) != nullptr;
    };
    // Loads the template without building any nodes from it.
    const auto templateAt = [](const std::string& path) {
        return engine::LoadTemplate(path) != nullptr;
    };

    // A role must have a prefab and attributes, while its tree, weapon and first skills may be
    // blank.
    for (const Role_RoleData& row : tables.GetRole_RoleDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("role " + row.ID);
        EXPECT_TRUE(templateAt(row.PrefabPath)) << row.PrefabPath;
        EXPECT_TRUE(row.BehaviorPath.empty() || engine::Load<engine::TreeAsset>(row.BehaviorPath))
            << row.BehaviorPath;
        EXPECT_TRUE(row.WeaponId.empty() || weapon(row.WeaponId)) << row.WeaponId;
        EXPECT_TRUE(
            tables.GetAttribute_AttributeDataModelInstance().GetElementById(row.AttributeId))
            << row.AttributeId;
        // A blank cell or a stray comma can give an empty piece, which names no skill and is let
        // through.
        for (const std::string& id : engine::Split(row.InitSkillIds, ',')) {
            EXPECT_TRUE(id.empty() || skill(id)) << id;
        }
    }
    for (const Weapon_WeaponData& row :
         tables.GetWeapon_WeaponDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("weapon " + row.ID);
        EXPECT_TRUE(row.PrefabPath.empty() || templateAt(row.PrefabPath)) << row.PrefabPath;
        // Unlike the weapon's own prefab and its effects, the bullet may not be blank.
        EXPECT_TRUE(templateAt(row.BulletPath)) << row.BulletPath;
        EXPECT_TRUE(row.EffectFire.empty() || templateAt(AssetManager::Effect + row.EffectFire));
        EXPECT_TRUE(row.EffectAudio.empty() ||
                    engine::Load<engine::AudioClip>("Sounds/" + row.EffectAudio))
            << row.EffectAudio;
    }
    // The figure of the equipment page, which wears every part.
    const engine::Template* figure = engine::LoadTemplate("Prefabs/NewUI/Equipment/FigureCamera");
    for (const auto& row : tables.GetEquipment_EquipBasicModelInstance().GetAllElements()) {
        SCOPED_TRACE(fmt::format("equipment {}", row.ID));
        // The same icon name has to exist twice: as a sprite for the UI and, on the next line,
        // under the equipment folder.
        ExpectIcon(AssetManager::DIR_PNG + row.icon);
        EXPECT_TRUE(engine::Load<engine::Sprite>(AssetManager::DIR_EQUIP + row.icon)) << row.icon;
        EXPECT_TRUE(templateAt(AssetManager::Effect + row.PrefablName)) << row.PrefablName;
        EXPECT_TRUE(row.ControllerName.empty() ||
                    engine::Load<engine::AnimatorController>("Controller/" + row.ControllerName))
            << row.ControllerName;
        EXPECT_TRUE(row.WeaponId.empty() || weapon(row.WeaponId)) << row.WeaponId;
        // The figure is dereferenced below, so without it the test stops here instead of crashing.
        ASSERT_TRUE(figure);
        // A cell may list several parts divided by semicolons, and each must be a node at some
        // depth of the figure.
        for (const std::string& part : engine::Split(row.modelName, ';')) {
            EXPECT_TRUE(part.empty() || figure->FindDeep(part)) << part;
        }
    }
    // The skills that the reels offer show their icons; monsters' skills have none.
    std::set<std::string> offered;
    // A cell holds sets divided by "|", and each set holds groups whose first entry is the skill's
    // id. This pass has to come before the skills are checked, since it decides which of them need
    // an icon.
    for (const auto& row : tables.GetZ_Map_mapDataModelInstance().GetAllElements()) {
        for (const std::string& set : engine::Split(row.ChooseSkill, '|')) {
            for (const auto& group : MyUtils::SpliteSemicoloComma2(set))
                offered.insert(group.at(0));
        }
    }
    // An empty set would skip every icon check below without a sign.
    EXPECT_FALSE(offered.empty());
    for (const auto& row : tables.GetSkill_SkillDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("skill " + row.ID);
        if (offered.contains(row.ID)) ExpectIcon(AssetManager::DIR_PNG + row.Icon);
        // Behaviors are checked for all skills, offered or not.
        for (const std::string& id : engine::Split(row.SkillBehaviorIds, ',')) {
            EXPECT_TRUE(id.empty() ||
                        tables.GetSkillBehavior_SkillBehaviorDataModelInstance().GetElementById(id))
                << id;
        }
    }
    // Several assets are found by names built from a row's numbers. BossId 101 needs an icon
    // ending in "Boss_Icon_101", and ThemeId 1 needs one ending in "_0091_xuanguan 1", with the
    // space, and the template Stage1.
    for (const auto& row : tables.GetZ_Map_mapDataModelInstance().GetAllElements()) {
        SCOPED_TRACE(fmt::format("map row {}", row.ID));
        EXPECT_TRUE(role(std::to_string(row.BossId)));
        ExpectIcon(fmt::format("{}Boss_Icon_{}", AssetManager::DIR_PNG, row.BossId));
        ExpectIcon(fmt::format("{}_0091_xuanguan {}", AssetManager::DIR_PNG, row.ThemeId));
        EXPECT_TRUE(templateAt(
            fmt::format("{}UIPanel/MainUI/Stage/Stage{}", AssetManager::UI, row.ThemeId)));
    }
    // These icons are built from a number too, but no table row lists them, so the range is
    // written out here.
    for (int quality = 1; quality <= 4; ++quality) {
        ExpectIcon(fmt::format("{}bg_quality_{}", AssetManager::DIR_PNG, quality));
    }

    // Equipment prizes of every kind name configs.
    constexpr int kEquipmentReward = 2;
    for (const auto& row : tables.GetResult_Reward_DataModelInstance().GetAllElements()) {
        // NumOrEquipId is looked up as a config only when the type says equipment; for the other
        // types it is not an id to check.
        EXPECT_TRUE(row.RewardType != kEquipmentReward || config(row.NumOrEquipId)) << row.ID;
    }
    for (const auto& row : tables.GetResult_Card_DataModelInstance().GetAllElements()) {
        // The three columns have the same format, and pointers let one loop read them without
        // copying.
        for (const std::string* cell : {&row.RewardItem1, &row.RewardItem2, &row.RewardItem3}) {
            for (const auto& prize : MyUtils::SpliteSemicoloComma2(*cell)) {
                // Stops before the indexing below could go past the end of a short prize.
                ASSERT_EQ(prize.size(), 3u) << *cell;
                // The second field is the kind and the third the id, so "1,2,5" asks for equipment
                // 5. The id goes to the basic table here, while the rewards above go through a
                // config.
                EXPECT_TRUE(std::stoi(prize[1]) != kEquipmentReward ||
                            tables.GetEquipment_EquipBasicModelInstance().GetElementById(
                                std::stoi(prize[2])))
                    << *cell;
            }
        }
    }
    // Closes the chain from a reward through its config to the basic row, whose icon, effect and
    // parts were checked above.
    for (const auto& row : tables.GetEquipment_EquipConfigModelInstance().GetAllElements()) {
        EXPECT_TRUE(tables.GetEquipment_EquipBasicModelInstance().GetElementById(row.basicID))
            << row.ID;
    }
}

}  // namespace
}  // namespace game
