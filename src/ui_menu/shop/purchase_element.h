#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class PurchaseConfig;

/// The card of one offer, in the shop or in a popup. It draws the offer's title, contents and price, buys it on
/// a tap, and goes away once it is sold out. Every part is optional.
class PurchaseElement : public Component {
public:
    /// Shows how much of one currency, or of a whole category, the offer holds.
    struct CurrencyIndicator {
        bool isCurrencyCategory = false;
        CurrencyType type = CurrencyType::Soft;
        CurrencyCategory category = CurrencyCategory::Soft;
        Ref<Object> cont{};
        Ref<Text> text{};
    };

    Shared<PurchaseConfig> Config;
    /// Where analytics say that the purchase was made.
    std::string Placement = "Shop";
    Ref<Text> Price;
    Ref<Text> Title;
    std::vector<CurrencyIndicator> CurrencyIndicators;
    Ref<Button> PurchaseButton;
    Ref<ParticleSystem> FX;
    Ref<Text> PercentOff;
    Ref<Text> OldPrice;
    std::vector<Ref<Object>> NoAdsCont;
    /// Takes the payment for an offer that is priced in a currency of the game.
    Ref<ButtonPurchase> purchaseButton;

    void SetConfig(Shared<PurchaseConfig> config);
    void Refresh();
    void OnClick();
    /// Whether the offer is one that is sold once, or once to a chapter, and was bought.
    bool IsSoldOut() const;
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }

private:
    void Start() override { Refresh(); }
    void ShowContents();
    void RefreshPrice();
    Sequence HideNextFrame();
    void OnPurchaseDone();
};

}  // namespace zolvane
