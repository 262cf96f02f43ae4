/*
 * Chooses the variant of each bundle from the remote config, the count of past purchases and
 * whether no-ads is owned, and keeps no state, so each call reflects the latest values.
 */
#include "ui_menu/shop/current_offers.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "services/bridges/zolvane_iap.h"

namespace zolvane {

namespace current_offers {
namespace {

const ShopEconomyData& Shop() {
    return *R::get->economyManager->ShopEconomy();
}

}  // namespace

Shared<PurchaseConfig> ChapterBundle() {
    const auto& ladder = Shop().ChapterBundlesIncrement;
    if (!RemoteConfigsLoader::StoreConfig.progressiveChapterDeal || ladder.empty()) return Shop().ChapterBundle;
    const int bought = SaveManager::get->GetNbConfigPurchasedWithString("chapterdeal");
    // With 3 entries, no purchase gives entry 0, and 5 purchases give entry 2, so the last one
    // stays on offer. A null entry falls back to the plain bundle.
    const Shared<IAPPurchaseConfig>& next = ladder.at(std::min(bought, Count(ladder) - 1));
    return next ? next : Shop().ChapterBundle;
}

Shared<PurchaseConfig> WelcomeBundle() {
    return ZolvaneIAP::get->HasPurchasedNoAds() ? Shop().WelcomeBundleWithoutNoAds : Shop().WelcomeBundle;
}

Shared<PurchaseConfig> HeroesBundle() {
    return ZolvaneIAP::get->HasPurchasedNoAds() ? Shop().HeroesBundleWithoutNoAds : Shop().HeroesBundle;
}

}  // namespace current_offers

}  // namespace zolvane
