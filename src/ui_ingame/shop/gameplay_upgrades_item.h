#pragma once

#include "foundation/prelude.h"
#include "ui_ingame/shop/upgrade_panel.h"

namespace zolvane {

class ButtonPurchase;

/// One offer of the upgrade shop: bought with its button, or in the pick form taken by a tap on the card.
class GameplayUpgradesItem : public UpgradePanel {
public:
    /// The card itself.
    Ref<Button> button;
    Ref<ButtonPurchase> buttonBuy;
    Ref<Object> soldBase;
    Ref<Object> soldSpecial;
    Ref<Object> outOfStockBase;
    Ref<Object> outOfStockSpecial;
    Ref<Text> soldTextBase;
    Ref<Text> soldTextSpecial;
    Ref<Image> boughtLabel;
    /// Greyed when another card is picked.
    std::vector<Ref<Image>> imgToGray;
    /// A video may pay for it when the coins do not suffice.
    bool canBeSetToAd = false;

    Shared<ShopUpgrade> UpgradeData() const { return _upgrade; }
    /// False for a card that is out of stock.
    bool HasOffer() const;

    void Init(Shared<ShopUpgrade> upgrade) override;
    void Show(bool isSummary) override;
    void Refresh();
    void OnPurchase(bool showSoldPanel);

    // The pick form.
    void OnIndividualPurchaseNewRVSystem();
    void OnPurchasedWithRV();
    void OnNotPurchased();

private:
    void ShowTaken(bool showSoldPanel);
    void SetUpgradePrice();
    void SetHardPrice();
    void SetCoinPrice();
    void SetSoldTexts(std::string_view statKey, std::string_view specialKey);
    void SetGray(float amount);

    int price = 0;
    bool taken = false;
    std::optional<Vec3> baseScale;
};

}  // namespace zolvane
