#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Unlocks an item of the loot: for a video the first few times in a run, then for gems.
class PopupUnlockItem : public PopupBase {
public:
    Ref<ButtonPurchase> buttonRV;
    Ref<ButtonPurchase> buttonHard;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void Cancel();
};

/// Unlocks a cell of the bag for a video.
class PopupUnlockBagSlot : public PopupBase {
public:
    /// Does nothing while the popup is open.
    void ShowForRVLock(bool instant = false, bool forceInstantBackground = false, float delay = 0);
    void Cancel();
};

// Their close buttons are bound to the HUD's two Cancel operations.
Ref<PopupUnlockItem> BuildPopupUnlockItem();
Ref<PopupUnlockBagSlot> BuildPopupUnlockBagSlot();

}  // namespace zolvane
