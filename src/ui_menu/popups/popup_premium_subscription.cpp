/*
 * Decides at start-up whether the daily premium popup is due, and shows it either as a thank-you
 * with coins or as a request to renew. Init reads the subscription, fills the texts and picks the
 * buttons before it calls Show. Nothing is paid at that point: the coins and the date of the last
 * showing are both dealt with in ClickOnHideButton.
 */
#include "ui_menu/popups/popup_premium_subscription.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {

void PopupPremiumSubscription::Init() {
    PopupBase::Init();
    const IAPAvailableSetupConfig& setup = RemoteConfigsLoader::IAPAvailableSetupConfig;
    DateTime end, lastSeen;
    // Fills end and lastSeen through its reference parameters, so it has to come before the time
    // left is worked out.
    const bool hasPremium = ZolvaneIAP::get->GetPremiumSubscriptionInfos(end, lastSeen);
    const TimeSpan left = end - DateTimeManager::GetNowDateTime();
    currencyAmountText->SetText(ToText(setup.SoftEveryDayInPremiumSub));
    ShowTimeLeft(left);
    SetAsHasPremium(hasPremium);

    // The absolute value lets a subscription that has ended count for a few days: with a setting
    // of 3, left.Days() of -2 passes and -3 does not.
    const bool justRanOut = std::abs(left.Days()) < setup.DaysBeforePremiumSubEndPopupRenewShow;
    if ((hasPremium || justRanOut) && lastSeen != DateTimeManager::GetTodayDateTime()) Show();
}

// Unless premium is for life, the timer text is itself part of the format, so it is joined to its
// prefix before the days and hours are put in. The absolute values keep a minus sign out of the
// text once the end has passed.
void PopupPremiumSubscription::ShowTimeLeft(TimeSpan left) {
    const std::string timer = MainMenuShopView::GetPremiumSubscriptionTimerText();
    const std::string format = timer == MainMenuShopView::kForLife
                                   ? Localization::GetTranslation("Popup.PremiumForLife")
                                   : Localization::GetTranslation("Popup.PremiumSubTimeLeft") + timer;
    timeLeftText->SetText(Format(format, std::abs(left.Days()), std::abs(left.Hours())));
}

// Exactly one set of buttons is active: claim for a premium player, renew and decline for any
// other.
void PopupPremiumSubscription::SetAsHasPremium(bool hasPremium) {
    titleText->SetText(Localization::GetTranslation(hasPremium ? "Popup.PremiumReward" : "Popup.RenewSubscription"));
    popupDescriptionText->SetText(
        Localization::GetTranslation(hasPremium ? "Popup.PremiumSubThankYou" : "Popup.RenewSubscriptionToGetRewards"));
    timeLeftText->object->SetActive(hasPremium);
    claimButton->SetActive(hasPremium);
    renewButton->SetActive(!hasPremium);
    declineButton->SetActive(!hasPremium);
}

// Serves both claim and decline. The date is stored in either case, so a player who declines is
// not asked again that day.
void PopupPremiumSubscription::ClickOnHideButton() {
    SaveManager::get->SetPremiumSubscriptionPopupLastShown(DateTimeManager::GetTodayDateTime().ToBinaryText());
    // Premium is looked up again at the click, not remembered from Init, so the reward follows the
    // state at this moment.
    if (ZolvaneIAP::get->HasPremium()) {
        R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(
            CurrencyType::Soft, currencyAmountText->object->Position(),
            RemoteConfigsLoader::IAPAvailableSetupConfig.SoftEveryDayInPremiumSub, true,
            PlacementTransaction::PremiumSubscriptionDailyReward);
    }
    Hide();
}

// Passes the click on to the shop's own subscription element. It neither hides the popup nor
// stores the date.
void PopupPremiumSubscription::OnClickRenew() {
    R::get->mainMenu->shop->PremiumSubscription->OnClick();
}

}  // namespace zolvane
