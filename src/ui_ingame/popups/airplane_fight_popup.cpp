/*
 * Decides whether play may go on without a network, and stops game time while the popup is up.
 * From ShowPopup there are two ways on: PurchaseAirplaneTime, or ClickTryConnectionButton, which
 * runs Retry and hands its result to EndCheck. A good result closes the popup, restarts the count
 * of waves until the next check and leaves WatchConnection running to look again later; a bad one
 * shows the popup anew.
 */
#include "ui_ingame/popups/airplane_fight_popup.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

constexpr char kSpinId[] = "TweenLoadingFlightMode";
constexpr int kRetries = 5;
constexpr int kLaterChecks = 3;
constexpr float kSecondsBetweenChecks = 30;

}  // namespace

bool AirplaneFightPopup::IsInternetAvailableOrUnnecessary() {
    return ZolvaneIAP::get->HasPurchasedNoAds() || ZolvaneIAP::get->HasPremium() ||
           GetTimeLeftWithNoAirplaneInMinutes() > 0 || Device::IsInternetReachable();
}

float AirplaneFightPopup::GetTimeLeftWithNoAirplaneInMinutes() {
    // A stamp that doesn't parse counts as no time bought. With 30 minutes sold, 12 used leaves
    // 18, and 45 used gives -15.
    const auto boughtAt = DateTime::TryParse(SaveManager::get->GetLastAirplaneTimePurchaseTimeString());
    if (!boughtAt) return 0;
    const TimeSpan used = DateTimeManager::GetNowDateTime() - *boughtAt;
    return static_cast<float>(R::get->GS->purchasedAirplaneTimeInMinutes - used.TotalMinutes());
}

void AirplaneFightPopup::ShowPopup() {
    object->SetActive(true);
    // Waits in game time stand still from here on, so Retry waits in RealSeconds and the spinner
    // is unscaled.
    Time::scale = 0;
    popup->SetActive(true);
    ShowRetrying(false);
    const std::string offer = Format(Localization::GetTranslation("Popups.NoNetwork.PlayCurrency"),
                                     R::get->GS->purchasedAirplaneTimeInMinutes);
    buyAirplaneTimeButton->SetCurrencyPrice(
        RemoteConfigsLoader::EconomySettings.CostAirplane, CurrencyType::Hard, [this] { PurchaseAirplaneTime(); },
        [this] { buyAirplaneTimeButton->Disable(); }, offer + "\n", PlacementTransaction::InGamePopup, true);
}

void AirplaneFightPopup::HidePopup() {
    Time::scale = 1;
    ShowRetrying(false);
    Prefs::SetInt("NeedNetworkCheck", 0);
    // Only the inner layer is hidden; the component's own object stays active.
    popup->SetActive(false);
}

void AirplaneFightPopup::ShowRetrying(bool shown) {
    // Ending the old spin first keeps repeated calls from stacking relative turns on the same
    // image.
    Tweens(kSpinId).Kill();
    loadingVisual->object->SetActive(shown);
    if (!shown) return;
    Tween::LocalRotate(loadingVisual->object, {0, 0, -360}, 1, Turn::Full)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(kEndless)
        .Unscaled()
        .Id(kSpinId);
}

void AirplaneFightPopup::PurchaseAirplaneTime() {
    // A retry left running would reach EndCheck after the purchase and act on a popup that is
    // already closed.
    retrying.Stop();
    SaveManager& save = *SaveManager::get;
    save.SetLastAirplaneTimePurchaseTimeString(DateTimeManager::GetNowDateTime().ToString());
    // A run saves its wallet only between waves, but the time it bought is saved now: so is its price, from what was
    // saved, in the same save. What the wave has won or spent so far waits for the wave, which a new start plays again.
    if (R::get->mode != Mode::Menu) {
        const std::string& key = R::get->economyManager->GetCurrency(CurrencyType::Hard).playerPrefs;
        // With 500 saved and a price of 80 this writes 420. The saved amount can be below the
        // price when the rest was won since the last save, and max then stops it at 0.
        save.SetCurrencyValue(key, std::max(save.GetCurrencyValue(key) - buyAirplaneTimeButton->price, 0));
    }
    HidePopup();
}

void AirplaneFightPopup::ClickTryConnectionButton() {
    // A press during a running retry is ignored, so one loop runs at a time.
    if (!retrying) retrying = Run(Retry());
}

Sequence AirplaneFightPopup::Retry() {
    ShowRetrying(true);
    bool connected = false;
    for (int tries = 0; tries < kRetries && !connected; ++tries) {
        // Waiting comes before each check, so the spinner is seen for at least a second, and
        // giving up takes five.
        co_await RealSeconds(1);
        connected = IsInternetAvailableOrUnnecessary();
    }
    EndCheck(connected);
}

void AirplaneFightPopup::EndCheck(bool connected) {
    if (!connected) return ShowPopup();
    SaveManager::get->SetWavesUntilAirplaneCheck(R::get->GS->airplaneFightCheckEveryXWaves);
    Run(WatchConnection());
    HidePopup();
}

Sequence AirplaneFightPopup::WatchConnection() {
    for (int check = 0; check < kLaterChecks; ++check) {
        // This wait is in game time, so it stands still during a pause. The checks fall 30, 60 and
        // 90 s after the start, and the first that fails ends the watch.
        co_await Seconds(kSecondsBetweenChecks);
        if (!IsInternetAvailableOrUnnecessary()) co_return ShowPopup();
    }
}

}  // namespace zolvane
