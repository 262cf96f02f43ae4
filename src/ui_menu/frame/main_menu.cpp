/*
 * Brings up the main menu behind an overlay, then serves as the hub through which other code
 * reaches its pages, popups and shop. Init builds the tab bar, pages, popups and screens in one
 * go, while a sequence started by it waits, picks the first page and fades the overlay out. Static
 * flags in ReloadSceneSettings carry wishes across a scene load: which mode the player came back
 * from, and whether to resume a run. Messages share one box and one countdown.
 */
#include "ui_menu/frame/main_menu.h"

#include "backend/screens/cloud_save_account_resolution_popup.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "meta/gear/gear_manager.h"
#include "ui_ingame/popups/generic_popup.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/popup_resume_game.h"
#include "ui_ingame/popups/popup_settings.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/gear/gear_info_popup.h"
#include "ui_menu/gear/main_menu_gear.h"
#include "ui_menu/heroes/gatcha_screen.h"
#include "ui_menu/heroes/hero_details_menu.h"
#include "ui_menu/heroes/hero_skill_tree.h"
#include "ui_menu/heroes/hero_skin_selection_screen.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/league/event_end_popup.h"
#include "ui_menu/league/main_menu_social_mode.h"
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/map/popup_level_enemies.h"
#include "ui_menu/popups/compensation_popups.h"
#include "ui_menu/popups/feature_tutorials.h"
#include "ui_menu/popups/popup_premium_subscription.h"
#include "ui_menu/popups/popup_special_offer.h"
#include "ui_menu/popups/popup_summon_odds.h"
#include "ui_menu/progress_track/progress_track_menu.h"
#include "ui_menu/pvp/main_menu_pvp.h"
#include "ui_menu/quests/panel_mission_completed.h"
#include "ui_menu/quests/quests_screen.h"
#include "ui_menu/shop/lootbox_odds_popup.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/shop/open_lootbox_screen.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane {

namespace {

using Tab = MainMenuButtonTabType;

// How long the overlay stays opaque before the first page is chosen and the fade starts.
constexpr float kCoveredSeconds = 0.6f;
constexpr float kUncoverSeconds = 0.4f;
constexpr float kMessageSeconds = 2;

// The enum's values double as page indices, so their order must match that of the scroll's panels.
constexpr int PageOf(Tab tab) {
    return static_cast<int>(tab);
}

}  // namespace

// Starting.

void MainMenu::Init() {
    overlay->object->SetActive(true);
    // Update compares against this, so setting it here keeps the first frame from counting as a
    // resize.
    ratioWidth = object->Size().x;
    tabBar->Init();
    LockTabs();
    horizontalScroll->Init();
    panelTop->Init();
    InitPages();
    InitPopups();
    InitScreens();
    // Only starts the sequence. Its first step is a wait, so the rest of Init is done before a
    // page is chosen.
    Run(AnimTempLoading());

    if (SaveManager::get->thereWasAnIssueWithTheTransition) popupOopsieSaveSorry->Show();
    ShowStartupPopup();
    map->SetupInstant();
    notEnoughCurrencyCont->SetActive(false);
    isInit = true;
}

void MainMenu::LockTabs() {
    const int shopUnlockLevel = R::get->economyManager->ShopEconomy()->shopUnlockLevel;
    // With an unlock level of 5 the shop is locked while maxLevelGlobal is 3 or less, and open
    // from 4 on.
    if (R::get->maxLevelGlobal + 1 < shopUnlockLevel)
        tabBar->LockWithMessage(Tab::Shop, UnlockMessage(shopUnlockLevel));
    if (!R::get->gearManager->IsGearUnlocked())
        tabBar->LockWithMessage(Tab::Gear, UnlockMessage(RemoteConfigsLoader::GearConfig.gearUnlockLevel));
    if (!R::get->IsHeroesUnlocked())
        tabBar->LockWithMessage(Tab::Heroes, UnlockMessage(RemoteConfigsLoader::CharactersReworkConfig.unlockLevel));
    // This lock depends on the configuration and not on progress, so its message names no level.
    if (RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags)
        tabBar->LockWithMessage(Tab::Tournament, Localization::GetTranslation("Menu.LockedTab"));
}

std::string MainMenu::UnlockMessage(int unlockLevel) {
    return Format(Localization::GetTranslation("Menu.LockedTab.UnlockAt"), unlockLevel);
}

void MainMenu::InitPages() {
    gear->Init();
    map->Init();
    upgrades->Init();
    shop->Init();
    pvp->Init();
    heroes->Init();
}

void MainMenu::InitPopups() {
    panelMissionCompleted->Init();
    questCompletedCartel->Init();
    // A popup gets its Init from the loop below only if it is listed here. The two after the loop
    // are merely hidden.
    const std::initializer_list<Ref<PopupBase>> popups = {
        popupGearInfo,
        settings,
        popupSummary,
        specialOfferPopup,
        popupLootboxOdds,
        popupResume,
        popupPurchaseSkillWithHard,
        popupPurchaseCharacterPerkWithHard,
        popupPurchaseGearUpgradeWithHard,
        popupPurchaseWithHardGeneric,
        popupOopsieSaveSorry,
        popupGearTuto,
        popupGachaTuto,
        popupGachaSummonsOdds,
        popupLevelEnemies,
        popupOldPlayersProgressTrack,
        popupOldPlayersFeatureUnlock,
        popupProgressTrackTuto,
        popupSocialModeTuto,
        popupWardrobeTuto,
        popupPvPTuto,
        popupBestiaryTuto,
        popupPremiumSubscription,
        popupSocialModeEventEnd,
    };
    for (const Ref<PopupBase>& popup : popups) popup->Init();
    cloudSaveAccountResolutionPopup->Hide();
    genericPopup->Hide();
}

void MainMenu::InitScreens() {
    progressTrackMenu->Init();
    openLootboxSilverScreen->Init();
    openLootboxGoldScreen->Init();
    skinUnlockedScreen->Init();
    rankingScreen->Init();
    upgradeHeroScreen->Init();
    skinSelectionScreen->Init();
}

Sequence MainMenu::AnimTempLoading() {
    co_await Seconds(kCoveredSeconds);
    // Each flag is read and cleared in one step, so that a later load of the menu does not act on
    // it again.
    const bool fromLeague = std::exchange(ReloadSceneSettings::fromEventMode, false);
    const bool fromPvp = std::exchange(ReloadSceneSettings::fromPvpMode, false);
    // The league wins if both flags are set: its screen opens over the battle page. With only the
    // PvP flag the menu starts on the tournament page, and with neither on the battle page.
    horizontalScroll->ScrollToScreenInstant(PageOf(fromPvp && !fromLeague ? Tab::Tournament : Tab::Battle));
    if (fromLeague) map->tournamentScreen->Show();

    const Ref<Object> skillsPage = horizontalScroll->listPanels.at(PageOf(Tab::Skills))->object;
    // The skills page is off just while the overlay fades. It has to be switched on again after
    // the wait, or it would stay hidden.
    skillsPage->SetActive(false);
    co_await Tween::Fade(overlay, 0, kUncoverSeconds).Eased(Ease::InQuad);
    skillsPage->SetActive(true);
    // At zero opacity the overlay is unseen but still active, so it is switched off as well.
    overlay->object->SetActive(false);
}

/// The window can be resized at any time.
void MainMenu::Update() {
    // Stores the new width and compares the old one with it in a single step. A change of height
    // alone does not lay anything out again.
    if (std::exchange(ratioWidth, object->Size().x) == object->Size().x) return;
    tabBar->FitToScreen();
    horizontalScroll->FitToScreen();
}

// The notice box.

void MainMenu::ShowMessage(const std::string& message) {
    notEnoughCurrencyCont->GetInChildren<Text>()->SetText(message);
    // Has to be read before the countdown is reset. While the box is up, a new message only
    // replaces the text and restarts the two seconds. A second sequence would subtract each
    // frame's time twice and close the box too early.
    const bool isUp = notEnoughCurrencyMessageCounter > 0;
    notEnoughCurrencyMessageCounter = kMessageSeconds;
    if (!isUp) Run(KeepMessageUp());
}

Sequence MainMenu::KeepMessageUp() {
    notEnoughCurrencyCont->SetActive(true);
    // The box is hidden in the same step in which the countdown runs out, so a countdown above
    // zero means that this sequence is running. ShowMessage relies on that.
    while (notEnoughCurrencyMessageCounter > 0) {
        co_await NextFrame();
        notEnoughCurrencyMessageCounter -= Time::Delta();
    }
    notEnoughCurrencyCont->SetActive(false);
}

// The shop.

void MainMenu::ScrollToShopCurrencyCategory(CurrencyType category, bool /*animated*/, bool showNotEnoughCurrency) {
    // During a summon the whole request is dropped, with the message and the scroll.
    if (gatchaScreen->IsSummoning()) return;
    popupGearInfo->Hide(false);
    // Whichever of a hero's screens is open would cover the shop.
    upgradeHeroScreen->Hide();
    skinSelectionScreen->Hide();
    heroDetailsMenu->Hide();
    gatchaScreen->Hide();
    map->wardrobeScreen->Hide();
    map->questsScreen->Hide();
    // Any further screen that can cover the pages and lead to the shop needs its Hide in this
    // group.
    map->collectionScreen->Hide();
    progressTrackMenu->Hide();
    if (showNotEnoughCurrency) {
        // The currency appears in the message as its sprite tag, not as a name.
        const std::string icon = R::get->economyManager->GetCurrency(category).SpriteTag();
        ShowMessage(Format(Localization::GetTranslation("Popup.NotEnough"), icon));
    }
    horizontalScroll->ScrollToScreen(PageOf(Tab::Shop));
    shop->ScrollToCurrencyCategory(category, true);
}

// Unlike the currency version this closes nothing, so the caller has to make sure that no screen
// covers the shop.
void MainMenu::ScrollToShopLootboxes() {
    horizontalScroll->ScrollToScreen(PageOf(Tab::Shop));
    shop->OnScrollShopCategory(MainMenuShopView::Category::Lootboxes, true);
}

void MainMenu::ShowWaitForIAPScreen() {
    Log::Info("Wait for IAP Screen");
    // Nothing here takes this screen down after a time, so each way a purchase can end has to
    // reach HideWaitForIAPScreen.
    WaitForIAPScreen->SetActive(true);
}

void MainMenu::HideWaitForIAPScreen() {
    WaitForIAPScreen->SetActive(false);
}

// An unfinished run.

void MainMenu::ResumePreviousGame() {
    // Both flags must be set before the level load, which leaves this scene. The mode comes from
    // the save, so that a PvP run is resumed as one.
    ReloadSceneSettings::resumePreviousGame = true;
    ReloadSceneSettings::pvpMode = SaveManager::get->GetLeftInPvpMode();
    R::get->LoadNextLevel();
}

void MainMenu::RefuseToResumePreviousGame() {
    ReloadSceneSettings::resumePreviousGame = false;
    ReloadSceneSettings::pvpMode = false;
    // Clears the saved mark of an unfinished run, where the two lines above clear only the flags
    // in memory.
    SaveManager::get->SetLeftDuringAGame(false);
    R::get->SetCurrentLevelToMaxLevel();
    // Comes last, so that the map is set up with the level just chosen.
    map->SetupInstant();
}

void MainMenu::ResetAllPanels() {
    // Only these four pages are reset; the heroes and tournament pages keep their state. The
    // panels are looked up in the scroll, so Init must have run.
    for (const Tab tab : {Tab::Gear, Tab::Battle, Tab::Skills, Tab::Shop}) {
        horizontalScroll->listPanels.at(PageOf(tab))->Reset();
    }
}

}  // namespace zolvane
