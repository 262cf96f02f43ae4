/*
 * Reads and writes the shop's catalogue and gives flat lists of its offers. Offers with a fixed
 * role are members of their own, and one table ties each to its JSON key, so that Fields and
 * GetAllPurchaseConfigs walk the same set. The daily offers are kept in groups, and a flat copy of
 * them is rebuilt after reading.
 */
#include "foundation/economy/shop_economy_data.h"

namespace zolvane {

namespace {

// The offer is a pointer to a member, so the table holds no offers itself and works for whichever
// ShopEconomyData it is applied to.
struct NamedOffer {
    std::string_view key;
    Shared<IAPPurchaseConfig> ShopEconomyData::* offer;
};

using Shop = ShopEconomyData;
// A new named offer needs a row here as well as its member; without the row it is neither read nor
// listed. The order of the rows is also their order in GetAllPurchaseConfigs.
constexpr NamedOffer kNamedOffers[] = {
    {"NoAdPurchase", &Shop::NoAdPurchase},
    {"BattlePass", &Shop::BattlePass},
    {"WelcomeBundle", &Shop::WelcomeBundle},
    {"GearBundle", &Shop::GearBundle},
    {"WelcomeBundleWithoutNoAds", &Shop::WelcomeBundleWithoutNoAds},
    {"HeroesBundleWithoutNoAds", &Shop::HeroesBundleWithoutNoAds},
    {"HeroesBundle", &Shop::HeroesBundle},
    {"RobotBundle", &Shop::RobotBundle},
    {"KnightBundle", &Shop::KnightBundle},
    {"ExtraGold", &Shop::ExtraGold},
    {"FastForward", &Shop::FastForward},
    {"Premium", &Shop::Premium},
    {"PremiumWithSales", &Shop::PremiumWithSales},
    {"PremiumPricy", &Shop::PremiumPricy},
    {"PremiumSubscription", &Shop::PremiumSubscription},
    {"PremiumWithSalesPricy", &Shop::PremiumWithSalesPricy},
    {"ChapterBundle", &Shop::ChapterBundle},
    {"GemsOffer", &Shop::GemsOffer},
};

}  // namespace

void ShopEconomyData::Fields(JsonFields& f) {
    f("currenciesPurchaseConfig", currenciesPurchaseConfig);
    f("dailyOfferGroups", dailyOfferGroups);
    f("skinOffersPurchaseConfigs", skinOffersPurchaseConfigs);
    for (const NamedOffer& named : kNamedOffers) f(named.key, this->*named.offer);
    f("ChapterBundlesIncrement", ChapterBundlesIncrement);
    f("shopUnlockLevel", shopUnlockLevel);
    f("hardInExtraGold", hardInExtraGold);
    f("adsForRewardsCurrencies", adsForRewardsCurrencies);

    // The flat list is derived and has no key of its own, so writing stops here.
    if (!f.IsReading()) return;
    // Emptied first, so that reading into the same object again does not list the daily offers
    // twice.
    blackParketPurchaseConfigs.clear();
    for (const DailyOfferGroup& group : dailyOfferGroups) Append(blackParketPurchaseConfigs, group.offers);
}

// Callers must check for empty entries among the named offers. The chapter bundles have to be set,
// since their ID is read for the log.
std::vector<Shared<PurchaseConfig>> ShopEconomyData::GetAllPurchaseConfigs() const {
    std::vector<Shared<PurchaseConfig>> all = currenciesPurchaseConfig;
    Append(all, blackParketPurchaseConfigs);
    Append(all, skinOffersPurchaseConfigs);
    for (const NamedOffer& named : kNamedOffers) all.push_back(this->*named.offer);
    for (const Shared<IAPPurchaseConfig>& bundle : ChapterBundlesIncrement) {
        all.push_back(bundle);
        Log::Info("Added {}", bundle->ID);
    }
    return all;
}

// A pack that grants two currencies appears under both. Nothing is sorted here; the order rests on
// currenciesPurchaseConfig.
std::vector<Shared<PurchaseConfig>> ShopEconomyData::GetCurrencyPacks(CurrencyType type) const {
    return Where(currenciesPurchaseConfig, [type](const auto& pack) { return pack->GetAmountOf(type) > 0; });
}

}  // namespace zolvane
