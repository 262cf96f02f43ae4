#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class PurchaseConfig;

/// The card of one offer, in the shop or in a popup. It draws the offer's title, contents, price and bought state, and
/// buys it on a tap. Every part is optional.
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
    /// A tap on an offer that cannot be bought leads to where its price is sold.
    bool BackToShopWhenNotEnough = false;
    Ref<Text> PercentOff;
    Ref<Text> OldPrice;
    Ref<Image> CurrencyIcon;
    /// Shown once a one-time offer is bought, and until then.
    std::vector<Ref<Object>> PurchasedParent;
    std::vector<Ref<Object>> NonPurchasedParent;
    std::vector<Ref<Object>> NoAdsCont;
    /// Takes the payment for an offer that is priced in a currency of the game.
    Ref<ButtonPurchase> purchaseButton;

    void SetConfig(Shared<PurchaseConfig> config);
    void Refresh();
    void RefreshPrice();
    void OnClick();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }

private:
    void Start() override { Refresh(); }
    void ShowContents();
    void ShowBoughtState();
    void ShowCurrencyPrice();
    Sequence HideNextFrame();
    void OnPurchaseDone();
    void OnSingleRVDone();
    void PlayFX();
};

}  // namespace zolvane
