/*
 * Carries a real-money purchase from the buy button to its rewards. StartPurchase raises the cover
 * and calls the store SDK, which answers through the OnPurchase callbacks; only OnPurchaseComplete
 * grants anything, after matching the product's ID to an offer in PurchaseConfigs. GiveRewards
 * then hands out premium, unlocks and currencies, the last by a separate path for menu and run.
 * Ownership lives in the offers' bought flags and the saved subscription date, from which
 * HasPremium and HasFastForward work out their answers. The offer list must be filled before the
 * listener is registered.
 */
#include "services/bridges/zolvane_iap.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "meta/gear/gear_manager.h"
#include "services/bridges/purchase_screens.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/sdk/pelmora.h"

namespace zolvane {
namespace {

constexpr int kLifetimePremiumDays = 1000;
// A date that was never saved lies this far back: no subscription, and a popup not seen today.
constexpr int kDaysAgoWhenUnsaved = 30;

const IAPAvailableSetupConfig& Setup() {
    return RemoteConfigsLoader::IAPAvailableSetupConfig;
}

// An offer that the shop leaves unset counts as not bought.
bool IsBought(const Shared<IAPPurchaseConfig>& offer) {
    return offer && offer->AlreadyBought();
}

// Text that does not parse counts as unsaved.
DateTime SavedDate(const std::string& text) {
    return DateTime::TryFromBinaryText(text).value_or(
        DateTimeManager::GetTodayDateTime().AddDays(-kDaysAgoWhenUnsaved));
}

// Mind the ids: "gold" packs hold Hard, and "gems" packs Soft.
PlacementTransaction PlacementOf(const std::string& offerId) {
    using enum PlacementTransaction;
    static const std::map<std::string, PlacementTransaction> kByOffer = {{"extragold", ShopHard},
                                                                         {"com.torlund.zolvane.biggerhard", ShopHard},
                                                                         {"com.torlund.zolvane.hugehard", ShopHard},
                                                                         {"chapterdeal_generic", ShopChapterBundle},
                                                                         {"welcomebundle", ShopWelcomeBundle},
                                                                         {"heroesbundle", ShopHeroesBundle}};
    static const std::map<std::string, PlacementTransaction> kByPack = {{"gold", ShopHard},
                                                                        {"gems", ShopSoft},
                                                                        {"silverkey", ShopDailyOffers},
                                                                        {"goldkey", ShopDailyOffers},
                                                                        {"herotoken", ShopDailyOffers},
                                                                        {"headblueprint", ShopDailyOffers},
                                                                        {"bodyblueprint", ShopDailyOffers},
                                                                        {"jewelblueprint", ShopDailyOffers},
                                                                        {"bookblueprint", ShopDailyOffers}};

    for (const auto& [pack, placement] : kByPack) {
        // Compares whole ids, so "smallgold" finds gold and "smallgoldkey" finds goldkey,
        // whichever comes first in the map.
        if (offerId == "small" + pack || offerId == "medium" + pack || offerId == "big" + pack) return placement;
    }
    return kByOffer.contains(offerId) ? kByOffer.at(offerId) : Shop;
}

void GiveNoAds() {
    R::get->economyManager->ShopEconomy()->NoAdPurchase->SetAlreadyBought(true);
    SaveManager::get->SetHasBoughtNoAds(true);
    Pelmora::EnablePremium();
    purchase_screens::ReloadMenu();
}

void GiveUnlocks(const PurchaseConfig& config) {
    // A bundle may be bought after the feature was already opened, so each unlock and its tab
    // change run only while it is still locked.
    if (config.UnlocksGear && !R::get->gearManager->IsGearUnlocked()) {
        R::get->gearManager->UnlockGear();
        purchase_screens::UnlockGearTab();
    }
    if (config.UnlocksHeroes && !R::get->IsHeroesUnlocked()) {
        R::get->UnlockHeroes();
        purchase_screens::UnlockHeroesTab();
    }
    for (const auto& hero : config.heroesUnlocked) {
        if (hero) hero->Unlock();
    }
    for (const auto& skin : config.skinsUnlocked) {
        if (skin) skin->Unlock();
    }
    // Comes last, so that the heroes screen can take in the unlocks above.
    purchase_screens::RefreshHeroes();
}

void GiveCurrenciesInMenu(const PurchaseConfig& config) {
    const PlacementTransaction placement = PlacementOf(config.ID);
    bool gaveTickets = false;
    for (const auto& [type, amount] : config.currenciesCounts) {
        purchase_screens::GrantWithFlyIn(type, amount, placement);
        // Read after the grant, which takes effect at once, so the event carries the new balance:
        // 100 held and 50 bought report 150.
        const int balance = R::get->economyManager->GetValue(type);
        ZolvaneAnalytics::get->ItemTransaction(type, ZolvaneAnalytics::ItemTypeOf(type), amount, balance, placement);
        gaveTickets |= type == CurrencyType::EventTicket || type == CurrencyType::EventTicketPermanent;
    }
    purchase_screens::ShowShopContent();
    if (gaveTickets) purchase_screens::RefreshTournament();
}

void GiveCurrenciesInRun(const PurchaseConfig& config) {
    const Ref<EconomyManager> wallet = R::get->economyManager;
    SaveManager& save = *SaveManager::get;
    for (const auto& [type, amount] : config.currenciesCounts) {
        wallet->AddCurrency(type, amount, PlacementTransaction::InGameExtraHard, true);
        // A run saves its wallet only between waves, and what was paid for must not wait for that. Only what was
        // bought is saved now: what the wave has won or spent so far waits for the wave, which a new start plays again.
        const std::string& key = wallet->GetCurrency(type).playerPrefs;
        // With 100 saved and 30 won in this wave, a pack of 50 brings the wallet to 180 but the
        // save to 150. The sum is made in 64 bits and then clamped, so a nearly full balance stops
        // at the int maximum instead of overflowing.
        save.SetCurrencyValue(key,
                              static_cast<int>(Clamp<std::int64_t>(std::int64_t{save.GetCurrencyValue(key)} + amount, 0,
                                                                   std::numeric_limits<int>::max())));
    }
    purchase_screens::TellOfferPopupOfSuccess();
}

}  // namespace

void ZolvaneIAP::Start() {
    get = this;
    object->KeepAcrossScenes();
    // The list comes before the listener, since a completed purchase is looked up in it.
    BuildOfferList();
    Run(RegisterListener());

    // Premium is taken away only in the subscription setup. In the other one the SDK's flag may
    // come from GiveNoAds, which sets no end date.
    const bool subscriptionLapsed = Setup().PremiumIsSubscription && !HasPremium();
    if (subscriptionLapsed) Pelmora::DisablePremium();
}

void ZolvaneIAP::BuildOfferList() {
    const ShopEconomyData& shop = *shopEconomy;
    for (const auto& offer : shop.currenciesPurchaseConfig) PurchaseConfigs.push_back(offer.As<IAPPurchaseConfig>());
    for (const auto& offer : shop.skinOffersPurchaseConfigs) PurchaseConfigs.push_back(offer.As<IAPPurchaseConfig>());
    Append(PurchaseConfigs,
           {shop.BattlePass, shop.NoAdPurchase, shop.WelcomeBundle, shop.WelcomeBundleWithoutNoAds, shop.GearBundle,
            shop.HeroesBundle, shop.HeroesBundleWithoutNoAds, shop.ChapterBundle, shop.ExtraGold, shop.Premium,
            shop.PremiumWithSales, shop.FastForward, shop.PremiumPricy, shop.PremiumWithSalesPricy, shop.RobotBundle,
            shop.KnightBundle, shop.PremiumSubscription, shop.GemsOffer});
    Append(PurchaseConfigs, shop.ChapterBundlesIncrement);
    // Unset offers leave nulls in the list, and OnPurchaseComplete reads the ID of its entries
    // without a check.
    std::erase(PurchaseConfigs, nullptr);
}

Sequence ZolvaneIAP::RegisterListener() {
    // GiveRewards uses the registry without a check, so no purchase may arrive before it exists.
    co_await Until([] { return static_cast<bool>(R::get); });
    Pelmora::RegisterIAPListener(this, *this);
}

void ZolvaneIAP::StartPurchase(const IAPPurchaseConfig& config, const std::string& placement) {
    Log::Info("Buy{} from {}", config.ID, placement);
    _lastPlacement = placement;
    // The cover goes up before the SDK is called, so an answer that comes at once finds it there
    // to take down.
    purchase_screens::ShowWaitScreen();

    Bundle bundle(config.ID);
    bundle.placement = placement;
    bundle.name = config.Title();
    Pelmora::Purchase(bundle);
}

bool ZolvaneIAP::OnPurchaseComplete(const ProductReceivedInfo& productReceivedInfo) {
    const std::string& productId = productReceivedInfo.ProductId;
    Log::Info("{} ", productId);
    // First, so that no failure below can leave the player behind the cover.
    purchase_screens::HideWaitScreen();

    const auto config = FindFirst(PurchaseConfigs, [&](const auto& offer) { return offer->ID == productId; });
    if (!config) {
        purchase_screens::HideSpecialOffer();
        Log::Error("Purchase config of ID {} not found", productId);
        return false;
    }

    // An offer that cannot be bought again skips the mark, the event and the rewards, yet still
    // refreshes the screens and returns true.
    if (config->CanRepeatPurchase()) {
        // A chapter's deal comes back with each chapter.
        if (!ContainsText(config->PlayerPref, "chapterdeal_")) config->SetAlreadyBought(true);
        // Must run before _lastPlacement is cleared below, or the event would name its source as
        // unknown.
        LogInAppEvent(config->ID);
        GiveRewards(*config);
    }
    if (!config->AlreadyBoughtChapter(GetCurrentLevel())) config->SetAlreadyBoughtChapter(GetCurrentLevel(), true);
    _lastPlacement.clear();
    purchase_screens::ShowCompletedPurchase(*config);
    return true;
}

void ZolvaneIAP::OnPurchaseFailure(QuorvanPurchaseFailureReason, const ProductReceivedInfo&, const std::string&) {
    purchase_screens::HideWaitScreen();
}

// The store has not settled the purchase yet. The cover comes down so that the player can go on,
// and rewards wait for OnPurchaseComplete.
void ZolvaneIAP::OnPurchaseDeferred(const ProductReceivedInfo&) {
    purchase_screens::HideWaitScreen();
}

void ZolvaneIAP::GiveRewards(const PurchaseConfig& config) {
    Log::Info("ZOLVANE IAP give reward : {}", config.ID);
    // In the subscription setup HasNoAds alone gives nothing here. PurchasePremiumSubscription
    // enables the same SDK flag instead.
    if (config.HasNoAds && !Setup().PremiumIsSubscription) GiveNoAds();
    if (config.HasPremiumSubscription) {
        PurchasePremiumSubscription();
        purchase_screens::ReloadMenu();
    }
    GiveUnlocks(config);
    // The menu path flies currency to a counter that belongs to the menu, so a run needs a path of
    // its own.
    if (R::get->mode == Mode::Menu) {
        GiveCurrenciesInMenu(config);
    } else {
        GiveCurrenciesInRun(config);
    }
}

bool ZolvaneIAP::HasLifetimePremium() const {
    return IsBought(shopEconomy->PremiumWithSales) || IsBought(shopEconomy->Premium);
}

bool ZolvaneIAP::HasPremium() const {
    DateTime end, lastSeen;
    // A lifetime purchase counts in either setup, a dated subscription only while the config says
    // that premium is one. The two dates are not needed here.
    return HasLifetimePremium() || (Setup().PremiumIsSubscription && GetPremiumSubscriptionInfos(end, lastSeen));
}

bool ZolvaneIAP::HasFastForward() const {
    return IsBought(shopEconomy->FastForward) || HasPremium();
}

bool ZolvaneIAP::HasPurchasedNoAds() const {
    return Pelmora::IsPremium();
}

// Fills both dates in any case and returns whether premium runs now. For a lifetime owner the end
// lies 1000 days after the moment of the call, so it never draws nearer. An end exactly at now
// counts as over.
bool ZolvaneIAP::GetPremiumSubscriptionInfos(DateTime& premiumEndDate, DateTime& popupLastSeenDate) const {
    const DateTime now = DateTimeManager::GetNowDateTime();
    premiumEndDate = HasLifetimePremium() ? now.AddDays(kLifetimePremiumDays)
                                          : SavedDate(SaveManager::get->GetPremiumSubscriptionEndDate());
    popupLastSeenDate = SavedDate(SaveManager::get->GetPremiumSubscriptionPopupLastShown());
    return premiumEndDate > now;
}

void ZolvaneIAP::PurchasePremiumSubscription() {
    DateTime end, lastSeen;
    // Must be read before the new date is saved, or a first-time buyer would seem to have had
    // premium already and get no popup.
    const bool hadPremium = GetPremiumSubscriptionInfos(end, lastSeen);
    // Time left is kept: with a duration of 30 days, an end 5 days ahead moves to 35 days ahead,
    // while one 10 days past becomes 30 days from now.
    const DateTime base = std::max(end, DateTimeManager::GetNowDateTime());
    SaveManager::get->SetPremiumSubscriptionEndDate(base.AddDays(Setup().PremiumSubDurationInDays).ToBinaryText());
    Pelmora::EnablePremium();
    if (!hadPremium) purchase_screens::ShowPremiumPopup();
}

void ZolvaneIAP::LogInAppEvent(const std::string& purchaseType) const {
    if (purchaseType.empty()) return;
    const int level = R::get ? R::get->currentLevelGlobal : 0;
    // "level" carries maxLevelGlobal, and "macro_level" the current level counted from 1, so index
    // 4 gives 5. Without a registry they are sent as -1 and 0.
    const EventContext context = {{"source", _lastPlacement.empty() ? "unknown" : _lastPlacement},
                                  {"level", GetCurrentLevel()},
                                  {"type", purchaseType},
                                  {"macro_level", R::get ? level + 1 : 0},
                                  {"attempt_count", SaveManager::get ? SaveManager::get->GetLevelAttempt(level) : -1}};
    Pelmora::TrackCustomEventWithContext("PurchaseDone", context, "custom",
                                         {AnalyticsProvider::GameAnalytics, AnalyticsProvider::QuorvanAnalytics});
}

int ZolvaneIAP::GetCurrentLevel() {
    return R::get ? R::get->maxLevelGlobal : -1;
}

}  // namespace zolvane
