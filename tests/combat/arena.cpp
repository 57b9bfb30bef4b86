/*
 * Stages small fights for the combat tests and looks up what they leave in the world. SetUp writes
 * the tables and then begins a run, which is stepped until the hero stands ready. PlaceMonster and
 * Launch add a monster or a bullet to it, while the finders search the live nodes and sounds by
 * name. Arena's own tables refer to each other by ID: a role names its attributes, weapon and
 * skills, and a skill may name a weapon.
 */
#include "combat/arena.h"

#include <algorithm>

#include "combat/bullets/bullet_factory.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "foundation/app/constants.h"

using namespace engine;
using namespace game;

namespace {

/// Lets a table be written with "|" between its cells, and blanks around them.
std::string Tabbed(std::string text) {
    // Blanks go from inside the cells too, so no cell may need one: "1  | 100" becomes 1, a tab
    // and 100. Line breaks stay, as they separate the rows.
    std::erase(text, ' ');
    std::replace(text.begin(), text.end(), '|', '\t');
    return text;
}

}  // namespace

void ShippedArena::SetUp() {
    RunTest::SetUp();
    // Comes before Begin, so that the run starts with these tables in place.
    WriteTables();
    Begin();
}

void ShippedArena::Begin() {
    StartEmptyRun();
    Hero().MoveEnd();  // A reset leaves it moving, which is good for one volley.
    Step(2);
}

void ShippedArena::RunAgain() {
    // The tables are not written again, so changes that a test made to them carry over into the
    // new run.
    GoHome();
    Begin();
}

void ShippedArena::SteerTo(Vec3 goal) {
    // The first call presses and later ones drag the held pointer, so a test can steer through
    // several goals without letting go.
    const Vec2 point = ScreenPoint(goal - kForward * 0.5f);
    (Pointer().held ? ::MoveTo : Press)(*world, point, 0);
}

BaseAbillityContainer& ShippedArena::PlaceMonster(Vec3 place, const std::string& roleId) {
    // The count before the call is the index of the newcomer: with two enemies there, it is
    // element 2. This relies on newcomers being added at the end and on none leaving during the
    // steps; `at` throws if none came.
    const int before = roster().GetEnemyNum();
    roster().EnemyGotoWar(nullptr, place, roleId, place, 0, false);
    Step(3);
    return *roster().EnemyList.at(before);
}

std::vector<BaseBullet*> ShippedArena::Bullets() { return FindAll<BaseBullet>(); }

int ShippedArena::CountEffects(std::string_view name) {
    // An effect's node is named by its whole path, so callers pass the part after the common
    // prefix, and it must match exactly.
    const std::string path = AssetManager::Effect + std::string(name);
    int count = 0;
    for (const Node* root : Roots()) {
        root->Visit(Among::Active, [&](const Node& each) { count += each.name == path; });
    }
    return count;
}

const Node* ShippedArena::FindEffect(std::string_view name) {
    const std::string path = AssetManager::Effect + std::string(name);
    const Node* found = nullptr;
    for (const Node* root : Roots()) {
        root->Visit(Among::Active, [&](const Node& each) {
            // Visit goes on after a match, so the test on `found` keeps the first one. The result
            // is null if no active node matches.
            if (!found && each.name == path) found = &each;
        });
    }
    return found;
}

bool ShippedArena::IsSounding(std::string_view name) {
    const auto& sources = PlayingSources();
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& source) { return source->clip->name == name; });
}

void Arena::WriteTables() {
    // Row 12 has an empty entry in its skill list. Row 13 names attributes and a weapon that no
    // table holds, and gives one number for WalkYRange instead of a pair.
    WriteTable("Role_RoleData", Tabbed(R"(
ID | Type | AttributeId | InitSkillIds | PrefabPath            | WeaponId | WalkYRange | bornUnattack
1  | 1    | 1           |              |                       | 1        | 0,1        | 1
11 | 2    | 11          |              | Prefabs/Enemy/Monster | 101      | -1,2       | 1
12 | 2    | 11          | hex,,power   | Prefabs/Enemy/Monster | 101      | 0,1        | 0
13 | 2    | missing     |              | Prefabs/Enemy/Monster | missing  | 0.5        | 1
)"));
    // Row 11 ends before Weight, which tries a row with its last cell left out.
    WriteTable("Attribute_AttributeData", Tabbed(R"(
ID | Hp  | MaxHp | Defense | Attack | AttackDistance | MoveSpeed | Weight
1  | 100 | 100   | 5       | 10     | 10             | 6         | 2
11 | 55  | 55    | 0       | 15     | 12             | 2
)"));
    // Fixes the bullet, the muzzle and the three counts, so that a weapon fires from one port, in
    // one column, one bullet deep. `numbers` fills the last five columns in the header's order:
    // weapon 2 has attack speed 0.4, bullet speed 25, path type 0, double shot 1 and the angles -5
    // and 5.
    const auto weaponRow = [](const char* id, const char* holders, const char* numbers) {
        return fmt::format("{}|Prefabs/Bullet/bullet|{}|muzzle|1|1|1|{}\n", id, holders, numbers);
    };
    WriteTable("Weapon_WeaponData",
               Tabbed("ID|BulletPath|WeaponRelativePaths|ShotPortRelativePath|ShotPortCount|"
                      "ColumnCountPerShotPort|BulletCountPreColumn|"
                      "AttackSpeed|BulletSpeed|BulletPathType|DoubleShot|FlutterAnglePer\n" +
                      weaponRow("1", "gunM", "  0.5 | 20 | 0 | 0 |") +
                      weaponRow("2", "gunM", "  0.4 | 25 | 0 | 1 | -5;5") +
                      weaponRow("13", "gunM", " 0.3 | 30 | 0 | 0 | 1;2;3") +
                      weaponRow("20", "gunM", " 0.5 | 20 | 0 | 0 |") +
                      weaponRow("arc", "gunM", "0.5 | 5  | 1 | 0 |") +
                      weaponRow("odd", "gunM", "0.5 | 5  | 7 | 0 |") +
                      weaponRow("101", "point_Fire", "2 | 6 | 0 | 0 |")));
    // The columns change the hero's attributes, its weapon and the enemies' weapons in turn.
    // "power" names an enemy attribute but leaves out its value, and "dukes" is the one skill here
    // with a weapon ID.
    WriteTable("Skill_SkillData",
               Tabbed("ID|Type|WeaponId|ChangeAttributeName|ChangeAttributeValue|"
                      "ChangeWeaponAttrName|ChangeWeaponAttrValue|"
                      R"(ChangeEnemyWeaponAttrName|ChangeEnemyWeaponAttrValue
fan   | 1 |   |        |    | ShotPortCount | 2 |             |
power | 1 |   | Attack | 5  |               |   | BulletSpeed |
heart | 1 |   | MaxHp  | 50 |               |   |             |
swift | 1 |   | MoveSpeed | 4 |            |   |             |
hex   | 2 |   |        |    |               |   | BulletSpeed | -2
dukes | 4 | 2 |        |    | BulletSpeed   | 1 |             |
)"));
    // Properties are pairs, split by semicolons: row 4 starts with one pair, row 16 with two and
    // row 18 with none.
    WriteTable("Equipment_EquipConfig", Tabbed(R"(
ID | basicID | quality | initProps | upgradeProps | maxLv
4  | 2       | 2       | 1,8       | 1,2          | 5
16 | 6       | 1       | 2,40;3,1  | 2,10;3,1     | 5
18 | 15      | 1       |           |              | 5
)"));
}

BaseBullet& Arena::Launch(const char* tag, Vec3 from, Vec3 direction, int harm,
                          const std::string& weaponId) {
    // Serves to make the bullet and to give it its speed; harm and range are set by hand below, so
    // they do not depend on the tables.
    const MonsterWeaponInfo gun("11", weaponId);
    BaseBullet& bullet = *BulletFacory::Instance().GetBullet(gun, nullptr);
    bullet.node().tag = tag;
    bullet.srcPosition = from + kUp;
    bullet.direction = direction;
    bullet.speed = gun.BulletSpeed;
    bullet.range = 10;
    bullet.harm = harm;
    // Comes last, because the flight must start with all the fields above filled in.
    bullet.Action();
    return bullet;
}

void Arena::ShootHero(int harm) {
    // Starts one unit in front of the hero and flies back at it. Waiting until the bullet has
    // stopped lets the caller check the hero's health straight away.
    const BaseBullet& bullet =
        Launch(TagConfig::TAG_ENEMY_BULLET, Hero().node().position() + kForward, -kForward, harm);
    EXPECT_TRUE(RunUntil([&] { return !bullet.IsFlying(); }, 0.1f));
}
