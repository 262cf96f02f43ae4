#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class Notification;
class OfferCountdown;
class SimpleCurrencyElement;

/// The shop's ladder of free rewards: each video pays the next step. It starts over at midnight and at noon.
class MainMenuShopAdsForRewards : public Component {
public:
    /// One to a step; more are cloned from the first. Each has the children Triangle, Current, Lock and Checkmark.
    std::vector<Ref<SimpleCurrencyElement>> elements;
    Ref<OfferCountdown> countdown;
    Ref<ButtonPurchase> watchAdButton;
    Ref<Notification> notif;

    void Init();
    void Refresh();

    /// The next step to pay.
    int currentIndex = 0;

private:
    bool HasStepsLeft() const;
    void CheckAdsForRewardsOffers();
    bool IsResetDue() const;
    void RefreshAdsForRewardsOffer();
    void ShowSteps();
    void OnAdWatched();
};

}  // namespace zolvane
