/*
 * Loads the currency setup together with the loot, cost and shop tuning, and looks up icons for
 * currency categories. Load fills one config from four data assets, then registers the currency
 * and category sprites under their atlas names so that texts can show them inline. The lookups
 * share FindCategory, which scans the category list in order.
 */
#include "foundation/economy/economy_global_config.h"

#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/economy/shop_economy_data.h"

namespace zolvane {

namespace {

using CategorySettings = EconomyGlobalConfig::CurrencyCategorySettings;

// The first match wins. A category without an entry is logged and gets the first entry's settings;
// with an empty list, at(0) throws. The result refers into the given list, so it must not outlive
// it.
const CategorySettings& FindCategory(const std::vector<CategorySettings>& categories, CurrencyCategory category,
                                     std::string_view wanted) {
    for (const CategorySettings& settings : categories) {
        if (settings.category == category) return settings;
    }
    Log::Error("Generic {} for {} not found", wanted, category);
    return categories.at(0);
}

}  // namespace

Shared<EconomyGlobalConfig> EconomyGlobalConfig::Load() {
    const auto config = LoadData<Shared<EconomyGlobalConfig>>("data/currencies");
    config->LootsEconomyDatas = {LoadData<Shared<LootsEconomyData>>("data/rewards")};
    config->CostsEconomyDatas = {LoadData<Shared<CostsEconomyData>>("data/costs")};
    config->ShopEconomyDatas = {LoadData<Shared<ShopEconomyData>>("data/shop")};
    for (const Currency& currency : config->currenciesSetup) {
        Text::RegisterInlineSprite(currency.currencySpriteAtlasSpriteName, currency.icon.Name());
    }
    for (const CategorySettings& category : config->categoriesSetup) {
        Text::RegisterInlineSprite(category.genericSpriteAtlasName, category.genericIcon.Name());
    }
    return config;
}

Sprite EconomyGlobalConfig::GetCurrencyCategoryIcon(CurrencyCategory category) const {
    return FindCategory(categoriesSetup, category, "icon").genericIcon;
}

std::string EconomyGlobalConfig::GetCurrencyCategorySpriteAtlasName(CurrencyCategory category) const {
    return FindCategory(categoriesSetup, category, "sprite atlas name").genericSpriteAtlasName;
}

}  // namespace zolvane
