/*
 * Checks how nine skills are drawn for an offer and how the view spins them on three reels until
 * one is taken. The first tests call DrawSkillOffer directly, on text where '|' parts the sets,
 * ';' the entries and ',' a skill from its weight. The rest use the Reels fixture, which starts a
 * run, pauses it, opens the view and steps the world until the reels rest. Offers and cells are
 * laid out reel by reel, so index 3 begins the second reel, and the first cell of a reel is the
 * one that rests in the middle row.
 */
#include <algorithm>
#include <set>

#include "combat/records/player_role_info.h"
#include "combat/skills/skill_info.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/run/battle_view.h"
#include "ui/run/choose_skill_view.h"
#include "ui/run/skill_offer.h"
#include "ui/view_test.h"
#include "world/drops/result_reward.h"
#include "world/map/level_data.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;

using SkillOffer = GameTest;

// Without 22 each set still has five skills for its three cells, so no basic skill below 21 may
// appear. The first reel's pick must be unique in the whole offer. The second's is counted from
// index 3 on, which leaves the first reel's fillers free to show it.
TEST_F(SkillOffer, EachSetFillsAReelAndNoPickComesTwice) {
    const std::string set = "21,10;22,10;23,10;24,10;25,10;26,10";
    for (int draw = 0; draw < 50; ++draw) {
        const auto offer = DrawSkillOffer(set + '|' + set + '|' + set, {"22"});
        ASSERT_EQ(offer.size(), 9u);
        EXPECT_THAT(offer, Each(testing::AllOf(testing::Ge(21), testing::Ne(22))));
        EXPECT_EQ(std::ranges::count(offer, offer[0]), 1);
        EXPECT_EQ(std::count(offer.begin() + 3, offer.end(), offer[3]), 1);
    }
}

// With one skill in each set, the first entry tells which set came first. If the orders are
// equally likely, the chance that some set never leads in 30 draws is about 3 * (2/3)^30, or
// 0.00002.
TEST_F(SkillOffer, TheSetsComeInARandomOrder) {
    std::set<int> firstPicks;
    for (int draw = 0; draw < 30; ++draw) {
        firstPicks.insert(DrawSkillOffer("21,10|22,10|23,10", {})[0]);
    }
    EXPECT_THAT(firstPicks, ElementsAre(21, 22, 23));
}

// The lighter skill wins two times in three: of the rolls 0, 1 and 2, both 0 and the boundary 1 go
// to skill 21. A plain 1:2 split would give 200 instead of 400. The margin of 45 is nearly four
// standard deviations, so chance seldom fails the test.
TEST_F(SkillOffer, WeightsDecideThePickAndABoundaryGoesToTheEarlier) {
    int first = 0;
    for (int draw = 0; draw < 600; ++draw) first += DrawSkillOffer("21,1;22,2", {})[0] == 21;
    EXPECT_NEAR(first, 400, 45);
}

TEST_F(SkillOffer, ThinSetsAreMadeUpToNineFromTheBasicSkills) {
    // An empty cell and a set whose one skill is excluded both fall back to skill 1. A weight of 0
    // still lets a lone skill be picked, and an entry that can't be read is skipped in favour of
    // the next.
    for (const auto& [cell, pick] :
         {std::pair{"", 1}, {"30,0", 30}, {"22,5", 1}, {"x,1;31,5", 31}}) {
        const auto offer = DrawSkillOffer(cell, {"22"});
        ASSERT_EQ(offer.size(), 9u);
        EXPECT_EQ(offer[0], pick) << cell;
        EXPECT_THAT(std::vector(offer.begin() + 1, offer.end()),
                    Each(testing::AllOf(testing::Ge(1), testing::Le(9))));
    }
    // One error for the four cells: the malformed entry is reported, while the empty, zero-weight
    // and excluded cases are silent.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("x,1")));

    std::set<int> filled;
    for (int draw = 0; draw < 40; ++draw) {
        const auto offer = DrawSkillOffer("", {});
        // The first entry is left out because it is the fallback pick. Skill 1 must still turn up
        // behind it, so a filler may repeat that pick.
        filled.insert(offer.begin() + 1, offer.end());
    }
    EXPECT_THAT(filled, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9)) << "every basic skill can fill";
}

class Reels : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Row 1 pays 75 gold and row 2 gives an item, which the last test tells apart by the gold
        // total and the icon shown.
        WriteTable("Result_Reward_Data", "ID\tRewardType\tNumOrEquipId\n1\t1\t75\n2\t2\t7");
        StartRun();
    }

    // Pauses before opening, so the reels have to turn while the game stands still. The cast
    // throws if another view type comes back.
    ChooseSkillUIView& EnterBar() {
        GameCtrl::Instance().SetIsPause(true);
        return dynamic_cast<ChooseSkillUIView&>(Open(UITYPE::ChooseSkillUIView));
    }

    static std::vector<float> Heights(const ChooseSkillUIView& reels) {
        std::vector<float> heights;
        for (const auto& cell : reels.chooseones) heights.push_back(cell->node().localPosition().y);
        return heights;
    }
};

// Long frames must not carry a cell past its place: steps of 1.3 seconds end in the same rows, 180
// apart, as ordinary ones.
TEST_F(Reels, SpinInAPauseAndStopOneRowLowerWhateverTheFrameLength) {
    for (float frame : {engine::kFrameSeconds, 0.07f, 1.3f}) {
        ChooseSkillUIView& reels = EnterBar();
        for (int i = 0; i < 90; ++i) world->Step(frame);
        EXPECT_THAT(Heights(reels), ElementsAre(0, -180, 180, 0, -180, 180, 0, -180, 180)) << frame;
        // The first cell of a reel rests at height 0, so the reel's label has to name that cell's
        // skill.
        for (int reel = 0; reel < kReelCount; ++reel) {
            const auto id = std::to_string(reels.chooseones[kCellsPerReel * reel]->skillid);
            EXPECT_EQ(reels.skillnameList[reel]->text,
                      Tables().GetSkill_SkillDataModelInstance().GetElementById(id)->Name);
        }
        // No skill is tapped here, so the view is closed by hand before the next frame length
        // opens it again.
        UIManager::Instance().CloseUI(UITYPE::ChooseSkillUIView);
    }
}

TEST_F(Reels, OnlyAStoppedMiddleCellGivesItsSkillAndStartsTheNextLevel) {
    Step();
    const float start = Hero().node().position().x;
    const auto& hud =
        dynamic_cast<BattleView&>(*UIManager::Instance().GetOpenUI(UITYPE::BattleView));
    for (int level = 1; level <= 2; ++level) {
        // The hero is moved and a kill is counted so that the resets checked below have something
        // to undo.
        Hero().node().Move(engine::kRight * 2.f);
        MapManager::Instance().AddKillEnemyNum(1);
        ChooseSkillUIView& reels = EnterBar();
        const ChooseSkillItem& middle = *reels.chooseones[3];
        // The cell can't be touched while its reel turns. The wait ends at the first touchable
        // moment, when the cell must already be exactly in the middle row.
        ASSERT_TRUE(RunUntil([&] { return engine::TouchablePoint(middle.node()).has_value(); }, 2));
        EXPECT_EQ(middle.node().localPosition().y, 0);

        // Cell 4 rests a row away from the middle of the same reel, so tapping it must leave the
        // view open.
        Tap(*world, reels.chooseones[4]->node());
        EXPECT_TRUE(reels.IsOpened());
        Tap(*world, middle.node());
        EXPECT_FALSE(reels.IsOpened());
        EXPECT_FALSE(GameCtrl::Instance().IsPause());
        EXPECT_EQ(Player::Instance()->RoleInfo->skillInfoList.back()->Id,
                  std::to_string(middle.skillid));
        EXPECT_EQ(MapLevelDataModule::curLevelId(), level + 1);
        EXPECT_FLOAT_EQ(Hero().node().position().x, start) << "the hero starts the level afresh";
        EXPECT_EQ(hud.TxtLv->text, fmt::format("Lv.{}", level + 1));
        EXPECT_EQ(hud.TxtMonsterNum->text,
                  fmt::format("0/{}", MapManager::Instance().GetTotalEnemyNum()));
    }
}

TEST_F(Reels, TheMiddleRowOvershootsAndComesBackAtHalfSpeed) {
    ChooseSkillUIView& reels = EnterBar();
    const ChooseSkillItem& middle = *reels.chooseones[3];
    // The label is filled again when the reel stops turning, so clearing it first marks the frame
    // from which the settling is recorded.
    reels.skillnameList[1]->text.clear();
    ASSERT_TRUE(RunUntil([&] { return !reels.skillnameList[1]->text.empty(); }, 2));

    std::vector<float> heights;
    for (int frame = 0; frame < 20; ++frame) {
        world->Step(engine::kFrameSeconds);
        heights.push_back(middle.node().localPosition().y);
    }
    const auto lowest = std::ranges::min_element(heights);
    const auto back = std::find_if(lowest, heights.end(), [](float y) { return y >= 0; });
    ASSERT_NE(back, heights.end());
    // The cell sinks until it has passed -54, and the upper bound on the overrun allows for the
    // length of one frame's move.
    EXPECT_THAT(*lowest, testing::AllOf(testing::Lt(-54), testing::Gt(-54 - 30)));
    // heights[0] is taken after one step, so the way down lasts index + 1 frames. If the lowest
    // point is heights[2], three frames down, the return must take six and reach 0 at heights[8].
    EXPECT_EQ(back - lowest, 2 * (lowest - heights.begin() + 1)) << testing::PrintToString(heights);
    EXPECT_THAT(std::vector(back, heights.end()), Each(0));
}

TEST_F(Reels, TheBarShowsTheBartenderThatStandsThere) {
    // The flag is set before each opening, and going back to false shows that the second opening
    // leaves nothing behind.
    for (const bool girl : {false, true, false}) {
        MapManager::Instance().isShowGril = girl;
        const ChooseSkillUIView& reels = EnterBar();
        EXPECT_EQ(reels.ImgGirl->node().activeSelf(), girl);
        EXPECT_NE(reels.ImgBoy->node().activeSelf(), girl);
        UIManager::Instance().CloseUI(UITYPE::ChooseSkillUIView);
    }
}

TEST_F(Reels, OnlyTheDefenceSkillShowsTheHeroesShield) {
    const engine::Node& shield = *Hero().EffectDefenseGo;
    // The plain skill goes first, since the shield has to be still hidden when it is checked.
    for (const auto& [skill, shown] : {std::pair{2, false}, {12, true}}) {
        ChooseSkillUIView& reels = EnterBar();
        ChooseSkillItem& middle = *reels.chooseones[3];
        // Replaces the drawn skill with the one under test. This has to precede the tap, which
        // hands over whatever skill the cell holds.
        middle.Init(skill, reels.skillnameList[0]);
        ASSERT_TRUE(RunUntil([&] { return engine::TouchablePoint(middle.node()).has_value(); }, 2));
        Tap(*world, middle.node());
        EXPECT_EQ(Hero().RoleInfo->skillInfoList.back()->Id, std::to_string(skill));
        EXPECT_EQ(shield.activeSelf(), shown) << skill;
    }
}

TEST_F(Reels, ASkillTakenAsOftenAsAllowedLeavesTheOffer) {
    // Takes whichever skill leads the first draw and adds it up to its limit from the skill table.
    // After that it may not lead again in 100 draws.
    const auto id = std::to_string(ChooseSkillUIView::GetSkill9().front());
    const int most = Tables().GetSkill_SkillDataModelInstance().GetElementById(id)->ChooseMaxNUm;
    for (int i = 0; i < most; ++i) Player::Instance()->InitAddSkill(id);
    for (int draw = 0; draw < 100; ++draw) {
        ASSERT_NE(std::to_string(ChooseSkillUIView::GetSkill9().front()), id);
    }
}

TEST_F(Reels, EachShowingMovesTheRewardCursorAndAVideoGrantsItsRow) {
    // The table has two rows, so a cursor of 3 is past the end and wraps to row 1. Showing that
    // row moves the cursor on to 2.
    ResultRewardDataModule::SetResultRewardID(3);
    ChooseSkillUIView& reels = EnterBar();
    EXPECT_EQ(ResultRewardDataModule::ResultRewardID(), 2);
    EXPECT_TRUE(Named("RewardButton").activeSelf());

    const int gold = RoleManager::PlayerRoleInfo()->Gold;
    // The button is animated while the reward is granted, so its place and scale are checked
    // afterwards: it must be hidden but ready for the next showing.
    const engine::Vec3 home = Named("RewardButton").localPosition();
    reels.OnVideoSuccess();
    RunFor(1.3f);
    EXPECT_EQ(RoleManager::PlayerRoleInfo()->Gold, gold + 75);
    EXPECT_FALSE(Named("RewardButton").activeSelf());
    EXPECT_EQ(Named("RewardButton").localPosition(), home);
    EXPECT_EQ(Named("RewardButton").localScale(), engine::Vec3(1));

    // The cursor stands at 2 by now, so this showing presents the item of row 2.
    reels.ShowAdReward();
    EXPECT_TRUE(Named("RewardButton").activeSelf());
    EXPECT_EQ(Named<engine::Image>("ImgEquipIcon").sprite->name, "equip_shotgun");
    EXPECT_EQ(Named<engine::Image>("ImgEquipBg").sprite->name, "bg_quality_1");
}

}  // namespace
}  // namespace game
