#pragma once

#include "foundation/prelude.h"
#include "ui_ingame/popups/popup_base.h"

namespace zolvane {

/// Takes the hero selected on the Heroes page back to its first level, for gems, and returns its tokens and part of its
/// coins.
class PopupRefundCharacterProgression : public PopupBase {
public:
    Ref<Text> softAmount;
    Ref<Text> heroTokenAmount;
    Ref<Text> currentLevelText;
    Ref<Image> currentSkinImage;
    Ref<Image> baseSkinImage;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;

private:
    void OnRefund();
    void OnClickButtonRefundWithNotEnoughCurrency();
};

Ref<PopupRefundCharacterProgression> BuildPopupRefundCharacterProgression();

}  // namespace zolvane
