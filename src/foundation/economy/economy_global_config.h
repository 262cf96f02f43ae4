#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class CostsEconomyData;
class LootsEconomyData;
class ShopEconomyData;

/// How one currency looks, sounds and is saved.
struct Currency {
    CurrencyType type = CurrencyType::Soft;
    CurrencyCategory category = CurrencyCategory::Blueprint;
    Sprite icon;
    std::string fullName;  // for logs
    std::string fullName_key;
    std::string playerPrefs;  // its key in the save, which must never change
    std::string soundWhenGained;
    std::string currencySpriteAtlasSpriteName;  // for <sprite name=...> in a text

    /// The icon, to be put in a text.
    std::string SpriteTag() const { return "<sprite name=" + currencySpriteAtlasSpriteName + ">"; }

    JSON_FIELDS(type, category, icon, fullName, fullName_key, playerPrefs, soundWhenGained,
                currencySpriteAtlasSpriteName);
};

/// The currencies, and the assets that tune prices, rewards and offers.
struct EconomyGlobalConfig {
    struct CurrencyCategorySettings {
        CurrencyCategory category = CurrencyCategory::Blueprint;
        Sprite genericIcon;
        std::string genericSpriteAtlasName;

        JSON_FIELDS(category, genericIcon, genericSpriteAtlasName);
    };

    // Only the first of each list is used.
    std::vector<Shared<LootsEconomyData>> LootsEconomyDatas;
    std::vector<Shared<CostsEconomyData>> CostsEconomyDatas;
    std::vector<Shared<ShopEconomyData>> ShopEconomyDatas;
    std::vector<Currency> currenciesSetup;
    std::vector<CurrencyCategorySettings> categoriesSetup;
    CurrencyType upgradeHeroesCurrency = CurrencyType::Soft;
    CurrencyType unlockHeroesCurrency = CurrencyType::Soft;
    /// The live wallet, which only EconomyManager changes. It is kept here to stay readable between scenes.
    OrderedMap<CurrencyType, int> currenciesAmount;

    static Shared<EconomyGlobalConfig> Load();
    Sprite GetCurrencyCategoryIcon(CurrencyCategory category) const;
    std::string GetCurrencyCategorySpriteAtlasName(CurrencyCategory category) const;

    JSON_FIELDS(currenciesSetup, categoriesSetup, upgradeHeroesCurrency, unlockHeroesCurrency);
};

}  // namespace zolvane
