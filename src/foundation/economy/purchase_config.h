#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class CharacterData;
class SkinData;

/// An offer of the shop: what it grants, how its price reads, and whether it has been bought. Granting is the work of
/// the purchases bridge.
class PurchaseConfig {
public:
    struct CurrencyWithAmount {
        CurrencyType type = CurrencyType::Soft;
        int amount = 0;

        JSON_FIELDS(type, amount);
    };

    virtual ~PurchaseConfig() = default;

    virtual void DoPurchase(Action callback, Action onStep, const std::string& placement) = 0;
    virtual bool CanPurchase() const { return true; }
    virtual std::string GetPrice() const { return {}; }
    /// The crossed-out price that `PercentOff` is taken from.
    virtual std::string GetOldPrice() const { return {}; }
    virtual Sprite GetPriceIcon() const { return {}; }
    virtual void BackToCorrectShop() {}

    /// In the player's language.
    std::string Title() const;
    /// The first amount granted of a currency, or 0.
    int GetAmountOf(CurrencyType type) const;

    // An offer without a `PlayerPref` never counts as bought, and is never marked.
    bool AlreadyBought() const;
    void SetAlreadyBought(bool value) const;
    bool AlreadyBoughtChapter(int chapter) const;
    void SetAlreadyBoughtChapter(int chapter, bool value) const;
    bool CanRepeatPurchase() const { return !OnlyOnce || !AlreadyBought(); }

    // Older versions kept these marks in the key-value store.
    bool LegacyAlreadyBought() const;
    void SetLegacyAlreadyBought(bool value) const;
    bool AlreadyBoughtChapterLegacy(int chapter) const;

    void Fields(JsonFields& f);

    std::string ID;  // for a store offer, the product id
    bool OnlyOnce = false;
    bool OncePerLevel = false;
    std::string PlayerPref;  // its key among the bought offers
    std::string SoundFXString;
    std::vector<CurrencyWithAmount> currenciesCounts;
    bool HasNoAds = false;
    bool UnlocksGear = false;
    bool UnlocksHeroes = false;
    bool HasFastForward = false;
    bool HasPremiumSubscription = false;
    std::vector<Shared<CharacterData>> heroesUnlocked;
    std::vector<Shared<SkinData>> skinsUnlocked;
    std::string titleKey;
    Sprite Icon;
    int PercentOff = 0;
};

/// Paid in a currency of the game, by the card's own price button.
class CurrencyPurchaseConfig : public PurchaseConfig {
public:
    void DoPurchase(Action, Action, const std::string&) override {}
    bool CanPurchase() const override;
    std::string GetPrice() const override { return ToText(Price); }
    std::string GetOldPrice() const override;
    Sprite GetPriceIcon() const override;

    JSON_FIELDS_WITH_BASE(PurchaseConfig, Price, currencyType);

    int Price = 0;
    CurrencyType currencyType = CurrencyType::Soft;
};

/// A product of the store.
class IAPPurchaseConfig : public PurchaseConfig {
public:
    void DoPurchase(Action callback, Action onStep, const std::string& placement) override;
    std::string GetPrice() const override;
    std::string GetOldPrice() const override;
};

/// `amount` with two decimals in place of the number in the store's text of a price, with its currency sign and decimal
/// mark. A text without a number gets it at the end.
std::string WrittenAsInStore(float amount, std::string storePrice);

/// An offer with a "Price" is paid in a currency; any other is a product of the store, which knows its price.
void ReadJson(const JsonReader& in, Shared<PurchaseConfig>& offer);

}  // namespace zolvane
