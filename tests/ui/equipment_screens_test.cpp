/*
 * Plays the equipment tab, its detail and sale popups and the tutorial's lookups in a booted game.
 * A test stocks the inventory and the purse through Own, presses buttons found by node name, and
 * reads the outcome from labels, icons, the figure and the player's gold. The small tables written
 * in SetUp fix the numbers behind the expected texts and prices, so changing a row there changes
 * results in several tests. Some tests call the inventory, the tutorial or a video callback
 * directly to set up a state without touches.
 */
#include "combat/hero/role.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/animation/animator.h"
#include "engine/widgets/controls.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/equipment/equip_sale_view.h"
#include "ui/equipment/get_gold_ad_view.h"
#include "ui/menu_test.h"
#include "ui/tweens/tween_variants.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/guide_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentScreens : public MenuTest {
protected:
    /// Configs, and also the ids of the items that `Own` makes of them.
    enum Gear { kRevolvers = 1, kShotgun, kVest, kHat, kOddHat };

    void SetUp() override {
        MenuTest::SetUp();
        // A property is a pair of number and value: 1 shows as Attack, 2 as MaxHp, and 9 has no
        // name, so item 5 shows it as propID:9. The qualities 1, 2, 4, 3 of the first four rows
        // make the order by quality differ from the order by id.
        WriteTable("Equipment_EquipConfig",
                   "ID\tbasicID\tquality\tinitProps\tupgradeProps\tupgradePropsType\tmaxLv\n"
                   "1\t1\t1\t1,5\t1,2\t0\t3\n"
                   "2\t3\t2\t1,10\t1,3\t0\t3\n"
                   "3\t6\t4\t2,100\t2,10\t1\t3\n"
                   "4\t10\t3\t3,2\t3,1\t0\t3\n"
                   "5\t10\t1\t9,4\t9,1\t0\t3");
        // The step to level 2 costs 101 and the step to level 3 costs 300. The 900 belongs to a
        // step that the maxLv of 3 rules out, so it must not be charged.
        WriteTable("Equipment_EquipUpgradeCost", "ID\tindex\n1\t101\n2\t300\n3\t900");
        // Boot comes after the tables so that the game starts with them in place.
        Boot();
    }

    // Gives each item an id equal to its config id, so a test can use one Gear value for both. The
    // tab is opened last, when the items and the gold are already there to be shown.
    void Own(std::initializer_list<Gear> items, int gold = 0) {
        for (Gear item : items) Inventory().AddEquip(item, item);
        RoleManager::PlayerRoleInfo()->AddGold(gold);
        OpenTab(kEquipTab);
    }
    static int Gold() { return RoleManager::PlayerRoleInfo()->Gold; }

    // Returns the ids in the order of the icons in the node tree, which is what the sorting tests
    // compare. The holder sets the scope: "ItemList" or a slot button gives one part, "EquipView"
    // the list and the slots together.
    static std::vector<std::int64_t> ItemsIn(std::string_view holder) {
        std::vector<std::int64_t> ids;
        for (auto* icon : InMenu(holder).GetAllInChildren<EquipItemUI>()) {
            ids.push_back(icon->GetData()->Id);
        }
        return ids;
    }
    // Searches the whole page, so an item is found both in the list and in its slot. The id must
    // belong to an icon that exists, because the result is dereferenced without a check.
    static EquipItemUI& Icon(std::int64_t id) {
        engine::Ref<EquipItemUI> found;
        for (auto* icon : InMenu("EquipView").GetAllInChildren<EquipItemUI>()) {
            if (icon->GetData()->Id == id) found = icon;
        }
        return *found;
    }
    static engine::Node& Detail(std::string_view name) { return In(UITYPE::EquipDetailView, name); }
    static engine::Node& Sale(std::string_view name) { return In(UITYPE::EquipSaleView, name); }
    static bool FigureWears(std::string_view model) {
        return engine::FindNode("nanyingxiong_huanzhuang")->FindDeep(model)->active();
    }

    void Inspect(Gear item) { Touch(Icon(item).node()); }
    // The same button puts an item on or takes it off, depending on whether it is worn, so calling
    // this twice restores the first state.
    void Toggle(Gear item) {
        Inspect(item);
        Touch(Detail("BtnEquip"));
    }
};

TEST_F(EquipmentScreens, TheSortButtonSwitchesBetweenQualityAndSlot) {
    Own({kRevolvers, kShotgun, kVest, kHat});
    EXPECT_THAT(ItemsIn("ItemList"), ElementsAre(kVest, kHat, kShotgun, kRevolvers));
    Touch(InMenu("BtnSort"));
    EXPECT_EQ(TextOf(InMenu("BtnSort")), "Classify");
    // By slot, the weapons come first, then the vest and the hat. Within the weapons the better
    // quality still leads: the shotgun with 2 before the revolvers with 1.
    EXPECT_THAT(ItemsIn("ItemList"), ElementsAre(kShotgun, kRevolvers, kVest, kHat));
    Touch(InMenu("BtnSort"));
    EXPECT_EQ(TextOf(InMenu("BtnSort")), "Quality");
    EXPECT_THAT(ItemsIn("ItemList"), ElementsAre(kVest, kHat, kShotgun, kRevolvers));
}

TEST_F(EquipmentScreens, WhatIsPutOnMovesToItsSlotAndOntoTheFigure) {
    Own({kShotgun, kVest});
    // Kept as the text without equipment, to prove below that wearing changes it and that taking
    // everything off restores it exactly.
    const std::string bare = TextOf(InMenu("TxtProps"));
    Toggle(kShotgun);
    Toggle(kVest);
    EXPECT_FALSE(IsOpen(UITYPE::EquipDetailView));
    EXPECT_THAT(ItemsIn("BtnWeapon"), ElementsAre(kShotgun));
    EXPECT_THAT(ItemsIn("BtnClothes"), ElementsAre(kVest));
    EXPECT_THAT(ItemsIn("ItemList"), IsEmpty());
    EXPECT_TRUE(InMenu("GoEmptyHint").active());
    EXPECT_TRUE(FigureWears("shotgun") && FigureWears("vest"));
    EXPECT_EQ(engine::FindNode("nanyingxiong_huanzhuang")->Get<Role>()->PlayerAnimator->state(),
              "fankui_dayi")
        << "the figure admires what it put on";
    // The expected text is built from the hero's live attributes, so the label is checked against
    // the values the game holds and not against fixed numbers.
    const RoleAttributes& hero = *RoleManager::PlayerRoleInfo()->RoleAttributes;
    EXPECT_EQ(TextOf(InMenu("TxtProps")),
              fmt::format("Attack {}    Life {}", hero.Attack, hero.MaxHp));
    EXPECT_NE(TextOf(InMenu("TxtProps")), bare);

    Toggle(kShotgun);
    Toggle(kVest);
    EXPECT_THAT(ItemsIn("BtnWeapon"), IsEmpty());
    // Items that come off return to the quality order, 4 before 2, and not to the order in which
    // they were taken off.
    EXPECT_THAT(ItemsIn("ItemList"), ElementsAre(kVest, kShotgun));
    EXPECT_FALSE(FigureWears("shotgun") || FigureWears("vest"));
    EXPECT_EQ(TextOf(InMenu("TxtProps")), bare);
}

TEST_F(EquipmentScreens, DetailsCompareAnItemWithTheOneThatIsWorn) {
    // The 101 gold pays for exactly one upgrade of the revolvers, which gives them the 2 added
    // Attack that the cases compare with.
    Own({kRevolvers, kShotgun, kVest, kOddHat}, 101);
    Inventory().UpgradeEquip(kRevolvers);
    struct Case {
        Gear worn, shown;
        std::string basic, added;
    };
    // The difference in brackets is the shown item less the worn one in the same slot: 10 - 5 = +5
    // in green, 0 - 2 = -2 in red. It is left out when the item is itself worn or the difference
    // is zero. The odd hat meets an empty slot, so its whole 4 counts as gain.
    for (const auto& [worn, shown, basic, added] : {
             Case{kRevolvers, kRevolvers, "BASIC Attack + 5 \n", "UPGRADE ADD Attack + 2 \n"},
             {kRevolvers, kShotgun, "BASIC Attack + 10 (<color=#00ff00>+5</color>)\n",
              "UPGRADE ADD Attack + 0 (<color=#ff0000>-2</color>)\n"},
             {kVest, kVest, "BASIC MaxHp + 100% \n", "UPGRADE ADD MaxHp + 0% \n"},
             {kVest, kOddHat, "BASIC propID:9 + 4 (<color=#00ff00>+4</color>)\n",
              "UPGRADE ADD propID:9 + 0 \n"},
         }) {
        // Neighbouring cases share a worn item, so it is put on just once. This goes straight to
        // the inventory, and the step lets the page catch up before the icon is touched.
        if (!Inventory().IsPlayerEquipById(worn)) Inventory().PutOnEquip(worn);
        Step();
        Inspect(shown);
        EXPECT_EQ(TextOf(Detail("TxtPropsBasic")), basic);
        EXPECT_EQ(TextOf(Detail("TxtProps")), added);
        EXPECT_EQ(TextOf(Detail("BtnEquip")), worn == shown ? "Put off" : "Put on");
        Tap(*world, {540, 100});  // Beside the popup, over a tab.
        EXPECT_FALSE(IsOpen(UITYPE::EquipDetailView));
    }
}

TEST_F(EquipmentScreens, UpgradesCostGoldUntilItRunsOutOrTheLevelIsTheHighest) {
    Own({kShotgun}, 400);
    Toggle(kShotgun);
    Inspect(kShotgun);
    const auto& pulse = *Detail("TxtProps").Get<TweenScale>();
    EXPECT_FALSE(pulse.enabled());
    // The tween is looked at right after the tap, while it is still running.
    Tap(*world, Detail("BtnUpgrade"));
    EXPECT_TRUE(pulse.enabled());
    RunFor(0.3f);
    EXPECT_EQ(TextOf(Detail("TxtLv")), "Lv:2/3");
    EXPECT_EQ(TextOf(Detail("TxtUpgradeCost")), "x300");
    EXPECT_EQ(Icon(kShotgun).TxtLv->text, "Lv.2");
    // 400 - 101 = 299, one short of the 300 for the next level, which sets up the refusal below.
    EXPECT_EQ(TextOf(InMenu("GoldText")), "299");
    const RoleAttributes& hero = *RoleManager::PlayerRoleInfo()->RoleAttributes;
    EXPECT_EQ(TextOf(InMenu("TxtProps")),
              fmt::format("Attack {}    Life {}", hero.Attack, hero.MaxHp));
    EXPECT_TRUE(GuideManager::Instance().IsGuideType(Guide_TYPE::EQUIP_UPGRADE));

    Touch(Detail("BtnUpgrade"));
    EXPECT_EQ(TextOf(Detail("TxtLv")), "Lv:2/3");
    // The refused upgrade has opened the offer of gold, and it must be closed before the popup
    // beneath can be used again.
    Touch(In(UITYPE::GetGoldAdView, "BtnClose"));

    RoleManager::PlayerRoleInfo()->AddGold(1001);
    Touch(Detail("BtnUpgrade"));
    // 299 + 1001 = 1300, and the first touch takes 300. The second finds the highest level: it
    // takes nothing, although 1000 would cover the 900 in the table, and it offers no gold.
    Touch(Detail("BtnUpgrade"));
    EXPECT_EQ(TextOf(Detail("TxtLv")), "Lv:3/3");
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(IsOpen(UITYPE::GetGoldAdView));
}

TEST_F(EquipmentScreens, MarksFollowWhatIsNewAndWhatGoldCanUpgrade) {
    Own({kShotgun, kVest});
    EXPECT_TRUE(Icon(kShotgun).ImgIsNew->node().active());
    Toggle(kVest);
    Inspect(kShotgun);
    EXPECT_FALSE(Icon(kShotgun).ImgIsNew->node().active());
    EXPECT_FALSE(Icon(kVest).ImgCanUpgrade->node().active());
    // Both items have been inspected by now and there is no gold, so neither a new item nor a
    // possible upgrade lights the point.
    EXPECT_FALSE(InMenu("ImgEquipRedPoint").active());

    Touch(Detail("BtnSell"));
    Touch(Sale("BtnSale"));
    // The sale brought in 2000, more than the 101 that the vest's first upgrade costs, so the worn
    // vest gets its mark without being touched.
    EXPECT_TRUE(Icon(kVest).ImgCanUpgrade->node().active());
    EXPECT_TRUE(InMenu("ImgEquipRedPoint").active());

    Toggle(kVest);
    EXPECT_FALSE(InMenu("ImgEquipRedPoint").active()) << "only what is worn asks for an upgrade";
    EXPECT_FALSE(Icon(kVest).ImgCanUpgrade->node().active());
    Toggle(kVest);
    EXPECT_TRUE(InMenu("ImgEquipRedPoint").active());
}

TEST_F(EquipmentScreens, ASalePaysTheQualitysPriceAndHalfOfTheUpgrades) {
    // 401 is the sum of both upgrades, 101 + 300, so the purse is empty before the sale.
    Own({kShotgun, kVest}, 401);
    Inventory().UpgradeEquip(kShotgun);
    Inventory().UpgradeEquip(kShotgun);
    Toggle(kShotgun);
    Inspect(kShotgun);
    EXPECT_FALSE(GuideManager::Instance().IsGuideType(Guide_TYPE::EQUIP_SALE));
    Touch(Detail("BtnSell"));
    // The base price for quality 2 is 2000, and half of the 401 spent adds 200, with the fraction
    // dropped.
    EXPECT_EQ(TextOf(Sale("Price")), "2200");
    Touch(Sale("BtnClose"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(GuideManager::Instance().IsGuideType(Guide_TYPE::EQUIP_SALE))
        << "seeing the sale popup teaches the sale";

    Touch(Detail("BtnSell"));
    Touch(Sale("BtnSale"));
    EXPECT_EQ(Gold(), 2200);
    EXPECT_FALSE(IsOpen(UITYPE::EquipDetailView) || IsOpen(UITYPE::EquipSaleView));
    // The shotgun was worn when it was sold. Searching the whole page shows that it left its slot
    // as well as the inventory.
    EXPECT_THAT(ItemsIn("EquipView"), ElementsAre(kVest));
    EXPECT_TRUE(InMenu("GoGetGoldEffect").active());
    RunFor(0.8f);
    EXPECT_FALSE(InMenu("GoGetGoldEffect").active());
}

TEST_F(EquipmentScreens, AQualityBeyondTheKnownOnesHasNoBasePrice) {
    // Qualities on both sides of the known range give 0, including zero and a negative one.
    for (const auto& [quality, gold] : {std::pair{1, 1000}, {4, 5000}, {5, 0}, {0, 0}, {-1, 0}}) {
        EXPECT_EQ(EquipSaleView::GetInitGoldByQuality(quality), gold) << quality;
    }
}

TEST_F(EquipmentScreens, ASaleOfAnItemThatIsGonePaysNothing) {
    Own({kVest});
    Inspect(kVest);
    Touch(Detail("BtnSell"));
    // The item vanishes while its sale popup is open, so the sale has to look for it again when
    // the button is pressed. Otherwise it would pay the vest's 5000 for nothing.
    Inventory().RemoveEquip(kVest);
    Touch(Sale("BtnSale"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(IsOpen(UITYPE::EquipSaleView));
    EXPECT_FALSE(InMenu("GoGetGoldEffect").active());
}

TEST_F(EquipmentScreens, AFinishedVideoDoublesASaleOrGrantsGoldOnce) {
    Own({kVest});
    Inspect(kVest);
    Touch(Detail("BtnSell"));
    // Calling the callback directly takes the place of watching a video. The vest's price of 5000
    // is paid twice over.
    engine::FindFirst<EquipSaleView>()->OnVideoSuccess();
    Step(2);
    EXPECT_EQ(Gold(), 10000);

    Touch(InMenu("BtnGetGold"));
    engine::FindFirst<GetGoldAdView>()->OnVideoSuccess();
    Step();
    // The finished video added 2000 to the 10000. Touching the button again must not pay a second
    // time.
    Touch(InMenu("BtnGetGold"));
    EXPECT_EQ(Gold(), 12000);
}

TEST_F(EquipmentScreens, ALongListScrollsByFingerAndForTheTutorial) {
    constexpr int kFirst = 100, kLast = 139;
    // All forty items share one config and so one quality, and the first id is expected at the
    // top. Own is no use here because it ties the id to the config.
    for (int id = kFirst; id <= kLast; ++id) Inventory().AddEquip(id, kHat);
    OpenTab(kEquipTab);
    GuideManager& guide = GuideManager::Instance();
    EXPECT_EQ(guide.GuideFirstEquipItem(), &Icon(kFirst).node());
    EXPECT_FALSE(CanTouch(Icon(kLast).node()));

    Drag(*world, {540, 300}, {540, 800}, 5);
    RunFor(kSettleSeconds);
    EXPECT_FALSE(IsOpen(UITYPE::EquipDetailView)) << "a drag is no tap";
    EXPECT_TRUE(CanTouch(Icon(kLast).node()));

    guide._guideEquipId = kFirst + 7;
    // The icon is returned at once, while it is still out of reach. The list then glides to it, so
    // whoever points at it has to wait until it can be touched.
    const engine::Node* wanted = guide.GetGuideEquipItemUI();
    ASSERT_EQ(wanted, &Icon(kFirst + 7).node());
    EXPECT_FALSE(CanTouch(*wanted));
    RunFor(0.4f);
    EXPECT_TRUE(CanTouch(*wanted));
    // No item has this id, and the lookup answers with null instead of some other icon.
    guide._guideEquipId = kLast + 1;
    EXPECT_EQ(guide.GetGuideEquipItemUI(), nullptr);
}

TEST_F(EquipmentScreens, TheTutorialFindsTheSlotOfAWornItemNotItsOldPlaceInTheList) {
    Own({kShotgun});
    Toggle(kShotgun);
    GuideManager::Instance()._guideEquipId = kShotgun;
    // Icon finds the worn shotgun in its slot, so an old place in the list would be a different
    // node.
    EXPECT_EQ(GuideManager::Instance().GetGuideEquipItemUI(), &Icon(kShotgun).node());
}

TEST_F(EquipmentScreens, TheTutorialFindsItsButtonsWithoutShowingThePopup) {
    // No item is owned and no detail popup was opened. The lesson alone picks the button, which is
    // returned while still inactive.
    GuideManager& guide = GuideManager::Instance();
    EXPECT_EQ(guide.GuideOpenEquip(), &InMenu("Button_0"));
    for (const auto& [lesson, name] : {std::pair{Guide_TYPE::EQUIP_PUTON, "BtnEquip"},
                                       {Guide_TYPE::EQUIP_UPGRADE, "BtnUpgrade"},
                                       {Guide_TYPE::EQUIP_SALE, "BtnSell"}}) {
        guide.GuideType = lesson;
        const engine::Node& button = guide.GetEquipDetalBtn()->node();
        EXPECT_EQ(button.name, name);
        EXPECT_FALSE(button.active());
    }
}

}  // namespace
}  // namespace game
