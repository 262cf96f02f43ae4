/*
 * Assembles the menu scene's whole interface and fills the fields of MainMenu with its parts.
 * BuildMainMenu creates the component first, then the helpers build one layer each and store what
 * they build through As. Depth comes from two things: the order of siblings within a canvas, and
 * the sorting order of the separate canvases for popups, notices and covers. The order of
 * construction matters too, since some screens are stored in fields of the map page, which the
 * pager has to build before them.
 */
#include "backend/screens/cloud_save_account_resolution_popup.h"
#include "ui_ingame/popups/generic_popup.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/popup_resume_game.h"
#include "ui_ingame/popups/popup_settings.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_kit/kit.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/gear/gear_fusion_screen.h"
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
#include "ui_menu/shop/offer_cards.h"
#include "ui_menu/shop/open_lootbox_screen.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane {

using namespace kit;

namespace {

// A canvas of its own sorts the layer by the given order and not by its place among its siblings,
// so popups, notices and covers keep their depth against the main canvas wherever they hang in the
// tree.
Node LayerAt(std::string name, int order) {
    const Node layer = Layer(std::move(name));
    layer.Add<Canvas>(Canvas::Space::Overlay, order);
    return layer;
}

// Both the skills page and the PvP page are handed pagePopups as a place outside the pager.
// Whatever they hang there escapes the clipping of their page and does not scroll along with it.
Node Pager(Ref<MainMenu> menu, Ref<Object> pagePopups) {
    // This order gives the pages their ids, from 0 for the shop to 5 for PvP, and has to stay the
    // same as the order of the tabs in BuildMainMenuTabBar. The loop below fills listPanels from
    // it, and the pager and the tab bar share those ids.
    const std::vector<Node> pages = {
        Node(BuildMainMenuShopView()).As(menu->shop),
        Node(BuildMainMenuGear()).As(menu->gear),
        Node(BuildMainMenuMap()).As(menu->map),
        Node(BuildMainMenuHeroes()).As(menu->heroes),
        Node(BuildMainMenuUpgrades(pagePopups)).As(menu->upgrades),
        Node(BuildMainMenuPVP(pagePopups)).As(menu->pvp),
    };
    const Node content = Node("Pages").Holds(pages);
    const Node root = ScrollList("Pager", content, Axis::Horizontal).Stretch();
    const auto pager = root.Add<MainMenuHorizontalScroll>();
    pager->scrollableContent = content.object;
    pager->scrollView = root.Get<ScrollView>();
    // The pager moves the view itself once a finger lets go. Inertia would keep pushing it during
    // the glide to a page, and elasticity would let it be pulled past the first and last page.
    pager->scrollView->inertia = pager->scrollView->elastic = false;
    // Nothing of a page may reach into its neighbour.
    for (const Node& page : pages) page.With<RectClip>().As(pager->listPanels);
    return root.As(menu->horizontalScroll);
}

/// The full screens that leave the top bar, with the player's currencies, in view.
Node ScreensUnderTopBar(Ref<MainMenu> menu, Ref<Object> pagePopups) {
    // Three of these screens belong to the map page and are stored through menu->map, so the pager
    // must have been built by the time this runs.
    return Layer("ScreensUnderTopBar")
        .Holds({
            Node(BuildHeroDetailsMenu()).As(menu->heroDetailsMenu),
            Node(BuildMainMenuHeroUpgradeMenu(pagePopups)).As(menu->upgradeHeroScreen),
            Node(BuildMainMenuHeroSkinSelectionScreen()).As(menu->skinSelectionScreen),
            Node(BuildGatchaScreen()).As(menu->gatchaScreen),
            Node(BuildMainMenuWardrobeScreen()).As(menu->map->wardrobeScreen),
            Node(BuildMainMenuQuestsScreen()).As(menu->map->questsScreen),
            Node(BuildMainMenuCollectionScreen(pagePopups)).As(menu->map->collectionScreen),
            Node(BuildProgressTrackMenu()).As(menu->progressTrackMenu),
        });
}

/// Back to front, as are the popups: each comes after every one that can open it.
Node Screens(Ref<MainMenu> menu) {
    // These lie in the main canvas after the whole frame and so cover both bars, yet stay below
    // the popups. The tournament screen is stored through menu->map and needs the page to exist.
    // Silver and gold lootboxes each get a screen of their own.
    return Layer("Screens").Holds({
        Node(BuildHeroAscensionAnimMenu()).As(menu->heroAscensionAnimMenu),
        Node(BuildMainMenuSocialMode()).As(menu->map->tournamentScreen),
        Node(BuildMainMenuSocialModeRankingsScreen()).As(menu->rankingScreen),
        Node(BuildMainMenuGearFusionScreen()).As(menu->fusionScreen),
        Node(BuildMainMenuSkinUnlockedScreen()).As(menu->skinUnlockedScreen),
        Node(BuildOpenLootboxScreen(LootboxType::Silver)).As(menu->openLootboxSilverScreen),
        Node(BuildOpenLootboxScreen(LootboxType::Gold)).As(menu->openLootboxGoldScreen),
    });
}

// The tutorials share one layer and therefore one depth among the popups: above the special offer
// and the popups for old players, below the question about resuming a run. The bestiary's has its
// own builder and type, while the others differ just in key and picture.
Node Tutorials(Ref<MainMenu> menu) {
    return Layer("Tutorials")
        .Holds({
            FeatureTutorial("Gear", "props/lootbox_silver").As(menu->popupGearTuto),
            FeatureTutorial("Gacha", "currency/gatcha_coin").As(menu->popupGachaTuto),
            FeatureTutorial("ProgressTrack", "icons/track").As(menu->popupProgressTrackTuto),
            FeatureTutorial("SocialMode", "icons/league").As(menu->popupSocialModeTuto),
            FeatureTutorial("Wardrobe", "icons/wardrobe").As(menu->popupWardrobeTuto),
            FeatureTutorial("PvP", "icons/tab_tournament").As(menu->popupPvPTuto),
            Node(BuildPopupBestiaryTuto()).As(menu->popupBestiaryTuto),
        });
}

// Later entries are drawn over earlier ones. The popups of the pages come first, at the very back,
// and the generic popup comes last, so it can appear over anything else in this layer.
Node Popups(Ref<MainMenu> menu, const Node& pagePopups) {
    // Each call builds a separate popup, so the skill, perk, gear and generic purchases do not
    // share one instance; the name only tells the nodes apart.
    const auto withHard = [](std::string name) { return Node(BuildPopupPurchaseShortcutWithHard(std::move(name))); };
    return LayerAt("Popups", kPopupOrder)
        .Holds({
            pagePopups,
            Node(BuildMainMenuGearInfoPopup()).As(menu->popupGearInfo),
            Node(BuildPopupLevelEnemies()).As(menu->popupLevelEnemies),
            Node(BuildLootboxOddsPopup()).As(menu->popupLootboxOdds),
            Node(BuildPopupSummonOdds()).As(menu->popupGachaSummonsOdds),
            Node(BuildPopupSummary()).As(menu->popupSummary),
            Node(BuildPopupSettings()).As(menu->settings),
            withHard("PopupSkillWithHard").As(menu->popupPurchaseSkillWithHard),
            withHard("PopupPerkWithHard").As(menu->popupPurchaseCharacterPerkWithHard),
            withHard("PopupGearUpgradeWithHard").As(menu->popupPurchaseGearUpgradeWithHard),
            withHard("PopupWithHard").As(menu->popupPurchaseWithHardGeneric),
            Node(BuildPopupSpecialOffer()).As(menu->specialOfferPopup),
            Node(BuildPopupOldPlayersUnlockProgressTrack()).As(menu->popupOldPlayersProgressTrack),
            Node(BuildPopupOldPlayersFeatureUnlockGeneric()).As(menu->popupOldPlayersFeatureUnlock),
            Tutorials(menu),
            Node(BuildPopupResumeGame()).As(menu->popupResume),
            Node(BuildSocialModeEventEndPopup()).As(menu->popupSocialModeEventEnd),
            Node(BuildPopupPremiumSubscription()).As(menu->popupPremiumSubscription),
            Node(BuildPopupOopsieSaveSorry()).As(menu->popupOopsieSaveSorry),
            BuildCloudSaveAccountResolutionPopup().As(menu->cloudSaveAccountResolutionPopup),
            Node(BuildGenericPopup()).As(menu->genericPopup),
        });
}

// The message card hangs one gap below the top bar, which leaves the currencies readable while it
// is up. Its label must remain the first text inside the card, because the message is written to
// the first text found there.
Node Notices(Ref<MainMenu> menu) {
    return LayerAt("Notices", kFlyInOrder)
        .Holds({
            Node(BuildPanelMissionCompleted()).As(menu->panelMissionCompleted),
            Node(BuildQuestCompletedCartel()).As(menu->questCompletedCartel),
            Card("Message", Tone::Red)
                .Size(kDialogWidth, 190)
                .At(Anchor::Top, 0, -kTopBarHeight - kGap)
                .As(menu->notEnoughCurrencyCont)
                .Holds({Label("Label", kHeading).Stretch({kMargin, 16, kMargin, 26})}),
        });
}

// The overlay starts out active, so the menu is hidden from its first frame until something takes
// the overlay away. The loading screen starts inactive and, coming later, is drawn over the
// overlay when both are up.
Node Covers(Ref<MainMenu> menu) {
    return LayerAt("Covers", kLoadingOrder)
        .Holds({
            StoreWaitCover().As(menu->WaitForIAPScreen),
            Dimmer("Overlay", 1).As(menu->overlay),
            Dimmer("LoadingScreen", 1)
                .Inactive()
                .As(menu->loadingScreen)
                .Holds({
                    Icon("Bag", "icons/bag", 300).At(0, 120),
                    Caption("Label", "Hud.Loading", kHeading).At(0, -120),
                }),
        });
}

}  // namespace

Ref<MainMenu> BuildMainMenu() {
    const Node root = OverlayCanvas("MainMenu", kScreenOrder);
    const auto menu = root.Add<MainMenu>();
    // Created ahead of the tree because the pager and the screens under the top bar need its
    // object while they are built. It gets its parent only later, in Popups.
    const Node pagePopups = Layer("PagePopups");
    // A braced list is evaluated from left to right, which guarantees that Pager sets menu->map
    // before ScreensUnderTopBar and Screens write to it. Within the frame, the screens come after
    // the tab bar and before the top panel, so they cover the tabs but leave the currencies
    // visible.
    root.Holds({
        Layer("Frame").Holds({
            Pager(menu, pagePopups.object),
            Node(BuildMainMenuTabBar()).As(menu->tabBar),
            ScreensUnderTopBar(menu, pagePopups.object),
            Node(BuildMainMenuPanelTop()).As(menu->panelTop),
        }),
        Screens(menu),
        Popups(menu, pagePopups),
        Notices(menu),
        Covers(menu),
    });
    // Not held by the root: the menu keeps just a reference to this screen, which is built apart
    // from the layers above.
    menu->pvpLoadingScreen = BuildPvpLoadingScreen();
    return menu;
}

}  // namespace zolvane
