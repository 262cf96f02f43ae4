/*
 * Picks one store offer and shows its cartel alone in the popup. Show, used after a run, draws at
 * random from the offers that suit the player, whereas ShowAtStartup goes through a short list in
 * turn, with a counter kept in the preferences. Both end in ShowCartel, which hides the other
 * cartels and records the offer in currentConfig. Init has to run first, because it sets the
 * configs that the choice relies on.
 */
#include "ui_menu/popups/popup_special_offer.h"

#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/services/localization.h"
#include "meta/gear/gear_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_menu/shop/current_offers.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {

namespace {

using Cartel = Ref<PurchaseElement>;

/// Up to this level a player who comes home is always offered the welcome bundle.
constexpr int kLastWelcomeLevel = 3;
// In percent: a draw of 90 or more selects the gems offer.
constexpr int kGemsOfferPercent = 10;

// A cartel without a config has nothing to sell, and the test for it has to come first because
// IsSoldOut is asked only of cartels that have one.
bool IsOnSale(Cartel cartel) {
    return cartel->Config && !cartel->IsSoldOut();
}

/// Those that suit the player and can still be bought.
std::vector<Cartel> Candidates(std::initializer_list<std::pair<Cartel, bool>> cartels) {
    // Keeps the order of the list passed in, which is the order in which ShowAtStartup rotates.
    std::vector<Cartel> candidates;
    for (const auto& [cartel, suits] : cartels) {
        if (suits && IsOnSale(cartel)) candidates.push_back(cartel);
    }
    return candidates;
}

bool SellsSubscription() {
    return RemoteConfigsLoader::IAPAvailableSetupConfig.PremiumIsSubscription;
}

}  // namespace

/// The other cartels have their offers from the layout.
void PopupSpecialOffer::Init() {
    PopupBase::Init();
    const ShopEconomyData& shop = *R::get->economyManager->ShopEconomy();
    // These offers are looked up at run time and replace the ones set by the layout. Where a
    // lookup gives null, IsOnSale drops the cartel from the choice.
    cartelChapterBundle->Config = current_offers::ChapterBundle();
    cartelHeroesBundle->Config = current_offers::HeroesBundle();
    cartelWelcomeBundle->Config = current_offers::WelcomeBundle();
    cartelUpgradeToPremium->Config =
        RemoteConfigsLoader::IAPAvailableSetupConfig.PremiumPricy ? shop.PremiumWithSalesPricy : shop.PremiumWithSales;
}

void PopupSpecialOffer::Show(bool instant, bool forceInstantBackground, float delay) {
    ShowCartel(ChooseAfterRun(), instant, forceInstantBackground, delay);
}

Cartel PopupSpecialOffer::ChooseAfterRun() const {
    if (R::get->currentLevelGlobal <= kLastWelcomeLevel && IsOnSale(cartelWelcomeBundle)) return cartelWelcomeBundle;

    const ZolvaneIAP& store = *ZolvaneIAP::get;
    // The flag beside each cartel says whether it suits the player; those marked true depend only
    // on being on sale. The upgrade, for instance, is for owners of no-ads without premium, and
    // only where premium is not a subscription.
    const Cartels candidates = Candidates({
        {cartelGearBundle, R::get->gearManager->IsGearUnlocked()},
        {cartelFastForward, ReloadSceneSettings::usedFastForwardLastRun && !store.HasFastForward()},
        {cartelUpgradeToPremium, store.HasPurchasedNoAds() && !store.HasPremium() && !SellsSubscription()},
        {cartelChapterBundle, true},
        {cartelHeroesBundle, true},
        {cartelRobotBundle, true},
        {cartelKnightBundle, true},
    });
    // With nothing else to sell, the gems offer is the fallback. Past this line the list has at
    // least one entry, so Pick has something to draw from.
    if (candidates.empty()) return cartelGemsOffer;
    const bool drewGems = Random::Range(0, 100) >= 100 - kGemsOfferPercent;
    return drewGems && RemoteConfigsLoader::StoreConfig.gemsOfferAvailable ? cartelGemsOffer : Random::Pick(candidates);
}

void PopupSpecialOffer::ShowAtStartup(bool showPremiumOffers, bool instant, bool forceInstantBackground, float delay) {
    // The lower bound keeps the remainder below from being negative, which would make at() throw.
    const int starts = std::max(0, Prefs::GetInt(TimesStartupPopupWasShown));
    // Counted even when no offer is left to show.
    Prefs::SetInt(TimesStartupPopupWasShown, starts + 1);
    // With 3 candidates, the fifth start reads a count of 4 and takes index 4 % 3 = 1. Once one of
    // them is bought, the same count gives 4 % 2 = 0, so the turn can jump when the list shrinks.
    const Cartels candidates = StartupCandidates(showPremiumOffers);
    if (!candidates.empty())
        ShowCartel(candidates.at(starts % Count(candidates)), instant, forceInstantBackground, delay);
}

PopupSpecialOffer::Cartels PopupSpecialOffer::StartupCandidates(bool showPremiumOffers) const {
    // The two lists have only bundles in common as a kind, no cartel: the flag switches to a
    // wholly different rotation.
    if (showPremiumOffers) {
        return Candidates({{cartelGearBundle, R::get->gearManager->IsGearUnlocked()},
                           {cartelChapterBundle, true},
                           {cartelRobotBundle, true}});
    }
    // Where premium is a subscription, buying no-ads alone would grant nothing.
    return Candidates({{cartelWelcomeBundle, true}, {cartelNoAds, !SellsSubscription()}, {cartelHeroesBundle, true}});
}

void PopupSpecialOffer::ShowCartel(Cartel selectedCartel, bool instant, bool forceInstantBackground, float delay) {
    Log::Info("{}--------------------------------", selectedCartel->object->name);
    currentConfig = selectedCartel->Config;
    // Without a config the popup is not opened and its cartels stay as they were, but
    // currentConfig has already become null.
    if (!currentConfig) return;

    for (const Cartel& cartel : cont->GetAllInChildren<PurchaseElement>())
        cartel->object->SetActive(cartel == selectedCartel);
    selectedCartel->Refresh();
    titleText->SetText(currentConfig->Title());
    // The chapter offer replaces the title just set with one that names the next chapter: a
    // maxLevelGlobal of 4 gives 5. Its picture is loaded only when this cartel is chosen.
    if (selectedCartel == cartelChapterBundle) {
        titleText->SetText(Format(Localization::GetTranslation("Store.ChapterPack"), R::get->maxLevelGlobal + 1));
        chapterDiorama->sprite = R::get->GetNextLevelData()->LoadDioramaSprite();
    }
    // Names the base class on purpose: this class's own Show would choose an offer again and call
    // back into ShowCartel without end.
    PopupBase::Show(instant, forceInstantBackground, delay);
}

}  // namespace zolvane
