#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class IAPPurchaseConfig;
class PurchaseElement;

/// Sells a pack of gems, in a run, to a player who lacks them for something.
class PopupPurchaseHard : public PopupBase {
public:
    Ref<Object> WaitForIAPScreen;
    Ref<PurchaseElement> ButtonPurchase;

    using PopupBase::Show;
    /// `onPurchaseSuccessful` runs once the pack is in the wallet, and may be empty.
    void Show(int neededAmount, Action onPurchaseSuccessful);

    // For the purchases bridge.
    void ShowWaitForIAPScreen() { WaitForIAPScreen->SetActive(true); }
    void HideWaitForIAPScreen() { WaitForIAPScreen->SetActive(false); }
    void OnPurchaseSuccessful();

private:
    Action onHardPurchased;
};

/// Sells fast forward to a player who pressed its button without owning it. The run stands still meanwhile.
class PopupFastForwardOffer : public PopupBase {
public:
    Ref<PurchaseElement> purchaseElement;
    Ref<Object> WaitForIAPScreen;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void Hide(bool instant = false) override;

    // For the purchases bridge.
    void ShowWaitForIAPScreen() { WaitForIAPScreen->SetActive(true); }
    void HideWaitForIAPScreen() { WaitForIAPScreen->SetActive(false); }
    void OnPurchaseSuccessful();
};

Ref<PopupPurchaseHard> BuildPopupPurchaseHard();
Ref<PopupFastForwardOffer> BuildPopupFastForwardOffer();

}  // namespace zolvane
