/*
 * Assembles the run's interface as one tree under an overlay canvas and records the parts in a
 * UIManager that sits on the root. Builders from the other screens make the widgets, and `As`
 * writes each finished one into the manager's field while the tree is put together. Popups,
 * notices and full-screen covers get overlay canvases of their own, so their order constants
 * decide how they stack against the root. Links between two finished screens are made last, when
 * both fields are filled.
 */
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/popups/airplane_fight_popup.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/pvp/pvp_end_final_screen.h"
#include "ui_ingame/pvp/pvp_end_transition_screen.h"
#include "ui_ingame/pvp/pvp_loot_screen.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/loading_overlay.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

using namespace kit;

namespace {

// The layer gets a canvas of its own, so it is sorted by `order` and not by its place among its
// siblings.
Node LayerAt(std::string name, int order) {
    const Node layer = Layer(std::move(name));
    layer.Add<Canvas>(Canvas::Space::Overlay, order);
    return layer;
}

/// Back to front: a popup comes after every one that can open it.
Node Popups(Ref<UIManager> ui) {
    // The two shortcut popups come from one builder and differ only in the string given to it, so
    // each needs its own field. Put a new popup after those that open it, or it would appear
    // behind them.
    return LayerAt("Popups", kPopupOrder)
        .Holds({
            Node(BuildMenuItemTooltip()).As(ui->menuItem),
            Node(BuildPopupSummaryGame()).As(ui->menuPause),
            Node(BuildPopupRevive()).As(ui->menuRevive),
            Node(BuildLootScreen("Hud.ChapterCleared")).As(ui->lootScreen),
            Node(BuildPopupWin()).As(ui->menuWin),
            Node(BuildPopupWinSocialMode()).As(ui->menuWinSocialMode),
            Node(BuildPopupLose()).As(ui->menuLose),
            Node(BuildPvpEndTransitionScreen()).As(ui->pvpTransitionScreen),
            Node(BuildPvpEndFinalScreen()).As(ui->pvpEndFinalScreen),
            Node(BuildAirplaneFightPopup()).As(ui->popupAirplaneFight),
            Node(BuildPopupPurchaseShortcutWithHard("PopupRerollWithHard")).As(ui->popupRerollWithHard),
            Node(BuildPopupPurchaseShortcutWithHard("PopupUpgradeWithHard")).As(ui->popupPurchaseShopUpgradeWithHard),
            Node(BuildPopupFastForwardOffer()).As(ui->popupFastForwardOffer),
            Node(BuildPopupPurchaseHard()).As(ui->popupPurchaseHard),
            Node(BuildLoadingOverlay()).As(ui->loadingOverlay),
            Node(BuildPvpLootScreen()).As(ui->pvpLootScreen),
        });
}

}  // namespace

Ref<UIManager> BuildUIManager() {
    const Node root = OverlayCanvas("Interface", kScreenOrder);
    // Added before any child is built, because Popups and every `As` below write into its fields.
    const auto ui = root.Add<UIManager>();
    // The loading screen starts inactive and comes after the fade within its layer, so it covers
    // the fade when it is switched on.
    root.Holds({
        Node(BuildMenuCards()).As(ui->menuCards),
        Node(BuildMenuIngame()).As(ui->menuIngame),
        Node(BuildMenuStart()).As(ui->menuStart),
        Popups(ui),
        Node(BuildMenuBankGame()).As(ui->menuBank),
        LayerAt("Notices", kFlyInOrder)
            .As(ui->overlayFX)
            .Holds({
                Node(BuildQuestCompletedCartel()).As(ui->questCompletedCartel),
                Node(BuildAchievementCompleteCartel()).As(ui->achievementCompletedCartel),
                Node(BuildNotAvailablePopup()).As(ui->notAvailablePopup),
            }),
        LayerAt("Covers", kLoadingOrder)
            .Holds({
                Backdrop("Fade", kNight).PointerTarget().As(ui->FSFadeIn),
                Dimmer("LoadingScreen", 1)
                    .Inactive()
                    .As(ui->loadingScreen)
                    .Holds({
                        Icon("Bag", "icons/bag", 300).At(0, 120),
                        Caption("Label", "Hud.Loading", kHeading).At(0, -120),
                    }),
            }),
    });
    // This has to follow Holds, which fills both `menuBank` and `menuIngame`; earlier, the fields
    // would still be empty.
    ui->menuBank->fallbackAnchor = ui->menuIngame->buttonPause;
    // The button belongs to the loot screen and so does its handler, but the two are joined here,
    // after Popups has filled `lootScreen`.
    ui->lootScreen->buttonContinue->button->onClick.Bind(ui->lootScreen, &LootScreen::ClickButtonContinue);
    return ui;
}

}  // namespace zolvane
