/*
 * Tests the inventory: loading, wearing, upgrading and removing items, the attributes they give,
 * the shop boxes and the lessons of the tutorial. The fixture writes its own tables and then
 * launches; Launch restarts the game on the same preferences, so only what was saved comes back.
 * An item is saved as id, config, level and a mark for new, with a semicolon between groups, while
 * worn items are a list of ids. Changes go through EquipManager, which updates the hero's record,
 * raises events and saves at once.
 */
#include <fmt/format.h>

#include <climits>

#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/support/entropy.h"
#include "foundation/data/data_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "support/event_log.h"
#include "support/game_test.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/guide_manager.h"
#include "world/equipment/item_data_module.h"
#include "world/equipment/shop_box.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The values are the ids of the config rows written in SetUp, so a new name needs a row with the
// same number.
enum Config {
    kPistol = 1,
    kRifle,
    kVest,
    kHat,
    kFineHat,
    kBoots,
    kNoBasicRow,
    kBadProps,
    kUnnamedProp,
    kHuge,
    kOddQuality,
};

class Equipment : public GameTest {
protected:
    void SetUp() override {
        // There is no scene here, so the tutorial must go on without its views.
        WriteYaml("Prefabs/NewUI/MainView", "{}");
        WriteYaml("Prefabs/NewUI/EquipDetailView", "{}");
        // Rows 1 and 2 share type 1, so pistol and rifle compete for one slot; the others have a
        // slot each.
        WriteTable("Equipment_EquipBasic",
                   "ID\ttypeID\tWeaponId\n1\t1\t1\n2\t1\t4\n3\t2\n4\t3\n5\t4");
        // An upgradePropsType of 0 adds the upgrade value per level, 1 adds it as a percentage of
        // the first value. Rows 7 to 11 are the odd ones: no basic row, props that do not parse, a
        // prop without an attribute, values that overflow and a quality without a name.
        WriteTable("Equipment_EquipConfig",
                   "ID\tbasicID\tquality\tinitProps\tupgradeProps\tupgradePropsType\tmaxLv\n"
                   "1\t1\t1\t1,10\t1,3\t0\t3\n"
                   "2\t2\t3\t1,50\t1,10\t1\t9\n"
                   "3\t3\t2\t2,100;3,2\t2,20\t0\t9\n"
                   "4\t4\t1\t2,10\t2,-7\t1\t9\n"
                   "5\t4\t4\t2,30\t\t0\t9\n"
                   "6\t5\t2\t3,4\t3,1\t0\t9\n"
                   "7\t99\t1\t1,1\t\t0\t9\n"
                   "8\t1\t1\t1,x\t\t0\t9\n"
                   "9\t3\t1\t77,5\t\t0\t9\n"
                   "10\t1\t1\t1,2000000000\t1,2000000000\t1\t9\n"
                   "11\t1\t5\t1,1\t\t0\t9");
        // Only levels 1 to 3 have a price, so an item at level 4 cannot be upgraded although its
        // own limit is 9.
        WriteTable("Equipment_EquipUpgradeCost", "ID\tindex\n1\t100\n2\t200\n3\t300");
        Launch();
    }

    void Launch() {
        Restart();
        DataManager::Instance().Init();
        RoleManager::InitPlayerRoleInfo();
    }
    // Both texts must be stored before the launch, which is when they are read.
    void LaunchWith(const std::string& items, const std::string& worn) {
        CryptoPrefs::SetString("1_KEY_EQUIPLIST", items);
        CryptoPrefs::SetString("1_KEY_PLAYERLIST", worn);
        Launch();
    }

    static EquipManager& Bag() { return *DataManager::Instance().EquipManager; }
    static PlayerRoleInfo& Record() { return *RoleManager::PlayerRoleInfo(); }
    static std::string SavedItems() { return CryptoPrefs::GetString("1_KEY_EQUIPLIST"); }
    static std::string SavedWorn() { return CryptoPrefs::GetString("1_KEY_PLAYERLIST"); }
    /// Attack, maximum health and defence.
    static std::array<int, 3> Stats() {
        const RoleAttributes& hero = *Record().RoleAttributes;
        return {hero.Attack, hero.MaxHp, hero.Defense};
    }
    static std::vector<std::int64_t> Ids(const std::vector<EquipPtr>& items) {
        std::vector<std::int64_t> ids;
        for (const EquipPtr& item : items) ids.push_back(item->Id);
        return ids;
    }
};

TEST_F(Equipment, PropsGrowWithTheLevel) {
    struct Case {
        int config, askedLv, lv, prop, value;
    };
    // Each level past the first adds one step. The pistol at 3 has 10 + 2 * 3 = 16 and the rifle
    // at 4 has 50 + 3 * 5 = 65. For the hat 7% of 10 is 0.7, which is cut to 0 before it is taken
    // off, so 10 stays. The huge value stops at INT_MAX instead of wrapping round.
    for (auto [config, askedLv, lv, prop, value] : {
             Case{kPistol, 1, 1, 1, 10},
             {kPistol, 2, 2, 1, 13},
             {kPistol, 50, 3, 1, 16},  // Cut to the highest level.
             {kPistol, 0, 0, 1, 10},
             {kRifle, 4, 4, 1, 65},  // Percentages of the first value ...
             {kHat, 2, 2, 2, 10},    // ... cut toward zero.
             {kVest, 5, 5, 3, 2},    // A prop that no upgrade names.
             {kHuge, 9, 9, 1, INT_MAX},
         }) {
        const EquipInfoVO item(1, config, askedLv);
        EXPECT_EQ(item.Lv, lv) << config;
        EXPECT_EQ(item.EquipPropVoDict.Find(prop)->Value, value) << config << " at " << askedLv;
    }
}

TEST_F(Equipment, EachQualityHasItsName) {
    struct Case {
        int config;
        std::string name;
    };
    for (const auto& [config, name] : {Case{kPistol, "Common"},
                                       {kVest, "Great"},
                                       {kRifle, "Rare"},
                                       {kFineHat, "Epic"},
                                       {kOddQuality, ""}}) {
        EXPECT_EQ(EquipInfoVO(1, config, 1).GetQualityLang(), name) << config;
    }
}

TEST_F(Equipment, ARestartBringsBackInventoryOrderGoldAndAttributes) {
    const auto [attack, maxHp, defense] = Stats();
    Record().AddGold(1000);
    // The id is 2^62 + 1, which a double cannot hold exactly, so it survives only if it is kept as
    // a 64-bit integer throughout.
    Bag().AddEquip(4611686018427387905, kVest);
    Bag().AddEquip(2, kHat);
    Bag().AddEquip(3, kRifle);
    Bag().PutOnEquip(2);
    Bag().PutOnEquip(3);
    Bag().PutOnEquip(4611686018427387905);
    Bag().UpgradeEquip(3);
    // The upgrades from 1 to 2 and from 2 to 3 cost 100 and 200, which leaves 700 of 1000, and
    // lift the rifle's attack from 50 to 60.
    Bag().UpgradeEquip(3);
    Bag().SetEquipIsNew(Bag().GetEquip(3), false);
    Bag().RemoveEquip(2);
    Bag().AddEquip(4, kBoots);  // Takes the hat's place.

    // The same checks run on the live state and again after a restart; the order of both lists
    // must hold as well.
    for (const char* when : {"before", "after"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(SavedItems(), "4611686018427387905,3,1,1;4,6,1,1;3,2,3,0;");
        EXPECT_EQ(SavedWorn(), "3;4611686018427387905;");
        EXPECT_EQ(Record().Gold, 700);
        EXPECT_THAT(Stats(), ElementsAre(attack + 60, maxHp + 100, defense + 2));
        EXPECT_EQ(Record().EquipWeaponId, "4");
        Launch();
    }
}

TEST_F(Equipment, ARunsCopyNeverChangesThePersistentRecord) {
    const auto before = Stats();
    const auto copy = Record().Clone();
    copy->AddPlayerSkillOnBattle("1");
    // The attributes are reached through a pointer, so a shallow copy would add these 50 to the
    // persistent record too.
    copy->RoleAttributes->AddMaxHp(50);
    copy->SetWeaponInfoId("4");
    Bag().SavePlayerData();

    EXPECT_EQ(Stats(), before);
    EXPECT_THAT(Record().skillInfoList, IsEmpty());
    EXPECT_EQ(Record().EquipWeaponId, "");
}

TEST_F(Equipment, DamagedSaveTextLosesNothing) {
    // In turn: an id that is no number, too few fields, an unknown config, a config without a
    // basic row and one whose props do not parse.
    const std::string unreadable = "x,1,1,0;5,1;6,404,2,1;7,7,1,0;8,8,1,0;";
    // Item 6 cannot be read, but stays worn; item 12 is nowhere.
    LaunchWith("1,1,2,0;;" + unreadable + "2,3,1", "1;junk;6;12;2;");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf(
                                  {HasSubstr("x,1,1,0"), HasSubstr("junk"), HasSubstr("uuid=12")}));
    EXPECT_THAT(Bag().EquipStoreDict, SizeIs(2));
    ASSERT_TRUE(Bag().GetEquip(1));
    EXPECT_EQ(Bag().GetEquip(1)->ConfigId, kPistol);
    // Item 6 has a group in the save, so it stays in the list and moves to the front; 12 and junk
    // match nothing and go.
    EXPECT_EQ(SavedWorn(), "6;1;2;");

    Bag().AddEquip(9, kHat);
    Bag().PutOnEquip(9);
    Launch();
    TakeErrors();
    // Unreadable groups are written back word for word, behind the items that loaded.
    EXPECT_EQ(SavedItems(), "1,1,2,0;2,3,1,0;9,4,1,1;" + unreadable);
    EXPECT_EQ(SavedWorn(), "6;1;2;9;");
}

TEST_F(Equipment, AGroupThatRepeatsALoadedIdIsDropped) {
    // Item 5 cannot be read at first, but can later on; item 7 can never be read.
    LaunchWith("1,1,2,0;5,404,1,0;1,3,9,1;5,4,1,0;7,404,1,0;", "1;");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({HasSubstr("5,404,1,0"), HasSubstr("1,3,9,1"),
                                                     HasSubstr("7,404,1,0")}));
    ASSERT_TRUE(Bag().GetEquip(1));
    EXPECT_EQ(Bag().GetEquip(1)->ConfigId, kPistol);
    // The readable 5 replaces its unreadable group, the second 1 is a repeat and goes, and 7 has
    // no other group, so its text is kept.
    EXPECT_EQ(SavedItems(), "1,1,2,0;5,4,1,0;7,404,1,0;");

    // Had the repeat of 1 been kept as text, the removed item would come back as a vest at the
    // next launch.
    Bag().RemoveEquip(1);
    Launch();
    TakeErrors();
    EXPECT_FALSE(Bag().EquipStoreDict.Contains(1));
    EXPECT_EQ(SavedItems(), "5,4,1,0;7,404,1,0;");
}

TEST_F(Equipment, ItemsUnderOldIdsStayOwnedWornAndTradeable) {
    // Earlier saves hold ids of either sign and of any length. They are never rewritten.
    constexpr std::int64_t kOldPistol = -6'917'529'027'641'081'857;
    constexpr std::int64_t kOldHat = 72'057'594'037'927'936;
    LaunchWith(fmt::format("{},{},1,0;{},{},1,1;", kOldPistol, kPistol, kOldHat, kHat),
               fmt::format("{};{};", kOldPistol, kOldHat));
    EXPECT_TRUE(Bag().IsPlayerEquipById(kOldPistol));
    EXPECT_TRUE(Bag().IsPlayerEquipById(kOldHat));
    EXPECT_EQ(Record().EquipWeaponId, "1");

    Record().AddGold(100);
    Bag().UpgradeEquip(kOldPistol);
    Bag().RemoveEquip(kOldHat);
    // Given a config alone, the manager picks the id itself, so the test reads it back from the
    // list.
    Bag().AddEquip(kVest);
    const std::int64_t vest = Bag().GetEquipByType(EQUIP_TYPE::CLOTHES).at(0)->Id;
    Launch();
    EXPECT_EQ(SavedItems(), fmt::format("{},1,2,0;{},3,1,1;", kOldPistol, vest));
    EXPECT_EQ(SavedWorn(), fmt::format("{};", kOldPistol));
    const EquipPtr pistol = Bag().GetEquip(kOldPistol);
    ASSERT_TRUE(pistol);
    EXPECT_EQ(pistol->Lv, 2);
}

TEST_F(Equipment, ASecondWeaponTakesTheFirstOff) {
    const auto bare = Stats();
    Bag().AddEquip(1, kRifle);
    Bag().AddEquip(2, kPistol);
    Bag().PutOnEquip(1);
    EventLog events{EventConfig::E_EQUIP_PLAYER_PUTON, EventConfig::E_EQUIP_PLAYER_PUTOFF,
                    EventConfig::E_EQUIP_REMOVE};

    Bag().PutOnEquip(2);
    // The old weapon goes off before the new one is put on, so attack rises by the pistol's 10
    // alone and not on top of the rifle's 50.
    EXPECT_THAT(events.Take(), ElementsAre("E_EQUIP_PLAYER_PUTOFF", "E_EQUIP_PLAYER_PUTON"));
    EXPECT_EQ(Stats()[0], bare[0] + 10);
    EXPECT_EQ(Record().EquipWeaponId, "1");
    EXPECT_EQ(SavedWorn(), "2;");

    // Each change is saved at once.
    Bag().SetEquipIsNew(Bag().GetEquip(1), false);
    EXPECT_EQ(SavedItems(), "1,2,1,0;2,1,1,1;");
    // Removing a worn item takes it off first, which gives back its attributes and clears the
    // weapon id.
    Bag().RemoveEquip(2);
    EXPECT_THAT(events.Take(), ElementsAre("E_EQUIP_PLAYER_PUTOFF", "E_EQUIP_REMOVE"));
    EXPECT_EQ(Stats(), bare);
    EXPECT_EQ(Record().EquipWeaponId, "");
    EXPECT_FALSE(Bag().IsPlayerPutonEquips());
    EXPECT_EQ(SavedItems(), "1,2,1,0;");
    EXPECT_EQ(SavedWorn(), "");
}

TEST_F(Equipment, AnUpgradeNeedsRoomAPriceAndTheGold) {
    struct Case {
        std::string item;
        int gold;
        bool can;
        int goldAfter, lvAfter;
        std::vector<std::string> events;
    };
    for (const auto& [item, gold, can, goldAfter, lvAfter, events] : std::vector<Case>{
             {"1,1,2,0", 200, true, 0, 3, {"E_EQUIP_UPGRADE", "E_PLAYER_SAVE_DATA"}},
             {"1,1,2,0", 199, false, 199, 2, {"E_EQUIP_ERROR "}},
             {"1,2,4,0", 9999, false, 9999, 4, {"E_EQUIP_ERROR "}},  // No price is not free.
             {"1,1,3,0", 9999, false, 9999, 3, {}},  // The top level has a price all the same.
         }) {
        SCOPED_TRACE(item);
        LaunchWith(item, "");
        // Gold is saved and carries over from case to case, so the difference is added to arrive
        // at exactly the amount wanted: from 199 to 9999 it is 9800.
        Record().AddGold(gold - Record().Gold);
        EXPECT_EQ(Bag().CanUpgrade(*Bag().GetEquip(1)), can);
        EventLog log{EventConfig::E_EQUIP_UPGRADE, EventConfig::E_PLAYER_SAVE_DATA,
                     EventConfig::E_EQUIP_ERROR};
        Bag().UpgradeEquip(1);
        EXPECT_EQ(log.Take(), events);
        EXPECT_EQ(Record().Gold, goldAfter);
        EXPECT_EQ(Bag().GetEquip(1)->Lv, lvAfter);
        // Only the refusal at the top level, which raises no event, is logged; a lack of gold or
        // of a price is told by the event alone.
        EXPECT_THAT(TakeErrors(), SizeIs(events.empty() ? 1 : 0));
    }
}

TEST_F(Equipment, BadRequestsAreReportedAndChangeNothing) {
    Bag().AddEquip(1, kPistol);
    EventLog events{EventConfig::E_EQUIP_ERROR, EventConfig::E_EQUIP_ADDNEW};
    Bag().AddEquip(1, kHat);
    Bag().AddEquip(2, kNoBasicRow);
    Bag().PutOnEquip(3);
    Bag().RemoveEquip(3);
    // In turn a taken id, a config without a basic row, and putting on and removing an item that
    // is not owned. E_EQUIP_ADDNEW is watched too, so an item added by mistake would show.
    EXPECT_THAT(events.Take(), testing::AllOf(SizeIs(4), testing::Each("E_EQUIP_ERROR ")));
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    EXPECT_EQ(SavedItems(), "1,1,1,1;");
}

TEST_F(Equipment, APropWithoutANameChangesNoAttribute) {
    const auto bare = Stats();
    LaunchWith("1,9,1,0;", "1;");
    EXPECT_EQ(Stats(), bare);
    // The key joins type and prop: the item is of type 2 and its prop 77 has the value 5. The sum
    // is kept although no attribute takes it up.
    EXPECT_EQ(Bag().PlayerEquipPropsValue.at("2_77"), 5);
}

TEST_F(Equipment, ListsAndPicks) {
    LaunchWith("1,6,1,0;2,4,1,0;3,5,1,0;4,4,2,0;5,4,1,0;6,2,1,0;7,3,1,0;", "7;");
    // Item 7 is worn and left out. Higher quality comes first, then higher level, so 4 at level 2
    // leads 2 and 5, which tie and keep the order of the save.
    EXPECT_THAT(Ids(Bag().GetAllEquipByQualityLv()), ElementsAre(3, 6, 1, 4, 2, 5));
    EXPECT_THAT(Ids(Bag().GetAllEquipByTypeQuaLv()), ElementsAre(6, 3, 4, 2, 5, 1));
    // Items 2 and 5 are equally low; the later one is picked.
    EXPECT_EQ(Bag().GetLowQualityEquipId(), 5);
    EXPECT_EQ(Bag().IsCanUpgradeWeapon(), EquipManager::kNoItem);
    EXPECT_FALSE(Bag().GetMainUIShowNew());

    Record().AddGold(100);
    // A hundred gold pays the price of level 1, so the rifle can now be upgraded, and so can the
    // worn vest.
    EXPECT_EQ(Bag().IsCanUpgradeWeapon(), 6);
    EXPECT_TRUE(Bag().GetMainUIShowNew());

    // Only what is worn and can be upgraded, or what is new, marks the menu.
    LaunchWith("1,1,3,0;2,2,1,0;", "1;");
    Record().AddGold(1000);
    // The worn pistol is at its top level, and the rifle could be upgraded but is not worn, so
    // nothing is marked.
    EXPECT_FALSE(Bag().GetMainUIShowNew());
    Bag().SetEquipIsNew(Bag().GetEquip(2), true);
    EXPECT_TRUE(Bag().GetMainUIShowNew());
}

TEST_F(Equipment, DifferencesCompareWithTheWornItem) {
    LaunchWith("1,3,3,0;", "1;");  // 100 health at level 1, 140 now.
    // The comparison takes the worn vest's value at level 1: 130 - 100 = 30.
    EXPECT_EQ(Bag().GetPropInitDiffByid(2, 2, 130), 30);
    EXPECT_EQ(Bag().GetPropDiffByid(2, 2, 130), 90);
    // The worn vest has no prop 1, so there is nothing to subtract and the full 130 counts. The
    // same holds for the empty slot 3 below.
    EXPECT_EQ(Bag().GetPropDiffByid(2, 1, 130), 130);
    EXPECT_EQ(Bag().GetPropInitDiffByid(3, 2, 130), 130);
}

TEST_F(Equipment, EachBoxGoesRoundItsOwnRows) {
    WriteTable("ShoppingMall_BoxData",
               "ID\tBoxId\tEquipIdAndWeight\n"
               "1\t1\t11,10\n2\t2\t21,10\n3\t1\t99,10;\n4\t1\t12,10\n5\t2\t22,10\n6\t1\t13,10");
    const auto open = [](ShopBoxType box) {
        return DataManager::Instance().GetDataModule<ShopBoxDataModule>().GetEuipidByOpenBox(box);
    };
    using enum ShopBoxType;
    // Each box keeps its own cursor, so opening box2 in between does not move box1. Row 3 is
    // dropped with an error, so box1 goes from 11 straight to 12.
    EXPECT_THAT((std::vector{open(box1), open(box2), open(box1)}), ElementsAre(11, 21, 12));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop row 3")));

    Launch();
    EXPECT_EQ(open(box1), 13);
    EXPECT_EQ(ShopBoxDataModule::ShopBox1Index(), 0) << "the cursor wraps when it is stored";
    EXPECT_THAT((std::vector{open(box1), open(box2)}), ElementsAre(11, 22));
    // Box1 has three usable rows with the indexes 0 to 2, so 3 is just past the end and -1 just
    // before the start; both fall back to the first row.
    for (const int outside : {3, -1}) {
        ShopBoxDataModule::SetShopBox1Index(outside);
        EXPECT_EQ(open(box1), 11);
        EXPECT_EQ(ShopBoxDataModule::ShopBox1Index(), 1);
    }
    EXPECT_EQ(open(ShopBoxType{7}), 0);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("ShopBoxType=7")));
}

TEST_F(Equipment, ABoxFavoursItsFirstGroupByOnePoint) {
    ShoppingMall_BoxData row;
    row.EquipIdAndWeight = "7,3;8,5";
    const ShopBoxData odds(row);
    int first = 0;
    int second = 0;
    for (int i = 0; i < 2000; ++i) {
        const int id = odds.GetEquipIdByRandom();
        first += id == 7;
        second += id == 8;
    }
    // The weights 3 and 5 add up to 8, and the first group gets 4 of the 8 points: 1000 of 2000,
    // where 3 of 8 would give 750. The deviation is about 22, so a margin of 80 allows for chance
    // and still tells the two apart.
    EXPECT_NEAR(first, 1000, 80);
    EXPECT_EQ(first + second, 2000);
}

TEST_F(Equipment, TheFirstLessonThatIsDueStarts) {
    struct Case {
        std::string items, worn;
        int gold;
        Guide_TYPE lesson;
    };
    using enum Guide_TYPE;
    // Two spare boots lead to no lesson, while a spare weapon does lead to the sale.
    for (const auto& [items, worn, gold, lesson] : std::vector<Case>{
             {"", "", 0, NONE},
             {"1,1,1,0;", "", 100, EQUIP_PUTON},
             {"1,1,1,0;", "1;", 100, EQUIP_UPGRADE},
             {"1,1,1,0;2,2,1,0;", "1;", 0, EQUIP_SALE},
             {"1,1,1,0;2,2,1,0;", "1;", 100, EQUIP_UPGRADE},  // Before the sale.
             {"1,1,1,0;2,6,1,0;3,6,1,0;", "1;", 0, NONE},
         }) {
        SCOPED_TRACE(items);
        // Finished lessons are saved as well, so without this one case would hide the lessons of
        // the next.
        CryptoPrefs::DeleteAll();
        LaunchWith(items, worn);
        Record().AddGold(gold);
        GuideManager::Instance().CheckGuide();
        EXPECT_EQ(GuideManager::Instance().GuideType, lesson);
        // The check records the first lesson as done when something is worn already, even though
        // that lesson was not shown.
        EXPECT_EQ(CryptoPrefs::GetInt("EQUIP_PUTON"), worn.empty() ? 0 : 1);
    }
}

TEST_F(Equipment, TheUpgradeAndSaleLessonsTakeNewItems) {
    const auto lessonAfterRestart = [this] {
        Launch();
        GuideManager& guide = GuideManager::Instance();
        guide.CheckGuide();
        return std::pair(guide.GuideType, guide._guideEquipId);
    };
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        CryptoPrefs::DeleteAll();
        Launch();
        // Seeding after the launch and before the adds makes each round repeatable with its own
        // random draws.
        engine::Local<engine::Entropy>().Seed(seed);
        Bag().AddEquip(kPistol);
        Bag().AddEquip(kPistol);
        const std::vector<std::int64_t> ids = Ids(Bag().GetEquipByType(EQUIP_TYPE::WEAPON));
        Record().AddGold(100);
        GuideManager::Instance().SaveGuideType(Guide_TYPE::EQUIP_PUTON);

        EXPECT_EQ(lessonAfterRestart(), std::pair(Guide_TYPE::EQUIP_UPGRADE, ids.at(0)));
        GuideManager::Instance().SaveGuideType(Guide_TYPE::EQUIP_UPGRADE);
        // The upgrade was only marked as done, not made, so the gold is still there; the saved
        // mark alone moves the tutorial on to the sale.
        EXPECT_EQ(lessonAfterRestart(), std::pair(Guide_TYPE::EQUIP_SALE, ids.at(1)));
    }
}

TEST_F(Equipment, ALessonWaitsAtItsStepAndEndsForGoodAfterTheThird) {
    LaunchWith("1,1,1,0;", "");
    for (int step = 0; step < 3; ++step) {
        GuideManager::Instance().CheckGuide();
        // Checking again must not restart the lesson, and each E_GUIDE_NEXT moves it one step on.
        EXPECT_EQ(GuideManager::Instance()._guideIndex, step);
        EventManager::Instance().InvokeEvent(EventConfig::E_GUIDE_NEXT);
    }
    Launch();
    GuideManager::Instance().CheckGuide();
    // The pistol was never put on, so only the saved mark keeps the lesson from being due again.
    EXPECT_EQ(GuideManager::Instance().GuideType, Guide_TYPE::NONE);
}

TEST_F(Equipment, ASkillLevelIsStoredUnderItsName) {
    ItemDataModule().SetSkillLevel(ItemDataModule::SkillType::Gold_Skill, 4);
    EXPECT_EQ(engine::Prefs().GetInt("Gold_Skill"), 4);
}

}  // namespace
}  // namespace game
