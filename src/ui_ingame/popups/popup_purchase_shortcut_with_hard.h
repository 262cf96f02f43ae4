#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Sells, for gems, whatever the player lacks for a purchase, and then lets that purchase go ahead.
class PopupPurchaseShortcutWithHard : public PopupBase {
public:
    /// The translation key of the words before the price, in a run; may be empty.
    std::string purchaseButtonTextBeforePrice;
    Ref<Image> centerIcon;
    /// Without one the popup shows the first currency that is missing.
    Sprite defaultCenterSprite;

    using PopupBase::Show;
    /// `onPurchase` runs once the missing amounts are in the wallet.
    void Show(std::vector<CurrencyWithAmount> listCurrencies, Action onPurchase, PlacementTransaction placement);
    /// The same in the caller's own words and picture, each of which may be left empty.
    void ShowGeneric(std::vector<CurrencyWithAmount> listCurrencies, Action onPurchase, PlacementTransaction placement,
                     const std::string& title = {}, const std::string& desc = {}, Sprite centerSprite = {});
    void Hide(bool instant = false) override;

private:
    void ShowWhatIsMissing();
    void OnPurchase();
    void CloseAndGoToShopForHard();

    Action onPurchase;
    std::vector<CurrencyWithAmount> missingCurrencies;
    PlacementTransaction placement = PlacementTransaction::NotSpecified;
};

/// A scene has several, so each may be given a name of its own.
Ref<PopupPurchaseShortcutWithHard> BuildPopupPurchaseShortcutWithHard(
    std::string name = "PopupPurchaseShortcutWithHard", std::string textBeforePriceKey = {});

}  // namespace zolvane
