/*
 * Checks how a hero's numbers move between the persistent record behind saved(), the values stored
 * in CryptoPrefs, and the copy that a battle run works on. A test changes one of these through
 * skills, equipment, gold or a save event, then reads the others. Further tests cover filling
 * records from table rows, turning text into bounded numbers, and weapon changes. Order matters:
 * skills stack on the current run until RunAgain starts a new copy, while Relaunch repeats the
 * setup over what is already stored. TakeErrors also empties the error list, so a later call sees
 * only newer errors.
 */
#include <climits>
#include <tuple>
#include <type_traits>

#include "combat/arena.h"
#include "combat/skills/skill_info.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "world/equipment/equip_manager.h"
#include "world/map/map_manager.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Records : public Arena {
protected:
    // Returns the persistent record, not the run's copy that HeroAttributes() and weapon() read;
    // several tests depend on the two being separate objects.
    static PlayerRoleInfo& saved() { return *RoleManager::PlayerRoleInfo(); }
    static EquipManager& inventory() { return *DataManager::Instance().EquipManager; }
    // Passes the same number as both arguments of AddEquip, so that a test can go on using the
    // config id to put on, upgrade or take off the item.
    void Wear(int configId) {
        inventory().AddEquip(configId, configId);
        inventory().PutOnEquip(configId);
    }
    // Runs the fixture's setup a second time inside the same test. Stored preferences outlive it,
    // which is how a test sees what a new launch makes of an earlier save.
    void Relaunch() { SetUp(); }
};

// The record for role 1 starts with MaxHp 100, Attack 10 and Defense 5. Hp is set to 80 so that it
// has room to move both ways.
TEST_F(Records, NamedChangesReadTheirValueAndKeepTheirBounds) {
    struct Case {
        const char *name, *value;
        bool add;
        int hp, maxHp, attack, defense;
    };
    // Hp stays within 0 and MaxHp: 80 + 50 stops at 100, and 80 - 500 at 0. Changing MaxHp moves
    // Hp by the same amount, so +50 gives 130 of 150. Sums saturate instead of wrapping: taking
    // INT_MIN from Attack 10 ends at INT_MAX. AttackPlus is a share of the current Attack,
    // truncated: 10 + 5.5 gives 15. It has no floor at zero, so 10 - 20 gives -10, whereas plain
    // Attack stops at 0. Names are case-sensitive, and text that is not a whole number leaves
    // Attack alone.
    for (const Case& c : {
             Case{"Hp", "50", true, 100, 100, 10, 5},
             {"Hp", "500", false, 0, 100, 10, 5},
             {"MaxHp", "50", true, 130, 150, 10, 5},
             {"MaxHp", "30", false, 50, 70, 10, 5},
             {"MaxHp", "2147483647", true, INT_MAX, INT_MAX, 10, 5},
             {"Attack", "-2147483648", false, 80, 100, INT_MAX, 5},
             {"Attack", "11", false, 80, 100, 0, 5},
             {"Attack", "1.5", true, 80, 100, 10, 5},
             {"AttackPlus", "0.55", true, 80, 100, 15, 5},
             {"AttackPlus", "2", false, 80, 100, -10, 5},
             {"AttackPlus", "1e30", true, 80, 100, INT_MAX, 5},
             {"attack", "1", true, 80, 100, 10, 5},
             {"Defense", "6", false, 80, 100, 10, 0},
             {"Hp", "", true, 80, 100, 10, 5},
         }) {
        // A new record for each row keeps one case from building on the result of another.
        PlayerRoleAttributes a("1");
        a.Hp = 80;
        a.ApplyChangeAttribute(c.name, c.value, c.add);
        EXPECT_THAT((std::vector{a.Hp, a.MaxHp, a.Attack, a.Defense}),
                    ElementsAre(c.hp, c.maxHp, c.attack, c.defense))
            << c.name << " " << c.value;
    }

    PlayerRoleAttributes a("1");
    a.ApplyChangeAttribute("CritRate", "0.05", true);
    a.ApplyChangeAttribute("KillRate", "0.25", true);
    a.ApplyChangeAttribute("AttackDistance", "2.5", true);
    a.ApplyChangeAttribute("MoveSpeed", "7", false);
    a.ApplyChangeAttribute("Weight", "7", true);
    // Id 3 stands for Defense, which goes from 5 to 7. Id 99 leaves Defense and the values listed
    // below as they are expected.
    a.ApplyChangeAttributeByNameId("3", "2", true);
    a.ApplyChangeAttributeByNameId("99", "2", true);
    EXPECT_THAT((std::vector{a.CritRate, a.KillRate, a.AttackDistance, a.MoveSpeed, a.Weight}),
                ElementsAre(0.05f, 0.25f, 12.5f, 0, 2));
    EXPECT_EQ(a.Defense, 7);
}

TEST_F(Records, MonstersAreScaledForTheLevelAndTruncated) {
    // The ratios have to be set before the record is constructed, because the constructor does the
    // scaling. An Hp of 82 is what 55 × 1.5 = 82.5 leaves once the fraction is cut off; rounding
    // would give 83.
    MapManager::Instance().MonsterBloodRation = 1.5f;
    MapManager::Instance().MonsterAttackRation = 0.5f;
    const MonsterRoleInfo monster("11");
    EXPECT_EQ(monster.RoleAttributes->Hp, 82);
    EXPECT_EQ(monster.RoleAttributes->MaxHp, 82);
    EXPECT_EQ(monster.RoleAttributes->Attack, 7);
    EXPECT_EQ(monster.WalkYRangeMin, 0);
    EXPECT_EQ(monster.WalkYRangeMax, 1);
}

TEST_F(Records, MissingRowsGiveEmptyRecords) {
    // Both ids end with zeroed numbers and the default lower walk bound of 0.4, but only 13 logs
    // an error. An id that is not found at all stays silent here.
    for (const char* id : {"13", "nobody"}) {
        const MonsterRoleInfo monster(id);
        EXPECT_EQ(monster.RoleAttributes->MaxHp, 0);
        EXPECT_EQ(monster.WeaponInfo->BulletCountPreColumn, 0);
        EXPECT_EQ(monster.WalkYRangeMin, 0.4f);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("[zr] WalkYange is error. id=13"));

    // An unknown skill id is mentioned in the log and leaves the hero's Attack at 10.
    Hero().InitAddSkill("nothing");
    EXPECT_THAT(LogLines().back(), HasSubstr("nothing"));
    EXPECT_EQ(HeroAttributes().Attack, 10);
}

TEST_F(Records, GoldSaturatesAndReportsTheChange) {
    std::vector<int> heard;
    EventManager::Instance().AddListener(EventNames::OnChangeGold,
                                         [&](int change) { heard.push_back(change); });
    // Listeners hear the amount asked for, not the amount that took effect: -500 is reported
    // although only 300 could be taken, and 1 is reported although the balance was already full.
    saved().AddGold(300);
    saved().AddGold(-500);
    EXPECT_EQ(saved().Gold, 0);
    saved().AddGold(INT_MAX);
    saved().AddGold(1);
    // The balance is in storage without a save event having been raised in this test. The key is
    // the role id followed by the field name.
    EXPECT_EQ(CryptoPrefs::GetInt("1Gold"), INT_MAX);
    EXPECT_THAT(heard, ElementsAre(300, -500, INT_MAX, 1));
}

TEST_F(Records, RestartRebuildsTheHeroFromTablesGoldAndEquipment) {
    Wear(4);
    Wear(16);
    saved().AddGold(100000);
    inventory().UpgradeEquip(16);
    // Read after the upgrade, so the later comparison already includes whatever the upgrade did to
    // the balance.
    const int gold = saved().Gold;
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_MaxHp"), 150) << "an upgrade saves the whole hero";
    EXPECT_EQ(CryptoPrefs::GetString("PlayerId"), "1");
    EXPECT_EQ(CryptoPrefs::GetFloat("1BulletSpeed"), 25);
    EXPECT_FALSE(CryptoPrefs::HasKey("1AttackSpeed"));

    // Numbers that differ from each other, so that a key holding another field's value shows.
    RoleAttributes& a = *saved().RoleAttributes;
    // These references point into the current record. After Relaunch the test goes back through
    // saved(), HeroAttributes() and weapon() instead of using them again.
    WeaponInfo& w = *saved().WeaponInfo;
    std::tie(a.Hp, a.MaxHp, a.Defense, a.Attack, a.LifeCount) = std::tuple{101, 108, 102, 103, 104};
    // These fractions are exact in binary, so the equality checks after the round trip need no
    // tolerance.
    std::tie(a.AttackDistance, a.CritRate, a.KillRate, a.MoveSpeed) =
        std::tuple{10.5f, 0.25f, 0.125f, 6.5f};
    std::tie(w.BulletCountPreColumn, w.ColumnCountPerShotPort, w.ShotPortCount) =
        std::tuple{105, 106, 107};
    std::tie(w.BulletSpeed, w.ShotMutBulletInterval, w.ColumnDistance, w.AnglePerShotPort) =
        std::tuple{25.5f, 0.375f, 1.75f, 12.5f};
    EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA);

    // Each number under its own key, and read back with its own type.
    const auto expectSaved = [](const std::string& key, auto value) {
        const std::string stored = "1" + key;
        // Checked separately so that a key that was never written is reported as missing, not just
        // as a wrong number.
        EXPECT_TRUE(CryptoPrefs::HasKey(stored)) << key;
        if constexpr (std::is_integral_v<decltype(value)>) {
            EXPECT_EQ(CryptoPrefs::GetInt(stored), value) << key;
        } else {
            EXPECT_EQ(CryptoPrefs::GetFloat(stored), value) << key;
        }
    };
    expectSaved("Player_Hp", a.Hp);
    expectSaved("Player_MaxHp", a.MaxHp);
    expectSaved("Player_Defense", a.Defense);
    expectSaved("Player_Attack", a.Attack);
    expectSaved("Player_LifeCount", a.LifeCount);
    expectSaved("Player_AttackDistance", a.AttackDistance);
    expectSaved("Player_CritRate", a.CritRate);
    expectSaved("Player_KillRate", a.KillRate);
    expectSaved("Player_MoveSpeed", a.MoveSpeed);
    expectSaved("BulletCountPreColumn", w.BulletCountPreColumn);
    expectSaved("ColumnCountPerShotPort", w.ColumnCountPerShotPort);
    expectSaved("ShotPortCount", w.ShotPortCount);
    expectSaved("BulletSpeed", w.BulletSpeed);
    expectSaved("ShotMutBulletInterval", w.ShotMutBulletInterval);
    expectSaved("ColumnDistance", w.ColumnDistance);
    expectSaved("AnglePerShotPort", w.AnglePerShotPort);
    saved().RoleAttributes->Attack = 999;  // Saved at quit, and never read back.

    Relaunch();
    EXPECT_EQ(saved().Gold, gold);
    // Storage holds Attack 103, Hp 101 and Defense 102 at this point, yet the hero comes back with
    // 18, 150 and 7. The stored attributes are output only; a launch computes them again.
    EXPECT_THAT(
        (std::vector{HeroAttributes().Attack, HeroAttributes().Hp, HeroAttributes().Defense}),
        ElementsAre(18, 150, 7));
    EXPECT_EQ(weapon().WeaponId, "2");

    // Taking off item 4 drops Attack from 18 to 10 and brings weapon 1 back, so both the bonus and
    // the weapon came from that item.
    inventory().PutOffEquip(4);
    Relaunch();
    EXPECT_EQ(HeroAttributes().Attack, 10);
    EXPECT_EQ(weapon().WeaponId, "1");
}

TEST_F(Records, ASaveWithTheResumeMarkerKeepsItsInventory) {
    Wear(4);
    CryptoPrefs::SetInt("HasPlayer", 1);
    // The second launch works on whatever the first one left in storage, so the item has to
    // survive a full round and not just one load.
    Relaunch();
    Relaunch();
    EXPECT_TRUE(inventory().IsPlayerEquipById(4));
}

TEST_F(Records, ARunNeverChangesThePersistentRecord) {
    // A skill that changes the weapon in place, with no weapon change after it to reload it.
    Hero().InitAddSkill("fan");
    ASSERT_EQ(weapon().ShotPortCount, 3);
    EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA);
    EXPECT_EQ(saved().WeaponInfo->ShotPortCount, 1);
    EXPECT_EQ(CryptoPrefs::GetInt("1ShotPortCount"), 1);
    RunAgain();
    EXPECT_EQ(weapon().ShotPortCount, 1) << "the next run's copy";

    // The order counts: fan comes after dukes because a weapon change reloads the numbers and
    // would wipe out fan's extra ports before the save is tested.
    for (const char* skill : {"power", "heart", "dukes", "fan"}) Hero().InitAddSkill(skill);
    Hero().AddPlayerHp(-70);
    ctrl().GetWeaponTimeEquip();
    EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA);
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_Hp"), 100) << "the run's copy must not save itself";

    RunAgain();
    // The braced list needs a single element type, hence the cast of the persistent record to its
    // base. Both records must show the starting values, since the new run is copied from the
    // persistent one.
    for (const RoleInfo* record : {static_cast<RoleInfo*>(&saved()), Hero().RoleInfo.get()}) {
        EXPECT_EQ(record->RoleAttributes->Hp, 100);
        EXPECT_EQ(record->RoleAttributes->Attack, 10);
        EXPECT_EQ(record->WeaponInfo->WeaponId, "1");
        EXPECT_EQ(record->WeaponInfo->ShotPortCount, 1);
        EXPECT_TRUE(record->skillInfoList.empty());
    }
    EXPECT_FALSE(saved().BattleRoleObject);
}

TEST_F(Records, TheSameRoleIdKeepsTheRecordAndAnEmptyOneKeepsItToo) {
    Hero().InitAddSkill("power");
    // Power has raised Attack from 10 to 15. Reloading the record would bring back 10, so 15 shows
    // that neither call rebuilt it.
    for (const char* id : {"1", ""}) {
        Hero().SetRoleId(id);
        EXPECT_EQ(HeroAttributes().Attack, 15) << id;
    }
}

TEST_F(Records, OnlyTheHerosWeaponReloadsItsNumbersOnAChange) {
    Hero().InitAddSkill("fan");
    // Dukes switches the weapon, which reloads its numbers and so undoes the three ports that fan
    // had set.
    Hero().InitAddSkill("dukes");
    EXPECT_EQ(weapon().ShotPortCount, 1);
    EXPECT_THAT(weapon().FlutterAnglePer, ElementsAre(-5, 5));
    Hero().InitAddSkill("dukes");
    EXPECT_EQ(weapon().BulletSpeed, 27) << "the same weapon again reloads nothing";

    // A monster's weapon takes the new id but keeps the speeds and flutter angles it had before.
    MonsterWeaponInfo monsters("11", "101");
    monsters.ChangeWeaponId("13");
    EXPECT_EQ(monsters.BulletSpeed, 6);
    EXPECT_EQ(monsters.AttackSpeed, 0.3f);
    EXPECT_THAT(monsters.FlutterAnglePer, ElementsAre(0, 0));
}

TEST_F(Records, MuzzlesTakeTurnsFromTheSecond) {
    PlayerWeaponInfo gun("1", "1");
    EXPECT_EQ(gun.GetShotPortTransform(), nullptr);
    // When none of the paths is found, the node passed in serves as the muzzle itself.
    gun.WeaponRelativePaths = {"nowhere"};
    gun.SetShotPortTransforms(&Hero().node());
    EXPECT_EQ(gun.GetShotPortTransform(), &Hero().node());

    // The path that is not found is skipped, leaving left and right. Turns start at the second
    // entry, hence right, left, right.
    gun.WeaponRelativePaths = {"gunL", "nowhere", "gunR"};
    gun.SetShotPortTransforms(&Hero().node());
    for (const char* hand : {"gunR", "gunL", "gunR"}) {
        EXPECT_EQ(gun.GetShotPortTransform()->parent()->name, hand);
    }

    // Binding appends, so the list is now left, right, left and the turn carries on after the
    // right hand: new left, first left, right, new left.
    gun.WeaponRelativePaths = {"gunL"};
    gun.SetShotPortTransforms(&Hero().node());
    for (const char* hand : {"gunL", "gunL", "gunR", "gunL"}) {
        EXPECT_EQ(gun.GetShotPortTransform()->parent()->name, hand) << "binding again adds on";
    }
}

TEST_F(Records, WeaponChangesNeedTheRightKindOfNumber) {
    const SkillInfo skill("fan", nullptr);
    // Text that is no number and a name that is not known are both ignored without an error,
    // unlike the fractions for whole-number fields below.
    skill.ApplyWeaponAttribute(weapon(), "AttackSpeed", "soon");
    skill.ApplyWeaponAttribute(weapon(), "Colour", "red");
    EXPECT_EQ(weapon().AttackSpeed, 0.5f);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    skill.ApplyWeaponAttribute(weapon(), "AnglePerShotPort", "7.5");
    // 0.5 - 0.7 would be negative; AttackSpeed stops at 0.
    skill.ApplyWeaponAttribute(weapon(), "AttackSpeed", "-0.7");
    EXPECT_EQ(weapon().AnglePerShotPort, 7.5f);
    EXPECT_EQ(weapon().AttackSpeed, 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // A length and a time among them, but all five add whole numbers only.
    using Read = float (*)(const WeaponInfo&);
    const std::pair<const char*, Read> wholes[] = {
        {"ColumnDistance", [](const WeaponInfo& gun) { return gun.ColumnDistance; }},
        {"ShotMutBulletInterval", [](const WeaponInfo& gun) { return gun.ShotMutBulletInterval; }},
        {"BulletCountPreColumn",
         [](const WeaponInfo& gun) { return static_cast<float>(gun.BulletCountPreColumn); }},
        {"ColumnCountPerShotPort",
         [](const WeaponInfo& gun) { return static_cast<float>(gun.ColumnCountPerShotPort); }},
        {"ShotPortCount",
         [](const WeaponInfo& gun) { return static_cast<float>(gun.ShotPortCount); }},
    };
    for (const auto& [name, read] : wholes) {
        const float before = read(weapon());
        // The fraction is refused with one error naming the skill. The 2 that follows is added
        // without another, so exactly one error is left per field.
        skill.ApplyWeaponAttribute(weapon(), name, "0.5");
        EXPECT_EQ(read(weapon()), before) << name;
        skill.ApplyWeaponAttribute(weapon(), name, "2");
        EXPECT_EQ(read(weapon()), before + 2) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre("技能id:fan改变的武器属性值填写格式错误")) << name;
    }
}

TEST_F(Records, SkillsReachTheWeaponsThatTheOtherSideHoldsNow) {
    // A first run with a monster comes and goes, so that a reference still held to that run's
    // weapon would show up in the checks below.
    PlaceMonster({0, 0, 0});
    roster().RemoveAllEnemy();
    RunAgain();

    RoleInfo& witch = *PlaceMonster({0, 0, 0}, "12").RoleInfo;
    EXPECT_EQ(weapon().BulletSpeed, 18) << "the weapon of this run, not of the first";
    EXPECT_EQ(witch.RoleAttributes->Attack, 20);

    // The hero's weapon is swapped for a timed one and back before the witch uses her skill again.
    // The target list must still lead to the weapon in hand, whose speed drops from 18 to 16.
    ctrl().GetWeaponTimeEquip();
    ctrl().StopUseGatling();
    witch.ApplySkillOnBattle(witch.skillInfoList.at(0).get(), witch.enemyWeaponInfos);
    EXPECT_EQ(weapon().BulletSpeed, 16);

    const RoleInfo& gunman = *PlaceMonster({2, 0, 0}).RoleInfo;
    // Hex has to reach the weapons of both monsters. Power comes after it to show that adding
    // another skill does not apply hex a second time.
    Hero().InitAddSkill("hex");
    Hero().InitAddSkill("power");
    EXPECT_EQ(witch.WeaponInfo->BulletSpeed, 4);
    EXPECT_EQ(gunman.WeaponInfo->BulletSpeed, 4);
}

}  // namespace
