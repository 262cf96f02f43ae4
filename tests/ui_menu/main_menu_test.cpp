/*
 * Checks the main menu's frame: which popups a start opens, how the pages turn and lock, and what
 * the map, its entry buttons and the enemy list show. Most tests open a menu at a level index,
 * change the save or ReloadSceneSettings, and call ReloadMenu so that a new start reads the
 * change. That state is global, so it has to be set before the reload that should see it. Input
 * goes in through Script or through taps and drags on game, and results are read from the objects
 * under Menu().
 */
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/services/date_time_manager.h"
#include "support/menu_fixture.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/popups/popup_resume_game.h"
#include "ui_ingame/widgets/level_enemy_row.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/buttons.h"
#include "ui_kit/popup_base.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_panel.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/map/enemies_preview.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/map/popup_level_enemies.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

using Names = std::vector<std::string>;
using Tab = MainMenuButtonTabType;

class MenuFrame : public MenuFixture {
protected:
    // The names come in the order in which GetAllInChildren finds the popups, so a test that
    // compares the whole list fixes that order too.
    static Names OpenPopups() {
        Names names;
        for (const Ref<PopupBase>& popup : Menu()->object->GetAllInChildren<PopupBase>()) {
            if (popup->IsOpen()) names.push_back(popup->object->name);
        }
        return names;
    }

    // The cast works because a tab's enum value is also its page index; PageOf relies on the same
    // match.
    static Tab Page() { return static_cast<Tab>(Menu()->horizontalScroll->currentID); }
    static Ref<Object> PageOf(Tab tab) {
        return Menu()->horizontalScroll->listPanels.at(static_cast<int>(tab))->object;
    }
    // A page passes when it is active, its left edge is within half a unit of x = 0 and it is as
    // wide as the menu. A page caught halfway through a turn fails.
    static bool FillsScreen(Tab tab) {
        const Rect page = PageOf(tab)->WorldRect();
        return PageOf(tab)->IsActiveInScene() && std::abs(page.min.x) < 0.5f &&
               std::abs(page.Width() - Menu()->object->Size().x) < 0.5f;
    }

    // The drag starts at x = 600, so a distance of 112 ends at 488. The wait lets the page come to
    // rest before its place is read.
    void SwipeLeft(float distance) {
        game->Drag({600, 1300}, {600 - distance, 1300});
        game->Wait(0.5f);
    }
};

TEST_F(MenuFrame, AnUnfinishedRunAndAnApologyShowTogetherWithoutAnOffer) {
    OpenMenu(2);
    SaveManager::get->SetLeftDuringAGame(true);
    SaveManager::get->SaveCurrentWave(3);
    SaveManager::get->thereWasAnIssueWithTheTransition = true;
    R::get->SetToPreviousLevel();
    ReloadMenu();
    EXPECT_EQ(OpenPopups(), (Names{"PopupResumeGame", "PopupOopsieSaveSorry"}));
    // Levels are counted from 0, so index 1 is the "Chapter 2" below, and the saved wave 3 is
    // shown as wave 4.
    EXPECT_EQ(R::get->currentLevelGlobal, 1);
    // The wave that the run goes on with, counted as the wave bar counts it.
    EXPECT_THAT(Menu()->popupResume->textLevel->GetText(), testing::StartsWith("Chapter 2 - Wave 4/"));

    // The point is looked up once, so the second tap hits the same spot even if the button has
    // gone. The 500 gems must be paid once, not twice.
    const Vec2 claim = game->PointOf("Claim");
    game->Tap(claim);
    game->Tap(claim);
    EXPECT_EQ(Wallet(CurrencyType::Hard), 500);
    EXPECT_FALSE(SaveManager::get->thereWasAnIssueWithTheTransition);

    // Giving up the run clears its flag and brings the map back to the level reached, index 2.
    Menu()->RefuseToResumePreviousGame();
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
    EXPECT_EQ(Menu()->map->chapterText->GetText(), "Chapter 3");
}

TEST_F(MenuFrame, EachStartIntroducesOneFeatureUntilOnlyOffersAreLeft) {
    Start();
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
    game->SetLevel(11);
    // Each pass reads the popup before it reloads, so the first name belongs to the menu shown
    // after SetLevel and the others to the reload of the pass before.
    for (const char* expected : {"PopupGearTuto", "PopupGachaTuto", "PopupOldPlayersProgressTrack"}) {
        EXPECT_EQ(OpenPopups(), Names{expected});
        ReloadMenu();
    }
    // The experience that is owed is offered until it is claimed.
    Script("tap PopupOldPlayersProgressTrack/Content/Claim");
    // No reload stands between the claim and this check: the next introduction follows at once.
    EXPECT_EQ(OpenPopups(), Names{"PopupProgressTrackTuto"});
    for (const char* expected :
         {"PopupBestiaryTuto", "PopupSocialModeTuto", "PopupWardrobeTuto", "PopupPvPTuto", "PopupSpecialOffer"}) {
        // The popup on screen has been checked already, so here the reload comes first.
        ReloadMenu();
        EXPECT_EQ(OpenPopups(), Names{expected});
    }
}

TEST_F(MenuFrame, SummonsAreIntroducedAsSoonAsTheyUnlockAndOnlyOnce) {
    Start();
    game->SetLevel(1);
    EXPECT_TRUE(SaveManager::get->IsGatchaUnlocked());
    EXPECT_FALSE(R::get->IsHeroesUnlocked());
    EXPECT_EQ(OpenPopups(), Names{"PopupGachaTuto"});
    // Showing the popup is enough to mark it as seen; nothing has been tapped yet.
    EXPECT_TRUE(SaveManager::get->IsGatchaTutoSeen());

    game->SetLevel(2);
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("PopupGachaTuto")));
}

TEST_F(MenuFrame, LockedTabsSayWhenTheyOpenAndStayOutOfView) {
    OpenMenu(1);
    // The text is taken from the Gear tab but also changes when Heroes is tapped, so both tabs
    // must share one popup.
    const Ref<Text> message = Menu()->tabBar->GetTabButton(Tab::Gear)->notAvailablePopup->popUpText;
    Script("tap TabGear");
    EXPECT_EQ(message->GetText(), "Unlocks at chapter 6");
    Script("tap TabHeroes");
    EXPECT_EQ(message->GetText(), "Unlocks at chapter 3");

    // Press, move and release are separate steps so that the page can be checked while the finger
    // is still down. The 700 units moved would turn an unlocked page.
    game->Press({900, 1300});
    game->MoveTo({200, 1300});
    EXPECT_TRUE(FillsScreen(Tab::Battle));
    game->Release();
    EXPECT_EQ(Page(), Tab::Battle);

    // Unlocking marks the tab and opens its page in the running menu, without a reload.
    Menu()->tabBar->Unlock(Tab::Heroes);
    EXPECT_TRUE(Menu()->tabBar->GetTabButton(Tab::Heroes)->notification->visible);
    Script("tap TabHeroes\nwait 0.5");
    EXPECT_TRUE(FillsScreen(Tab::Heroes));
}

TEST_F(MenuFrame, ASwipeTurnsThePageFromATenthOfItsWidth) {
    options.width = 1125;
    options.height = 2436;
    OpenMenu(6);
    // A tenth of 1125 is 112.5, so 112 falls just short and 113 is just enough.
    SwipeLeft(112);
    EXPECT_TRUE(FillsScreen(Tab::Battle));
    SwipeLeft(113);
    EXPECT_TRUE(FillsScreen(Tab::Heroes));
    EXPECT_FALSE(PageOf(Tab::Gear)->IsActiveSelf());

    float edge = 0;
    for (const Ref<MainMenuButtonTab>& tab : Menu()->tabBar->listButtonTabs) {
        const Rect rect = tab->object->WorldRect();
        // One wide tab and five narrow ones fill the width: 271.875 + 5 * 170.625 = 1125.
        EXPECT_NEAR(rect.Width(), tab->object->name == "TabHeroes" ? 271.875f : 170.625f, 0.01f);
        // std::exchange hands back the previous tab's right edge and stores this one's, so the
        // tabs must join without gaps, starting at 0.
        EXPECT_NEAR(rect.min.x, std::exchange(edge, rect.max.x), 0.01f);
    }
}

TEST_F(MenuFrame, AJumpLandsOnALivePageThatStaysInPlace) {
    OpenMenu(6);
    Script("tap TabGear\nwait 0.5");
    // The jump proves something only if the target page is switched off beforehand, hence ASSERT.
    ASSERT_FALSE(PageOf(Tab::Heroes)->IsActiveSelf());
    Script("tap ChangeHero");
    EXPECT_TRUE(FillsScreen(Tab::Heroes));

    // Turning the wheel and resizing the screen could both shift the pages; a few frames give the
    // layout time to settle.
    Menu()->horizontalScroll->scrollView->ScrollByWheel(2);
    Screen::FitTo({685, 1218});
    game->Frames(3);
    EXPECT_TRUE(FillsScreen(Tab::Heroes));
}

TEST_F(MenuFrame, APlayerWithoutGearIsLedToTheChests) {
    OpenMenu(6);
    Script("tap TabGear\nwait 0.5\ntap ToChests\nwait 1");
    EXPECT_TRUE(FillsScreen(Tab::Shop));
    EXPECT_TRUE(game->CanPress(Menu()->shop->InfoLootboxButton->name));
}

TEST_F(MenuFrame, ItOpensWhereTheLastRunWasStarted) {
    OpenMenu(12);
    ReloadSceneSettings::fromPvpMode = true;
    ReloadMenu();
    EXPECT_TRUE(FillsScreen(Tab::Tournament));
    // The test does not clear fromPvpMode, yet this reload opens on Battle: the flag counts for
    // one start.
    ReloadMenu();
    EXPECT_TRUE(FillsScreen(Tab::Battle));
}

// The map.

std::vector<Vec2> PreviewPlaces(const MainMenuMap& map) {
    std::vector<Vec2> places;
    for (const Ref<EnemyIconUI>& icon : map.enemiesPreview->previewIcons) {
        // The list can hold icons that are switched off, and those must not be counted.
        if (icon->object->IsActiveSelf()) places.push_back(icon->object->AnchoredPosition());
    }
    return places;
}

TEST_F(MenuFrame, TheMapBrowsesTheLevelsReachedAndPlaysTheOneShown) {
    OpenMenu(3);
    const Ref<MainMenuMap> map = Menu()->map;
    const auto& levels = R::get->GS->levels;
    SaveManager::get->SetBestWaveProgress(4);
    // Shows the new best wave without a reload. Waves are counted from 0 in the save, so 4 reads
    // as 5.
    map->SetupInstant();
    EXPECT_EQ(map->levelText->GetText(), Format("Wave : 5/{0}", levels.at(3)->maxWave()));
    EXPECT_FALSE(game->CanPress("NextLevel"));
    const std::vector<Vec2> places = PreviewPlaces(*map);
    EXPECT_EQ(places.size(), 3u);

    Script("tap PreviousLevel");
    EXPECT_EQ(map->levelText->GetText(), Format("Wave : {0}/{0}", levels.at(2)->maxWave()));
    Script("tap NextLevel");
    // Leaving a level and coming back must put its icons in the same places.
    EXPECT_TRUE(PreviewPlaces(*map) == places);

    // From index 3 this goes down to 1, where the reward is still full. One more step reaches 0,
    // the first level, which has the warning and no way further back.
    Script("tap PreviousLevel\ntap PreviousLevel");
    EXPECT_FALSE(map->reducedRewardWarning->IsActiveSelf());
    Script("tap PreviousLevel");
    EXPECT_TRUE(map->reducedRewardWarning->IsActiveSelf());
    EXPECT_FALSE(game->CanPress("PreviousLevel"));

    // One step up from 0 shows level 1, and that one must start, not level 3, which is the
    // furthest reached.
    Script("tap NextLevel\ntap Play\nuntil Start");
    EXPECT_EQ(R::get->currentLevelGlobal, 1);
    EXPECT_EQ(ReloadSceneSettings::currentLevelData, levels.at(1));
}

TEST_F(MenuFrame, ALockedEntryButtonOnlySaysWhenItOpens) {
    OpenMenu(8);
    Script("tap Entries/League\nwait 0.5");
    EXPECT_EQ(Menu()->map->notAvailablePopup->popUpText->GetText(), "Unlocks at chapter 10");
    // The tab bar can still be pressed, so nothing opened over the menu. At index 9, which is
    // chapter 10, the same tap covers it.
    EXPECT_TRUE(game->CanPress("TabShop"));

    game->SetLevel(9);
    Script("dismiss\ntap Entries/League\nwait 0.5");
    EXPECT_FALSE(game->CanPress("TabShop"));
}

TEST_F(MenuFrame, OfflineTimeCountsDownAndGoes) {
    OpenMenu(1);
    SaveManager::get->SetLastAirplaneTimePurchaseTimeString(
        DateTimeManager::GetNowDateTime().AddMinutes(-29).ToString());
    ReloadMenu();
    // A purchase 29 minutes old leaves less than a minute. Only the tens of the seconds are
    // compared, because some time passes during the reload.
    EXPECT_TRUE(ContainsText(Menu()->map->airplaneFightTimerText->GetText(), "\n00:5"));
    Clock::Advance(TimeSpan::FromMinutes(1));
    game->Frames(1);
    EXPECT_FALSE(Menu()->map->airplaneFightTextCont->IsActiveSelf());
}

TEST_F(MenuFrame, TheEnemyListGrowsUpToItsLimitAndThenScrolls) {
    OpenMenu(1);
    const Ref<PopupLevelEnemies> popup = Menu()->popupLevelEnemies;
    for (const Shared<NewLevelData>& level : R::get->GS->levels) {
        // One popup shows all the levels in turn, so rows left from a longer list must be switched
        // off.
        popup->ShowForLevel(*level);
        const int enemies = Count(level->GetEnemiesInLevel());
        EXPECT_EQ(CountIf(popup->scrollContent->Children(), [](Ref<Object> row) { return row->IsActiveSelf(); }),
                  enemies);
        // The part of the content that does not fit the window: exactly 0 for up to five enemies,
        // more than 0 from six on.
        const float hidden = popup->scrollContent->Size().y - popup->scroll->object->Size().y;
        EXPECT_TRUE(enemies > 5 ? hidden > 0 : hidden == 0) << enemies << " enemies, " << hidden << " hidden";
    }
}

}  // namespace
}  // namespace zolvane
