/*
 * Drives the shop panel: which offers are on show, the premium cards, the daily offers and the
 * scrolling to a category. Init binds configs to cards before anything decides on visibility,
 * because a card without a config is kept hidden. Refresh settles the visibility of the chapter
 * and premium cards first and then refreshes the cards that are active. The daily offers are not
 * stored: they are drawn from a seed made of the date, the time slot and a saved index, so they
 * can be drawn again at any time with the same result.
 */
#include "ui_menu/shop/main_menu_shop_view.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "meta/gear/gear_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/pelmora.h"
#include "ui_ingame/widgets/hide_when_purchased.h"
#include "ui_kit/theme.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/popups/popup_premium_subscription.h"
#include "ui_menu/shop/ads_for_rewards.h"
#include "ui_menu/shop/current_offers.h"
#include "ui_menu/shop/lootbox_button.h"
#include "ui_menu/shop/lootbox_odds_popup.h"
#include "ui_menu/shop/offer_countdown.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

using Remote = RemoteConfigsLoader;

constexpr float kBlockedSeconds = 3;
constexpr float kScrollSeconds = 0.4f;
// The saved index for extra rotations runs from 0 to 364.
constexpr int kDailyRotations = 365;
constexpr char kHeroTokensGroup[] = "HeroTokensOffers";
// Counts the draws after the first, so there are at most 12 in all.
constexpr int kMaxRedraws = 11;
/// A premium that was bought for good is reported as ending 1000 days from now.
constexpr int kMaxSubscriptionDays = 998;

bool IsGearUnlocked() {
    return R::get->gearManager->IsGearUnlocked();
}

bool Holds(CurrencyType currency) {
    return R::get->economyManager->GetValue(currency) > 0;
}

/// The card of an offer that the catalogue lacks stays hidden.
void SetShown(Ref<PurchaseElement> card, bool shown) {
    // The config is tested before IsSoldOut, so a card without one is never asked.
    card->object->SetActive(shown && card->Config && !card->IsSoldOut());
}

// Negative once the end has passed. `lastSeen` only receives the call's second value.
TimeSpan PremiumTimeLeft() {
    DateTime end, lastSeen;
    ZolvaneIAP::get->GetPremiumSubscriptionInfos(end, lastSeen);
    return end - DateTimeManager::GetNowDateTime();
}

}  // namespace

void MainMenuShopView::OnWake() {
    InputBlocker->DestroyAfter(kBlockedSeconds);
}

void MainMenuShopView::Init() {
    R::get->mainMenu->HideWaitForIAPScreen();
    BindOffers();
    ShowUnlockedCategories();
    // At least 1, because ActivateDailyOffers divides the hour by it; it must be set before the
    // first draw below.
    counterDailyOffers->everyXHours = std::max(1, Remote::BlackMarketConfig.refreshEveryXHours);
    counterDailyOffers->onNewOffers.Add(this, [this] { ActivateDailyOffers(); });
    if (IsGearUnlocked()) ActivateDailyOffers();
    adsForRewardsCategory->Init();
    Refresh();
    restorePurchaseButton->SetActive(false);
    R::get->mainMenu->tabBar->SetNotificationChecker(MainMenuButtonTabType::Shop,
                                                     [this] { return CheckIfNeedNotif(); });
}

/// The other cards have their offers from the layout.
void MainMenuShopView::BindOffers() {
    ChapterBundle->Config = current_offers::ChapterBundle();
    WelcomeBundle->Config = current_offers::WelcomeBundle();
    HeroesBundle->Config = current_offers::HeroesBundle();
    if (!Remote::StoreConfig.NoAdsNotInChapterAndGearBundle) return;
    for (const Ref<PurchaseElement>& card : {GearBundle, ChapterBundle}) {
        // Changes the config object itself, so whoever shares that object sees the change too.
        if (card->Config) card->Config->HasNoAds = false;
    }
}

void MainMenuShopView::ShowUnlockedCategories() {
    const int level = R::get->maxLevelGlobal;
    SetShown(FastForward, Remote::StoreConfig.fastForwardIAP);
    SetShown(GearBundle, IsGearUnlocked());
    LootboxesCategory->SetActive(IsGearUnlocked());
    DailyOffers->SetActive(IsGearUnlocked());
    InfoLootboxButton->SetActive(Remote::ComplianceConfig.ShowDropRates);
    TicketsOffers->SetActive(level >= Remote::SocialModeConfig.unlockLevel);
    const bool hasSummons = level >= Remote::GatchaRemoteConfig.unlockLevel;
    SetShown(RobotBundle, hasSummons);
    SetShown(KnightBundle, hasSummons && Remote::StoreConfig.newDeals);
}

void MainMenuShopView::Refresh() {
    // Comes first, so that restored purchases are in the save before cards are checked for being
    // sold out.
    if (SaveManager::get->CheckIfNeedToRestorePurchasesFromPlayerPrefs())
        SaveManager::get->RestorePurchasesFromPlayerPrefs();
    RefreshChapterBundle();
    RefreshPremiumFamily();
    BattlePassHide->Refresh();
    for (const Ref<PurchaseElement>& card : object->GetAllInChildren<PurchaseElement>()) {
        if (card->object->IsActiveInScene()) card->Refresh();
    }
    RefreshLootboxes();
    // The button is set up by ActivateDailyOffers, which Init and OnScrollToPanel skip while gear
    // is locked.
    if (refreshDailyOffersButton->isInit) refreshDailyOffersButton->Refresh();
    adsForRewardsCategory->Refresh();
}

void MainMenuShopView::RefreshLootboxes() {
    SilverLootboxButton->Refresh();
    GoldLootboxButton->Refresh();
    R::get->mainMenu->tabBar->RefreshNotifications(MainMenuButtonTabType::Shop);
}

void MainMenuShopView::RefreshChapterBundle() {
    SetShown(ChapterBundle, true);
    // The bundle is titled after the next chapter: a highest level of 4 gives 5.
    chapterTitle->SetText(Format(Localization::GetTranslation("Store.ChapterPack"), R::get->maxLevelGlobal + 1));
    chapterDiorama->sprite = R::get->GetNextLevelData()->LoadDioramaSprite();
}

void MainMenuShopView::Show() {
    object->SetActive(true);
    // Runs once the panel is active, so that the layout counts the cards now on show.
    Layouts::Rebuild(scrollView->content);
}

void MainMenuShopView::OnScrollToPanel() {
    MainMenuPanel::OnScrollToPanel();
    if (IsGearUnlocked()) ActivateDailyOffers();
    Refresh();
    // A player with a silver key who has never opened a silver chest is taken to the lootboxes.
    // This follows Refresh, which can hide or show cards and so move the category.
    if (IsGearUnlocked() && Holds(CurrencyType::SilverKey) && !SaveManager::get->GetOpenedASilverChestAlready())
        OnScrollShopCategory(Category::Lootboxes, true);
}

bool MainMenuShopView::CheckIfNeedNotif() {
    return Holds(CurrencyType::SilverKey) || Holds(CurrencyType::GoldKey);
}

void MainMenuShopView::ClickLootboxOdds() {
    R::get->mainMenu->popupLootboxOdds->ShowOdds();
}

void MainMenuShopView::RestorePurchaseClick() {
    R::get->mainMenu->ShowWaitForIAPScreen();
    // The answer may arrive after the menu is gone, hence the check of the captured reference. The
    // waiting screen closes on success and on failure alike.
    Pelmora::RestorePurchases([menu = R::get->mainMenu](bool, const std::string&) {
        if (menu) menu->HideWaitForIAPScreen();
    });
}

// Premium.

void MainMenuShopView::RefreshPremiumFamily() {
    const IAPAvailableSetupConfig& setup = Remote::IAPAvailableSetupConfig;
    // In this mode the six cards show whatever the player owns, unless they lack a config or are
    // sold out, and the rules below are skipped.
    if (Remote::StoreValidationConfig.isEnabled) {
        Log::Info("Config mode Store Validation enabled ----------");
        for (const auto& card :
             {NoAds, UpgradeToPremium, Premium, PremiumPricy, UpgradeToPremiumPricy, PremiumSubscription}) {
            SetShown(card, true);
        }
        return;
    }

    // While premium is sold for good, the two flags pick one of the four premium cards: with
    // no-ads owned and PremiumPricy set it is UpgradeToPremiumPricy. The NoAds card is decided
    // apart from these and can stand beside a full premium card.
    const bool soldForGood = !setup.PremiumIsSubscription && !ZolvaneIAP::get->HasPremium();
    const bool hasNoAds = ZolvaneIAP::get->HasPurchasedNoAds();
    SetShown(NoAds, soldForGood && !hasNoAds && !Remote::StoreConfig.cantPurchaseNoAdsAlone);
    SetShown(Premium, soldForGood && !hasNoAds && !setup.PremiumPricy);
    SetShown(PremiumPricy, soldForGood && !hasNoAds && setup.PremiumPricy);
    SetShown(UpgradeToPremium, soldForGood && hasNoAds && !setup.PremiumPricy);
    SetShown(UpgradeToPremiumPricy, soldForGood && hasNoAds && setup.PremiumPricy);
    // Hidden by default; RefreshSubscription shows it again where it applies.
    SetShown(PremiumSubscription, false);
    if (setup.PremiumIsSubscription) RefreshSubscription();
}

/// It is on sale until it is bought, and again in its last days.
void MainMenuShopView::RefreshSubscription() {
    const IAPAvailableSetupConfig& setup = Remote::IAPAvailableSetupConfig;
    SetShown(FastForward, false);
    subscriptionDescription->SetText(
        Localization::GetTranslation("Store.PremiumDescription") + "\n" +
        Format(Localization::GetTranslation("Store.SubscriptionDuration"), setup.PremiumSubDurationInDays));

    const TimeSpan left = PremiumTimeLeft();
    const bool runs = left > TimeSpan();
    // Compares whole days: with a limit of 3, 2 days and 5 hours left counts as ending soon, and 3
    // days and 1 hour does not.
    const bool endsSoon = runs && left.Days() < setup.DaysBeforePremiumSubEndPopupRenewShow;
    SetShown(PremiumSubscription, !runs || endsSoon);
    PremiumSubscriptionTimeLeftTimer->object->Parent()->SetActive(endsSoon);
    // Refresh runs often, and the check of `premiumTimer` keeps it from starting a second
    // countdown beside the first.
    if (endsSoon && !premiumTimer) premiumTimer = Run(CountPremiumDown());
}

Sequence MainMenuShopView::CountPremiumDown() {
    // The end is read anew each second, so a renewal prolongs the countdown instead of letting it
    // run out. After the loop, Refresh puts the subscription back on sale before the popup
    // appears.
    while (PremiumTimeLeft() > TimeSpan()) {
        PremiumSubscriptionTimeLeftTimer->SetText(GetPremiumSubscriptionTimerText());
        co_await RealSeconds(1);
    }
    Refresh();
    R::get->mainMenu->popupPremiumSubscription->Init();
    R::get->mainMenu->popupPremiumSubscription->Show();
}

std::string MainMenuShopView::GetPremiumSubscriptionTimerText() {
    const TimeSpan left = PremiumTimeLeft();
    // Tested first, so that a premium for good never shows as a number of days.
    if (left.Days() > kMaxSubscriptionDays) return kForLife;
    if (left.Days() <= 0) return left.ToString("hh:mm:ss");
    // Rounds up: 2 days and 5 hours reads as 3 days. The least value here is 1 + 1 = 2, so the
    // plural always fits.
    return ToText(left.Days() + 1) + " " + Localization::GetTranslation("DailyQuestsMenu.DaysPlural");
}

// Daily offers.

void MainMenuShopView::ActivateDailyOffers() {
    const DateTime now = DateTimeManager::GetNowDateTime();
    const int day = now.DayOfYear() + SaveManager::get->GetDailyOfferAddIndex();
    // On day 40 with index 0, at 13:00 with 6-hour slots, the seed is 40 * 100 + 2 = 4002. The
    // slot is at most 23 and cannot spill into the day's part. Calls within one slot draw the same
    // group as long as the index and the unlocks stay the same.
    RandomGenerator random(day * 100 + now.Hour() / counterDailyOffers->everyXHours);
    Ref<Object> drawn = random.Pick(DailyOffersCategory);
    // Hero tokens are drawn again while heroes are locked. The generator carries on from its
    // state, so each redraw can differ, and the limit ends the loop even if no other group comes
    // up.
    for (int i = 0; i < kMaxRedraws && drawn->name == kHeroTokensGroup && !R::get->IsHeroesUnlocked(); ++i) {
        drawn = random.Pick(DailyOffersCategory);
    }
    for (const Ref<Object>& group : DailyOffersCategory) group->SetActive(group == drawn);
    for (const Ref<PurchaseElement>& card : drawn->GetAllInChildren<PurchaseElement>()) card->Refresh();
    refreshDailyOffersButton->SetRV([this] { RefreshDailyOffers(); },
                                    Localization::GetTranslation("Store.RefreshOffers"),
                                    PlacementTransaction::RefreshDailyOffers);
}

void MainMenuShopView::RefreshDailyOffers() {
    // Saved before the draw, which reads it back. One more rotation moves the seed on by 100, as a
    // day would, and after 364 the index returns to 0.
    SaveManager::get->SetDailyOfferAddIndex((SaveManager::get->GetDailyOfferAddIndex() + 1) % kDailyRotations);
    ActivateDailyOffers();
}

// Scrolling.

void MainMenuShopView::ScrollToCurrencyCategory(CurrencyType type, bool animated) {
    OnScrollShopCategory(type == CurrencyType::Hard        ? Category::CurrencyHard
                         : type == CurrencyType::SilverKey ? Category::Lootboxes
                                                           : Category::CurrencySoft,
                         animated);
}

void MainMenuShopView::OnScrollShopCategory(Category cat, bool animated) {
    const Ref<Object> list = scrollView->content;
    // The positions read below are only right once pending changes to the cards are laid out.
    Layouts::Rebuild(list);
    const float depth = list->WorldRect().max.y - AnchorOf(cat)->WorldRect().max.y;
    // The furthest the list can move without leaving a gap at its end: 3000 of content in a view
    // of 1200 gives 1800, so a category at 2500 stops there. Content shorter than the view gives
    // 0.
    const float deepest = std::max(0.0f, list->Size().y - scrollView->object->Size().y);
    // Leftover momentum and an earlier scroll would both pull against the new tween.
    scrollView->StopMovement();
    scrolling.Kill();
    scrolling = Tween::AnchoredMoveY(list, Clamp(depth - kit::kGap, 0.0f, deepest), kScrollSeconds);
    // Completing the tween at once puts the list at its goal without the 0.4 seconds of movement.
    if (!animated) scrolling.Complete();
}

Ref<Object> MainMenuShopView::AnchorOf(Category cat) const {
    switch (cat) {
        case Category::CurrencyHard: return CurrenciesHardCategory;
        case Category::CurrencySoft: return CurrenciesSoftCategory;
        case Category::Lootboxes: return LootboxesCategory;
        case Category::SpecialOffer: break;
    }
    // The content measured against itself has depth 0, which the clamp turns into the top of the
    // list.
    return scrollView->content;
}

}  // namespace zolvane
