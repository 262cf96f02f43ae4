#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Once a day, thanks a premium player and hands out the day's coins, or asks one whose subscription has just run out
/// to renew it.
class PopupPremiumSubscription : public PopupBase {
public:
    Ref<Object> renewButton;
    Ref<Text> timeLeftText;
    Ref<Text> currencyAmountText;
    Ref<Text> popupDescriptionText;
    /// Either closes the popup: the first for a premium player, the second for any other.
    Ref<Object> claimButton;
    Ref<Object> declineButton;

    /// Also shows the popup when it is due.
    void Init() override;
    void ClickOnHideButton();
    void OnClickRenew();

private:
    void ShowTimeLeft(TimeSpan left);
    void SetAsHasPremium(bool hasPremium);
};

Ref<PopupPremiumSubscription> BuildPopupPremiumSubscription();

}  // namespace zolvane
