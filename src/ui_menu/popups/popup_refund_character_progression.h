#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class CharacterData;

/// Takes a hero back to its first level, for gems, and returns its tokens and part of its
/// coins.
class PopupRefundCharacterProgression : public PopupBase {
public:
    Ref<Text> softAmount;
    Ref<Text> heroTokenAmount;
    Ref<Text> currentLevelText;
    Ref<Image> currentSkinImage;
    Ref<Image> baseSkinImage;

    /// For the screen that opened it, which shows the hero too.
    Event<> onRefunded;

    void ShowFor(Shared<CharacterData> character);

private:
    void OnRefund();
    void OnClickButtonRefundWithNotEnoughCurrency();

    Shared<CharacterData> hero;
};

Ref<PopupRefundCharacterProgression> BuildPopupRefundCharacterProgression();

}  // namespace zolvane
