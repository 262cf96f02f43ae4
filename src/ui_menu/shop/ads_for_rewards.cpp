/*
 * Runs the ladder of video rewards in the shop, whose progress lives in the save and not in this
 * component. Init, Refresh and a new period of the countdown all lead to CheckAdsForRewardsOffers,
 * which resets the ladder if that is due, loads the saved step, redraws the steps and arms the
 * button. A watched video pays the current step, saves the next one and goes through Refresh
 * again.
 */
#include "ui_menu/shop/ads_for_rewards.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/shop/offer_countdown.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

const std::vector<CurrencyWithAmount>& Steps() {
    return R::get->economyManager->ShopEconomy()->adsForRewardsCurrencies;
}

}  // namespace

void MainMenuShopAdsForRewards::Init() {
    // Must precede the notification's setup, whose check compares `currentIndex` with the ladder.
    CheckAdsForRewardsOffers();
    countdown->onNewOffers.Add(this, [this] { Refresh(); });
    notif->Init([this] { return HasStepsLeft(); });
    R::get->mainMenu->tabBar->SetNotificationChild(MainMenuButtonTabType::Shop, notif);
}

void MainMenuShopAdsForRewards::Refresh() {
    CheckAdsForRewardsOffers();
    notif->Refresh();
}

/// The saved step may lie beyond a ladder that was shortened since.
bool MainMenuShopAdsForRewards::HasStepsLeft() const {
    return currentIndex < Count(Steps());
}

void MainMenuShopAdsForRewards::CheckAdsForRewardsOffers() {
    // The reset writes step 0 to the save, so it has to happen before the index is read.
    if (IsResetDue()) RefreshAdsForRewardsOffer();
    currentIndex = std::max(0, SaveManager::get->GetAdsForRewardsCurrentIndex());
    ShowSteps();
    watchAdButton->object->SetActive(HasStepsLeft());
    if (!HasStepsLeft()) return;
    watchAdButton->SetRV([this] { OnAdWatched(); }, Localization::GetTranslation("Generic.Free"),
                         PlacementTransaction::ProgressiveAdOffer);
}

// A missing or unreadable date counts as due. The absolute value makes a clock set back by a whole
// period count as well. With `everyXHours` at 12 and a saved 12:00, 23:59 is not due and 00:00 is.
bool MainMenuShopAdsForRewards::IsResetDue() const {
    const std::string saved = SaveManager::get->GetAdsForRewardsLastResetDate();
    if (saved.empty()) return true;
    const std::optional<DateTime> lastReset = DateTime::TryFromBinaryText(saved);
    if (!lastReset) Log::Error("Error when setting up ads for rewards. \n'{}' is not a date", saved);
    return !lastReset ||
           std::abs((DateTimeManager::GetNowDateTime() - *lastReset).TotalHours()) >= countdown->everyXHours;
}

void MainMenuShopAdsForRewards::RefreshAdsForRewardsOffer() {
    // Saved without a time zone, so that it reads back the same on either side of a change of the clocks.
    const DateTime start =
        countdown->PeriodStart(DateTimeManager::GetNowDateTime()).WithKind(DateTimeKind::Unspecified);
    // The date saved below is the start of the period, not the moment of the reset: with 12-hour
    // periods a reset at 15:00 stores 12:00, so the next falls due at midnight and not at 03:00.
    SaveManager::get->SetAdsForRewardsCurrentIndex(0);
    SaveManager::get->SetAdsForRewardsLastResetDate(start.ToBinaryText());
}

void MainMenuShopAdsForRewards::ShowSteps() {
    // Widgets are only ever added, and those beyond the ladder are hidden below. The first element
    // must exist, as it is the model for the clones.
    while (elements.size() < Steps().size())
        elements.push_back(Clone(elements.at(0), elements.at(0)->object->Parent()));
    for (int i = 0; i < Count(elements); ++i) {
        const Ref<Object> widget = elements.at(i)->object;
        widget->SetActive(i < Count(Steps()));
        if (!widget->IsActiveSelf()) continue;
        elements.at(i)->Refresh(Steps().at(i).amount, Steps().at(i).currency);
        // With `currentIndex` at 2, steps 0 and 1 show the checkmark, step 2 is current and later
        // ones are locked. The triangle is on each step but the first.
        widget->Find("Triangle")->SetActive(i > 0);
        widget->Find("Current")->SetActive(i == currentIndex);
        widget->Find("Lock")->SetActive(i > currentIndex);
        widget->Find("Checkmark")->SetActive(i < currentIndex);
    }
}

void MainMenuShopAdsForRewards::OnAdWatched() {
    const CurrencyWithAmount step = Steps().at(currentIndex);
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(step.currency, elements.at(currentIndex)->object->Position(),
                                                         step.amount, true, PlacementTransaction::ProgressiveAdOffer);
    // Saved after the payout, which still needs the old index for its amount and position. Refresh
    // then loads the new index, or 0 if a reset came due meanwhile.
    SaveManager::get->SetAdsForRewardsCurrentIndex(currentIndex + 1);
    Refresh();
}

}  // namespace zolvane
