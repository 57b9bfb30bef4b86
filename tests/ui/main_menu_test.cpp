/*
 * Plays the main menu and the chapter list as a player would, with swipes, tabs and buttons in a
 * booted game. The menu tests cover the theme carousel, the three pages behind the tabs and the
 * shop's boxes; the ChapterList tests cover the popup that picks a chapter. Many checks depend on
 * time: a plain Tap or Drag leaves an animation running so that its middle can be inspected, while
 * waiting for it to settle shows its end. The selected theme lives in GameCtrl, and both screens
 * read and change it.
 */
#include "combat/records/player_role_info.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/controls.h"
#include "foundation/app/game_app.h"
#include "ui/menu/chapter_list.h"
#include "ui/menu/main_view.h"
#include "ui/menu/shop_view.h"
#include "ui/menu/theme_card.h"
#include "ui/menu_test.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

using testing::ElementsAre;

class MainMenu : public MenuTest {
protected:
    // Themes count from 1 and the cards from 0.
    static engine::Node& Card(int theme) { return *InMenu("ThemeContent").child(theme - 1); }
    // A locked card is drawn gray through a material on its image, so having a material at all is
    // the sign.
    static bool IsGray(int theme) {
        return Card(theme).FindDeep("ThemeButton")->Get<engine::Image>()->material.has_value();
    }
    static MainView& Menu() { return *InMenu("Tabs").GetInParents<MainView>(); }
    static bool FigureShows() { return GameApp::instance()->ui3dModelCamera->node().active(); }
};

TEST_F(MainMenu, SwipesChooseTheThemeAndALockedOneCannotBeStarted) {
    Boot();
    struct Case {
        float swipe;
        int theme;
        std::string unlock;
    };
    int previous = GameCtrl::CurrentTheme();
    // The first swipe pulls against the beginning and the last against the end, and both leave the
    // theme as it was. Themes 2 and 3 are locked, while 4 expects no hint and can be started.
    for (const auto& [swipe, theme, unlock] : {
             Case{400, 1, ""},
             {-400, 2, "Clear Stage 1 to unlock"},
             {-400, 3, "Clear Stage 2 to unlock"},
             {-400, 4, ""},
             {-400, 4, ""},
         }) {
        Swipe(swipe, 8);
        ASSERT_EQ(GameCtrl::CurrentTheme(), theme);
        EXPECT_NEAR(Card(theme).position().x, 540, 0.1f);
        EXPECT_EQ(Card(theme).FindDeep("Level")->localScale().x, 1);
        // Where the theme did not change, the previous card is the current one and must keep its
        // full size.
        if (previous != theme) {
            EXPECT_FLOAT_EQ(Card(previous).FindDeep("Level")->localScale().x, 0.4f) << previous;
        }
        previous = theme;
        EXPECT_EQ(CanTouch(InMenu("StartButton")), unlock.empty()) << theme;
        EXPECT_EQ(InMenu("Start_Button").activeSelf(), unlock.empty()) << "on the start page";
        EXPECT_EQ(IsGray(theme), !unlock.empty()) << theme;
        const engine::Node& hint = *Card(theme).FindDeep("UnlockText");
        EXPECT_EQ(hint.active() ? TextOf(hint) : "", unlock);
    }
    // The swipes end on theme 4, which is open, so the start goes through.
    Touch(InMenu("StartButton"));
    EXPECT_TRUE(IsOpen(UITYPE::NoticeView));
    EXPECT_FALSE(IsOpen(UITYPE::MainView));
}

TEST_F(MainMenu, ReturnsToTheHighestUnlockedTheme) {
    Boot();
    // The menu is closed while the progress changes, so opening it again has to read the new
    // values and pick the theme.
    UIManager::Instance().CloseAllUI();
    GameCtrl::SetCurrentMaxTheme(2);
    GameCtrl::SetStrengthValue(15);
    RoleManager::PlayerRoleInfo()->AddGold(70);
    UIManager::Instance().OpenUI(UITYPE::MainView);
    Step();

    EXPECT_EQ(GameCtrl::CurrentTheme(), 2);
    EXPECT_NEAR(Card(2).position().x, 540, 0.1f);
    EXPECT_EQ(TextOf(*Card(2).FindDeep("ThemeNameText")), "Second");
    EXPECT_FALSE(IsGray(2));
    EXPECT_TRUE(IsGray(3));
    EXPECT_LT(Card(1).FindDeep("Level")->localScale().x, 1);
    EXPECT_EQ(Card(2).FindDeep("ThemeButton")->Get<engine::Image>()->sprite->name,
              "_0091_xuanguan 2");
    EXPECT_EQ(TextOf(InMenu("GoldText")), "70");
    EXPECT_EQ(TextOf(InMenu("StrengthText")), "15");

    GameCtrl::SetStrengthValue(9);
    // Setting the strength does not by itself promise a new text. The event refreshes the label
    // within the call, so no step is needed.
    UIBase::SendEvent(EventNames::OnRefreshStrengthValue);
    EXPECT_EQ(TextOf(InMenu("StrengthText")), "9");
}

TEST_F(MainMenu, EachTabShowsItsOwnPageAndNoSpareTabCanBeTouched) {
    Boot();
    std::vector<engine::Vec3> places;
    for (const auto* tab : InMenu("Tabs").GetAllInChildren<engine::Button>(engine::Among::All)) {
        places.push_back(tab->node().localPosition());
    }
    // The selected tab takes 360 of the 1080 width and the other four 180 each: its centre lies at
    // -540 + 180 + 180 = -180, and it is raised from -22 to 32.
    EXPECT_THAT(places,
                ElementsAre(IsNear({-450, -22, 0}), IsNear({-180, 32, 0}), IsNear({90, -22, 0}),
                            IsNear({270, -22, 0}), IsNear({450, -22, 0})));
    EXPECT_THAT(InMenu("Front").localPosition(), IsNear({-180, -22, 0}));

    // The sequence holds repeated tabs and jumps across the middle page, so a tab is also checked
    // when it is already open and when a page is skipped.
    for (Tab tab : {kStartTab, kEquipTab, kShopTab, kShopTab, kStartTab, kStartTab, kShopTab,
                    kEquipTab, kStartTab}) {
        OpenTab(tab);
        Swipe(tab == kStartTab ? 600 : -600, 6);  // Only tabs turn the pages.
        EXPECT_EQ(CanTouch(InMenu("BtnSort")), tab == kEquipTab);
        EXPECT_EQ(FigureShows(), tab == kEquipTab);
        EXPECT_EQ(CanTouch(InMenu("StartButton")), tab == kStartTab);
        EXPECT_EQ(CanTouch(InMenu("ThemeScrollView")), tab == kStartTab);
        EXPECT_EQ(CanTouch(InMenu("box1Button")), tab == kShopTab);
        EXPECT_FALSE(CanTouch(InMenu("Button_3")) || CanTouch(InMenu("Button_4")));
    }
}

TEST_F(MainMenu, StartingWhileThePagesGlideLeavesNoFigureOrWrongTabBehind) {
    Boot();
    // Plain taps do not wait for the pages to settle, so the game starts while the equipment page
    // is still gliding in.
    Tap(*world, InMenu("Button_0"));
    Tap(*world, InMenu("Start_Button"));
    ASSERT_TRUE(IsOpen(UITYPE::NoticeView));
    EXPECT_FALSE(FigureShows());

    RaiseGameState(GameState::PrepareGame);
    // Back in the menu the highlight must sit on the start tab, although the last tab touched was
    // the one for equipment.
    EXPECT_EQ(InMenu("Front").localPosition().x, InMenu("Button_1").localPosition().x);
    OpenTab(kEquipTab);
    EXPECT_TRUE(CanTouch(InMenu("BtnSort")));
}

TEST_F(MainMenu, OnlyTheNeighbouringCardsFadeInWhenTheCarouselReturns) {
    Boot();
    OpenTab(kShopTab);
    Tap(*world, InMenu("Button_1"));
    // Stops at the first frame in which the card is back. The middle card is solid at once, while
    // its neighbour has barely begun to fade in.
    ASSERT_TRUE(RunUntil([] { return Card(1).active(); }));
    EXPECT_EQ(Card(1).Get<engine::Widget>()->alpha, 1);
    EXPECT_LT(Card(2).Get<engine::Widget>()->alpha, 0.3f);
    RunFor(0.5f);
    EXPECT_EQ(Card(2).Get<engine::Widget>()->alpha, 1);
}

TEST_F(MainMenu, ADragOfThePagesTurnsWithAClickToAnyPageButTheShop) {
    Boot();
    OpenTab(kEquipTab);
    // A drag to the shop is refused with a popup that lasts about a second: it is still there
    // after 0.9 and gone after 1.1. The equipment page and its figure stay.
    Menu().EndDragItem(kShopTab);
    RunFor(0.9f);
    EXPECT_TRUE(InMenu("PopupGroup").active());
    RunFor(0.2f);
    EXPECT_FALSE(InMenu("PopupGroup").active());
    EXPECT_TRUE(FigureShows());

    const std::size_t sounds = engine::PlayingSources().size();
    Menu().EndDragItem(kStartTab);
    // Exactly one more source is playing, the click of the page turning.
    EXPECT_EQ(engine::PlayingSources().size(), sounds + 1);
    RunFor(kSettleSeconds);
    EXPECT_FALSE(FigureShows());
    EXPECT_TRUE(CanTouch(InMenu("ThemeScrollView")) && CanTouch(InMenu("StartButton")));
}

TEST_F(MainMenu, PromptsHideAfterTwoSeconds) {
    Boot();
    auto& card = *Card(1).Get<StartView>();
    engine::Node& menuPrompt = *Menu().node().Find("PromotUI");
    engine::Node& cardPrompt = *card.node().Find("PromotUI");
    menuPrompt.SetActive(true);
    cardPrompt.SetActive(true);
    Menu().StartRoutine(Menu().PromotCountDown());
    card.StartRoutine(card.PromotCountDown());
    RunFor(1.9f);
    EXPECT_TRUE(menuPrompt.active() && cardPrompt.active());
    RunFor(0.2f);
    EXPECT_FALSE(menuPrompt.active() || cardPrompt.active());
}

TEST_F(MainMenu, EachBoxGrantsItsOwnItemAndShowsItForThreeSeconds) {
    // Each box holds a single item, so the weighted draw has just one possible result, and the two
    // boxes can be told apart by their prizes.
    WriteTable("ShoppingMall_BoxData", "ID\tBoxId\tEquipIdAndWeight\n1\t1\t16,10\n2\t2\t15,10");
    Boot();
    OpenTab(kShopTab);
    EXPECT_FALSE(InMenu("ImgEquipRedPoint").active());
    for (const auto& [box, prize] :
         {std::pair{"box1", "Ranch Vest"}, std::pair{"box2", "Boomstick"}}) {
        Tap(*world, InMenu(box + std::string("Button")));
        EXPECT_FALSE(InMenu("EquipIcon").active()) << "the box is still shut";
        // The prize is checked at 2.8 seconds and its absence at 3.1, on either side of the three
        // seconds for which it is shown.
        RunFor(2.8f);
        EXPECT_TRUE(InMenu("EquipIcon").active());
        EXPECT_TRUE(InMenu(box + std::string("Opening")).active());
        EXPECT_EQ(TextOf(InMenu("EquipName")), prize);
        EXPECT_FALSE(InMenu("huangjinParticleSystem").active());
        RunFor(0.3f);
        EXPECT_FALSE(InMenu("kaibaoxiang").active());
        EXPECT_TRUE(InMenu("huangjinParticleSystem").active());
    }
    EXPECT_EQ(Inventory().EquipStoreDict.size(), 2u);
    EXPECT_TRUE(InMenu("ImgEquipRedPoint").active());

    // No box has the id 0, so nothing is granted and no opening is shown.
    InMenu("ShopView").Get<ShopView>()->SuccessOpenBox(0);
    EXPECT_EQ(Inventory().EquipStoreDict.size(), 2u);
    EXPECT_FALSE(InMenu("kaibaoxiang").active());

    // The page is left while the prize is still on show, so coming back has to clean up what the
    // running animation had not finished.
    Tap(*world, InMenu("box1Button"));
    RunFor(2.8f);
    Tap(*world, InMenu("Button_0"));
    Tap(*world, InMenu("Button_2"));
    EXPECT_FALSE(InMenu("kaibaoxiang").active()) << "coming back closes the open box";
    EXPECT_TRUE(InMenu("huangjinParticleSystem").active());
}

class ChapterList : public MenuTest {
protected:
    void Open() {
        // Boots on each call, so a test that opens the list twice also goes through a fresh start.
        Boot();
        UIManager::Instance().OpenUI(UITYPE::ChooseThemeView);
        RunFor(0.3f);
    }
    static engine::Node& Part(std::string_view name) { return In(UITYPE::ChooseThemeView, name); }
    static ScrollIntStageListCtrl& Carousel() {
        return *Part("Carousel").Get<ScrollIntStageListCtrl>();
    }
    // The last child is drawn over its siblings, so the card in the middle has to come last.
    static engine::Node& FrontCard() { return *Part("Cards").children().back(); }
    /// So slowly that the row coasts no further.
    void TurnOneCard() { Swipe(-480, 120); }
};

TEST_F(ChapterList, DragsSnapToAChapterAndAnOpenOneCanBePicked) {
    Open();
    struct Case {
        std::string title, lock;
    };
    for (const auto& [title, lock] :
         {Case{"2", "Clear Stage  1to Unlock"}, {"3", "Clear Stage  2to Unlock"}, {"4", ""}}) {
        TurnOneCard();
        EXPECT_EQ(TextOf(Part("Text_Title")), title);
        EXPECT_EQ(Part("lockparent").active() ? TextOf(Part("Text_Lock")) : "", lock);
        EXPECT_EQ(CanTouch(Part("Button_Change")), lock.empty());
        EXPECT_NE(FrontCard().FindDeep("Stage" + title), nullptr);
        EXPECT_NEAR(FrontCard().position().x, 540, 0.1f);
        EXPECT_NEAR(FrontCard().localScale().x, 1.75f, 1e-3f);
        EXPECT_EQ(Part("Cards").childCount(), 3) << "only the cards near the middle exist";
    }
    Touch(Part("Button_Change"));
    EXPECT_FALSE(IsOpen(UITYPE::ChooseThemeView));
    EXPECT_EQ(GameCtrl::CurrentTheme(), 4);
    EXPECT_EQ(TextOf(InMenu("ThemeNameText")), "Fourth");

    // The list is opened after another boot and still begins at the chapter that was picked.
    Open();
    EXPECT_EQ(TextOf(Part("Text_Title")), "4");
}

TEST_F(ChapterList, ASnapReportsAtOnceAndSwingsPastTheChapterBeforeItSettles) {
    Open();
    const engine::Node& cards = Part("Cards");
    std::vector<float> reported;
    Carousel().OnScrollEnd = [&](int, StageListOneCtrl*) {
        reported.push_back(cards.localPosition().x);
    };
    // The drag covers 200 at 2 per frame, too short for a whole card, which leaves the row between
    // two chapters for the snap.
    Drag(*world, {640, 1000}, {440, 1000}, 100);
    std::vector<float> swing;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        swing.push_back(cards.localPosition().x);
    }
    ASSERT_EQ(reported.size(), 1u);
    // The report comes before the row has moved to its place, so the position at that moment is
    // the distance still to go. The swing passes zero by 10 on the other side: from a positive
    // distance its lowest point is about -10.
    const float jump = reported[0];
    ASSERT_GT(std::abs(jump), 1) << "the row was let go between two chapters";
    const float beyond =
        jump > 0 ? *std::ranges::min_element(swing) : *std::ranges::max_element(swing);
    EXPECT_NEAR(beyond, jump > 0 ? -10 : 10, 1);
    EXPECT_EQ(swing.back(), 0);
}

TEST_F(ChapterList, AFlingCoastsToTheChapterThatIsStillToCome) {
    Open();
    // 160 per frame is fast enough to coast past the four chapters to the last card, which has no
    // button to pick it.
    Swipe(-800, 5);
    EXPECT_EQ(TextOf(Part("Text_Title")), "Reach Stage");
    EXPECT_TRUE(Part("title_hero").active());
    EXPECT_TRUE(FrontCard().Find("commingparent")->active());
    EXPECT_FALSE(Part("Button_Change").active());
    Touch(Part("Button_Close"));
    EXPECT_EQ(GameCtrl::CurrentTheme(), 1);
}

TEST_F(ChapterList, ClosingInTheMiddleOfASnapDoesNotShiftTheNextOpening) {
    Open();
    Drag(*world, {640, 1000}, {440, 1000}, 100);
    Step(3);
    // Makes sure that the list is closed in the middle of the snap, with the card still well away
    // from its place.
    ASSERT_GT(std::abs(FrontCard().position().x - 540), 20);
    UIManager::Instance().CloseUI(UITYPE::ChooseThemeView);
    Open();
    EXPECT_NEAR(FrontCard().position().x, 540, 0.1f);
}

TEST_F(ChapterList, AnAnimatedMoveTakesHalfASecondUnlessItIsThereAlready) {
    Open();
    std::vector<int> arrivals;
    Carousel().OnScrollEnd = [&](int index, StageListOneCtrl*) { arrivals.push_back(index); };
    // The list is already at 0, so the arrival is reported within the call. 9 lies beyond the last
    // card and is ignored without a report.
    Carousel().GotoInt(0, true);
    Carousel().GotoInt(9, true);
    EXPECT_THAT(arrivals, ElementsAre(0));

    Carousel().GotoInt(3, true);
    RunFor(0.25f);
    // Index 3 of the five cards lies at 3/4 = 0.75 of the way. After half of the time a move that
    // slows down has covered 1 - 0.5 * 0.5 = 0.75 of that, which gives 0.5625.
    EXPECT_NEAR(Carousel().normalizedPosition().x, 0.75f * 0.75f, 0.03f);
    EXPECT_THAT(arrivals, ElementsAre(0));
    RunFor(0.3f);
    EXPECT_THAT(arrivals, ElementsAre(0, 3));
    EXPECT_NE(FrontCard().FindDeep("Stage4"), nullptr);
}

}  // namespace
}  // namespace game
