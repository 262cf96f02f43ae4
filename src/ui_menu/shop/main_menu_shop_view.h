#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class ButtonPurchase;
class HideWhenPurchased;
class MainMenuShopAdsForRewards;
class MainMenuShopLootboxButton;
class OfferCountdown;
class PurchaseElement;

/// The Shop page: one long list of offers. The cards draw and sell themselves; the page decides which of them the
/// player sees, rotates the daily offers, and scrolls to a category on request.
class MainMenuShopView : public MainMenuPanel {
public:
    enum class Category { SpecialOffer, CurrencyHard, CurrencySoft, Lootboxes };

    /// Keeps stray taps from buying anything in the menu's first seconds.
    Ref<Object> InputBlocker;
    Ref<ScrollView> scrollView;
    Ref<Object> CurrenciesHardCategory;
    Ref<Object> CurrenciesSoftCategory;
    Ref<Object> LootboxesCategory;
    Ref<Object> TicketsOffers;

    Ref<Object> DailyOffers;
    /// The groups, of which one is shown at a time.
    std::vector<Ref<Object>> DailyOffersCategory;
    Ref<ButtonPurchase> refreshDailyOffersButton;
    Ref<OfferCountdown> counterDailyOffers;
    Ref<MainMenuShopAdsForRewards> adsForRewardsCategory;

    Ref<MainMenuShopLootboxButton> SilverLootboxButton;
    Ref<MainMenuShopLootboxButton> GoldLootboxButton;
    Ref<Object> InfoLootboxButton;

    Ref<PurchaseElement> WelcomeBundle;
    Ref<PurchaseElement> HeroesBundle;
    Ref<PurchaseElement> KnightBundle;
    Ref<PurchaseElement> RobotBundle;
    Ref<PurchaseElement> GearBundle;
    Ref<PurchaseElement> ChapterBundle;
    Ref<Text> chapterTitle;
    Ref<Image> chapterDiorama;
    Ref<HideWhenPurchased> BattlePassHide;

    Ref<PurchaseElement> FastForward;
    Ref<PurchaseElement> NoAds;
    Ref<PurchaseElement> Premium;
    Ref<PurchaseElement> PremiumPricy;
    Ref<PurchaseElement> UpgradeToPremium;
    Ref<PurchaseElement> UpgradeToPremiumPricy;
    Ref<PurchaseElement> PremiumSubscription;
    Ref<Text> subscriptionDescription;
    /// Its parent is the timer's box.
    Ref<Text> PremiumSubscriptionTimeLeftTimer;
    Ref<Object> restorePurchaseButton;

    void Init();
    void Refresh();
    void RefreshLootboxes();
    void OnScrollToPanel() override;
    /// Whether the player has a key to use.
    bool CheckIfNeedNotif() override;
    void Show();

    void ScrollToCurrencyCategory(CurrencyType type, bool animated);
    void OnScrollShopCategory(Category cat, bool animated);

    /// Shows the group of the present hours.
    void ActivateDailyOffers();
    void ClickLootboxOdds();
    void RestorePurchaseClick();

    /// kForLife, a number of days, or the last day's hours, minutes and seconds.
    static std::string GetPremiumSubscriptionTimerText();
    static constexpr char kForLife[] = "forlife";

private:
    void OnWake() override;
    void BindOffers();
    void ShowUnlockedCategories();
    void RefreshChapterBundle();
    void RefreshPremiumFamily();
    void RefreshSubscription();
    Sequence CountPremiumDown();
    void RefreshDailyOffers();
    Ref<Object> AnchorOf(Category cat) const;

    SequenceHandle premiumTimer;
    Tween scrolling;
};

Ref<MainMenuShopView> BuildMainMenuShopView();

}  // namespace zolvane
