/*
 * Adds free rerolls to the purchase button. While the run has some left, a click skips payment and
 * goes straight to the success callback, and Refresh shows the free label in place of the price;
 * after that the base class handles both. Setup passes through the base first and ends with this
 * class's Refresh, so the free state has the last word on the look.
 */
#include "ui_menu/widgets/button_reroll.h"

#include "bag/quirks/quirk.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "foundation/services/u.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

void ButtonReroll::SetCurrencyPrice(int price, bool hasQuirkDiscount, CurrencyType currencyType,
                                    Action onPurchaseSuccessful, Action onClickWithNotEnoughCurrency,
                                    std::string textBefore, PlacementTransaction placement,
                                    bool disableIfTooExpensive) {
    // Stored before the setup, because the setup draws the price through SetPriceText, which reads
    // this flag.
    this->hasQuirkDiscount = hasQuirkDiscount;
    SetCurrencyPrice(price, currencyType, std::move(onPurchaseSuccessful), std::move(onClickWithNotEnoughCurrency),
                     std::move(textBefore), placement, disableIfTooExpensive);
}

void ButtonReroll::SetCurrencyPrice(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                                    Action onClickWithNotEnoughCurrency, std::string textBefore,
                                    PlacementTransaction placement, bool disableIfTooExpensive) {
    ButtonPurchase::SetCurrencyPrice(price, currencyType, std::move(onPurchaseSuccessful),
                                     std::move(onClickWithNotEnoughCurrency), std::move(textBefore), placement,
                                     disableIfTooExpensive);
    // The base setup ran only its own Refresh, which may have disabled the button for a short
    // wallet even though a free reroll is left.
    Refresh();
}

void ButtonReroll::OnClick() {
    if (R::get->game->freeRerollLeft <= 0) return ButtonPurchase::OnClick();

    const std::string pulseId = "TweenPulseRemainingReroll";
    // Finishes a pulse still running from the previous click, so that the new one does not start
    // from a half-punched scale.
    Tweens(pulseId).Complete();
    Tween::PunchScale(freeRerollText->object, 0.175f, 0.35f, 1, 1).Id(pulseId);
    NotifySuccess();
}

void ButtonReroll::Refresh() {
    const Ref<GameManager> game = R::get->game;
    const bool free = game->freeRerollLeft > 0;
    priceText->object->SetActive(!free);
    freeRerollText->object->SetActive(free);
    if (free) {
        // An earlier paid refresh may have left the button disabled, and a free reroll does not
        // depend on the wallet.
        Enable();
        freeRerollText->SetText(
            Format("{0} ({1})", Localization::GetTranslation("Battle.FreeReroll"), game->freeRerollLeft));
    } else {
        ButtonPurchase::Refresh();
    }
    if (game->phase == GamePhase::Loot) R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
}

// The discount colour replaces the one passed in, but only while the wallet covers the price, so a
// short wallet keeps the caller's warning colour. The selling argument is ignored and the icon is
// placed first: with no text before it, a price of 20 reads as the icon and then " 20".
void ButtonReroll::SetPriceText(const std::string& textBefore, int price, CurrencyType priceType,
                                const std::string& colorText, bool) {
    const bool showsDiscount = hasQuirkDiscount && !IsWalletShort();
    ButtonPurchase::SetPriceText(
        textBefore, price, priceType,
        showsDiscount ? U::ColorToHex(R::get->quirkSettings->rerollPriceReducedColors.at(0)) : colorText, true);
}

}  // namespace zolvane
