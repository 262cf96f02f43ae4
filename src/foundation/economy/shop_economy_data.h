#pragma once

#include "foundation/economy/purchase_config.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The catalogue of the shop.
class ShopEconomyData {
public:
    /// The daily offers that are shown together.
    struct DailyOfferGroup {
        std::string name;
        std::vector<Shared<PurchaseConfig>> offers;

        JSON_FIELDS(name, offers);
    };

    /// Named offers that the catalogue lacks are listed too, as empty entries.
    std::vector<Shared<PurchaseConfig>> GetAllPurchaseConfigs() const;
    /// The packs of one currency, smallest first.
    std::vector<Shared<PurchaseConfig>> GetCurrencyPacks(CurrencyType type) const;

    void Fields(JsonFields& f);

    std::vector<Shared<PurchaseConfig>> currenciesPurchaseConfig;
    std::vector<Shared<PurchaseConfig>> blackParketPurchaseConfigs;  // the offers of all daily groups
    std::vector<DailyOfferGroup> dailyOfferGroups;
    std::vector<Shared<PurchaseConfig>> skinOffersPurchaseConfigs;

    Shared<IAPPurchaseConfig> NoAdPurchase;
    Shared<IAPPurchaseConfig> BattlePass;
    Shared<IAPPurchaseConfig> WelcomeBundle;
    Shared<IAPPurchaseConfig> WelcomeBundleWithoutNoAds;
    Shared<IAPPurchaseConfig> GearBundle;
    Shared<IAPPurchaseConfig> HeroesBundle;
    Shared<IAPPurchaseConfig> HeroesBundleWithoutNoAds;
    Shared<IAPPurchaseConfig> RobotBundle;
    Shared<IAPPurchaseConfig> KnightBundle;
    Shared<IAPPurchaseConfig> GemsOffer;
    Shared<IAPPurchaseConfig> ChapterBundle;
    std::vector<Shared<IAPPurchaseConfig>> ChapterBundlesIncrement;
    Shared<IAPPurchaseConfig> ExtraGold;
    Shared<IAPPurchaseConfig> FastForward;
    Shared<IAPPurchaseConfig> Premium;
    Shared<IAPPurchaseConfig> PremiumWithSales;
    Shared<IAPPurchaseConfig> PremiumPricy;
    Shared<IAPPurchaseConfig> PremiumWithSalesPricy;
    Shared<IAPPurchaseConfig> PremiumSubscription;

    int shopUnlockLevel = 2;
    int hardInExtraGold = 0;
    /// The steps of the video ladder.
    std::vector<CurrencyWithAmount> adsForRewardsCurrencies;
};

}  // namespace zolvane
