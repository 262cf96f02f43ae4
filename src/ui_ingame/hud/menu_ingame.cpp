/*
 * Puts the run's controls and popups into their starting state, then answers phase changes and
 * clicks, mostly by showing or hiding a piece and passing the action on to the manager in charge.
 * Init must come before Show, which may lead straight on to the boosters. An unlock spans two
 * calls: the popup's opening stores the item or cell, and confirming or cancelling takes it out
 * again, so each request is settled once.
 */
#include "ui_ingame/hud/menu_ingame.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bars/boss_lifebar.h"
#include "ui_ingame/boosters/boosters_screen.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/popups/unlock_popups.h"
#include "ui_ingame/pvp/pvp_in_game_menu.h"
#include "ui_ingame/pvp/pvp_matchmaking_ui.h"
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"
#include "ui_ingame/pvp/time_up_screen.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/progress_track/progress_track_cartel.h"

namespace zolvane {
namespace {

// Either entitlement is enough.
bool OwnsFastForward() {
    return ZolvaneIAP::get->HasPremium() || ZolvaneIAP::get->HasFastForward();
}

}  // namespace

void MenuIngame::Init() {
    InitLootControls();
    InitMessages();

    waveBar->Init();
    waveBar->Hide();
    bossLifeBar->Hide(true);
    experienceCartel->Hide();

    boostersScreen->Init();
    popupGameplayUpgrades->Hide();
    confirmUnlockRVItemPopup->Init();
    confirmUnlockBagSlotPopup->Init();

    timeUpScreen->Hide();
    pvpStartCooldownUI->Hide();
    pvpInGameMenu->Hide();
    pvpMatchmakingUI->Init();
}

void MenuIngame::Show() {
    object->SetActive(true);
    RefreshButtonsReroll();
    RefreshFastForwardButton();
    if (IsDueForBoosters()) GoToBoosters();
}

void MenuIngame::Hide() {
    object->SetActive(false);
}

// Holds only on wave 0 of a story run, and no longer once `blessingsShown` is set. The
// introduction level itself counts: if it is 3, a `maxLevelGlobal` of 3 qualifies and 2 does not.
bool MenuIngame::IsDueForBoosters() const {
    const Ref<GameManager> game = R::get->game;
    const bool isStory = !ReloadSceneSettings::pvpMode && !game->inSocialMode;
    return isStory && game->currentWave == 0 && !game->blessingsShown &&
           R::get->maxLevelGlobal >= RemoteConfigsLoader::BoostersConfig.introductionLevel;
}

// Clears away the loot controls and any card preview, then hands over to GoToScale with the phase
// already set to Battle. It doesn't open the boosters screen itself.
void MenuIngame::GoToBoosters() {
    R::get->ui->menuBank->HidePanel(CurrencyType::Soft);
    HideBattleButton();
    HidePvpButtons();
    R::get->ui->menuCards->HidePreviews();

    const Ref<GameManager> game = R::get->game;
    game->MoveViewUp();
    game->phase = GamePhase::Battle;
    game->GoToScale();
}

void MenuIngame::HideWaveBar() {
    waveBar->Hide();
}

void MenuIngame::ShowPvpButtons() {
    pvpInGameMenu->Show();
}

void MenuIngame::HidePvpButtons() {
    pvpInGameMenu->Hide();
}

void MenuIngame::ClickButtonPause() {
    R::get->ui->menuPause->Show();
}

void MenuIngame::RefreshFastForwardButton() {
    const bool isOn = R::get->game->inFastForward;
    // Players without fast forward still see the button while the store sells it, and a click then
    // opens the offer. It is hidden only when it is neither owned nor on sale.
    buttonFastForward->SetActive(OwnsFastForward() || RemoteConfigsLoader::StoreConfig.fastForwardIAP);
    buttonFastForwardActive->SetActive(isOn);
    buttonFastForwardInactive->SetActive(!isOn);
}

void MenuIngame::ClickFastForwardButton() {
    if (!OwnsFastForward()) {
        R::get->ui->popupFastForwardOffer->Show();
        return;
    }
    // Flipped before the refresh, which reads this flag to pick the active or inactive look.
    R::get->game->inFastForward = !R::get->game->inFastForward;
    R::get->RestoreTimeScale();
    RefreshFastForwardButton();
}

// The upgrade shop.

void MenuIngame::ShowGameplayUpgrades(std::vector<Shared<ShopUpgrade>> upgrades, bool fromReroll) {
    Run(OpenShop(std::move(upgrades), fromReroll));
}

// Takes the list by value because the sequence may outlive the caller's own copy while it waits.
Sequence MenuIngame::OpenShop(std::vector<Shared<ShopUpgrade>> upgrades, bool fromReroll) {
    popupGameplayUpgrades->Show(upgrades);
    R::get->ui->menuBank->ShowPanel(CurrencyType::Hard);
    // A reroll happens with the shop already open, so its buttons are refreshed at once; a first
    // opening gives the popup 0.2 seconds.
    if (!fromReroll) co_await Seconds(0.2f);
    RefreshButtonsReroll();
}

void MenuIngame::HideShop() {
    R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
    popupGameplayUpgrades->Hide();
}

void MenuIngame::RerollShop() {
    R::get->game->upgradesManager->RerollShop();
    R::get->questsManager->OnReroll();
    RefreshButtonsReroll();
}

// Closing goes through the upgrades manager and not straight to HideShop, which only deals with
// the panels.
void MenuIngame::ClickButtonContinue() {
    PopupGameplayUpgrades::OpenShopChest();
    R::get->game->upgradesManager->HideShop();
}

// One particle system serves every upgrade, so its picture, size and count are overwritten on each
// call and must be set before it plays.
void MenuIngame::ShowUpgradeFX(Vec3 position, Sprite sprite, int count, float size) {
    statFX->object->SetPosition(position);
    statFX->attractor = buttonPause;
    statFX->style.sprite = sprite;
    statFX->style.size = {size, size};
    statFX->style.burst = count;
    statFX->Play();
}

void MenuIngame::OnAnyStatFX() {
    PulseButtonSummary();
}

void MenuIngame::PulseButtonSummary() {
    constexpr char kId[] = "PulseSummary";
    // Completing the running punch returns the button to its resting scale. Killing it would
    // freeze the button in mid-punch, and the next punch would take that scale as its base.
    Tweens(kId).Complete();
    Tween::PunchScale(buttonPause, 0.2f, 0.4f, 1).Id(kId);
}

// Unlocking a loot item or a bag cell.

void MenuIngame::ShowUnlockRVItemPopup(Ref<Item> item) {
    R::get->ui->menuBank->ShowPanel(CurrencyType::Hard);
    unlockingRVItem = item;
    confirmUnlockRVItemPopup->Show();
}

void MenuIngame::ConfirmItemRVUnlock() {
    // Without a pending item this just closes the popup, so a repeated confirmation neither counts
    // nor unlocks twice.
    if (const Ref<Item> item = CloseItemUnlock()) {
        ++R::get->game->rvLockedItemThisGame;
        item->RVUnlock();
    }
}

void MenuIngame::CancelItemRVUnlock() {
    if (const Ref<Item> item = CloseItemUnlock()) item->FailRVUnlock();
}

Ref<Item> MenuIngame::CloseItemUnlock() {
    // In PvP the hard currency panel stays up after the popup closes.
    if (!ReloadSceneSettings::pvpMode) R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
    confirmUnlockRVItemPopup->Hide();
    // Emptied before the caller acts on the item, so the request is already closed if the unlock
    // leads back here.
    return std::exchange(unlockingRVItem, {});
}

void MenuIngame::ShowUnlockRVBagSlotPopup(Ref<BagSlot> slot) {
    unlockingBagSlot = slot;
    confirmUnlockBagSlotPopup->ShowForRVLock();
}

void MenuIngame::ConfirmBagSlotUnlock() {
    confirmUnlockBagSlotPopup->Hide();
    // The cell is opened before the held drag ends, so the item is let go with the cell already
    // unlocked.
    if (const Ref<BagSlot> slot = std::exchange(unlockingBagSlot, {})) slot->SlotUnlock(true);
    EndDragHeldBySlotUnlock();
}

void MenuIngame::CancelBagSlotRVUnlock() {
    confirmUnlockBagSlotPopup->Hide();
    unlockingBagSlot = {};
    EndDragHeldBySlotUnlock();
}

// An item may have been in the player's hand when the cell's popup opened. Its drag is ended here
// on confirming and cancelling alike, and the bag's reference is then cleared so that a later
// unlock doesn't end the same drag again.
void MenuIngame::EndDragHeldBySlotUnlock() {
    const Ref<Bag> bag = R::get->game->bagZone->bag;
    if (!bag->itemDraggingWhenStartSlotUnlock) return;
    bag->itemDraggingWhenStartSlotUnlock->EndDrag(/*fromSlotUnlock=*/true, /*beforeDeleting=*/false);
    bag->itemDraggingWhenStartSlotUnlock = {};
}

}  // namespace zolvane
