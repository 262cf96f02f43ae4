#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;

/// The gate of offline play. Without a network, and without a purchase that lifts the need for one, it pauses the run
/// until the connection is back or the player buys some offline time.
class AirplaneFightPopup : public Component {
public:
    Ref<Object> popup;
    Ref<Image> loadingVisual;
    Ref<ButtonPurchase> buyAirplaneTimeButton;

    static bool IsInternetAvailableOrUnnecessary();
    /// Zero or less when none is left.
    static float GetTimeLeftWithNoAirplaneInMinutes();

    void ShowPopup();
    void HidePopup();
    void ClickTryConnectionButton();

private:
    void ShowRetrying(bool shown);
    void PurchaseAirplaneTime();
    Sequence Retry();
    void EndCheck(bool connected);
    Sequence WatchConnection();

    SequenceHandle retrying;
};

Ref<AirplaneFightPopup> BuildAirplaneFightPopup();

}  // namespace zolvane
