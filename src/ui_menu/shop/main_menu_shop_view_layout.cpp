/*
 * Builds the node tree of the Shop page and, while doing so, fills the fields of MainMenuShopView
 * and of the small components inside it. The page component is added to the root first and handed
 * down to the builders, which store the nodes they make in it through As, so it has to exist
 * before its children. Offers come from Catalogue() and are read at build time; a banner whose
 * offer is missing still yields an inactive node. Deciding what the player sees is left to the
 * page, which works through the stored references.
 */
#include "foundation/economy/shop_economy_data.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/hide_when_purchased.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/shop/ads_for_rewards.h"
#include "ui_menu/shop/lootbox_button.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/shop/offer_cards.h"
#include "ui_menu/shop/offer_countdown.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

using Offers = std::vector<Shared<PurchaseConfig>>;
using Shop = Ref<MainMenuShopView>;

// The most tiles in a row; 5 offers give a row of 3 and a row of 2.
constexpr int kTilesToARow = 3;
constexpr float kCardGap = 32;
// Wares adds this to its top padding, because the awning ignores the layout and would otherwise
// hang over the first card.
constexpr float kAwningHeight = 130;

// The spacer has no height of its own, but as the column's first child it puts one more gap of 20
// above the ribbon. Callers append their content below the ribbon, and Lootboxes finds the ribbon
// by its name, Title.
Node Section(std::string name, std::string titleKey, Tone tone) {
    return Column(std::move(name), 20).Holds({Spacer(0), Ribbon("Title", std::move(titleKey), tone)});
}

/// Rows of tiles, smallest pack first; a short last row has wider tiles. Packs that share a picture show more copies of
/// it as they grow.
Node Tiles(std::string name, const Offers& offers, Tone tone, const char* placement = "Shop") {
    const Node rows = Column(std::move(name));
    for (int first = 0; first < Count(offers); first += kTilesToARow) {
        const int count = std::min(kTilesToARow, Count(offers) - first);
        // Solves count * width + (count - 1) * kGap = kShopWidth, so the tiles and the gaps
        // between them fill the shop's width. The loop condition keeps count at 1 or more.
        const float width = (kShopWidth + kGap) / static_cast<float>(count) - kGap;
        const Node row = Row("Row").Under(rows.object);
        for (int i = 0; i < count; ++i) {
            const auto& offer = offers.at(first + i);
            // The comparison is with the first offer of this row, and the number of copies is the
            // place in the row. Three packs with one picture show 1, 2 and 3 copies; with pictures
            // A, B, B they show 1 each. The next row starts again at 1.
            const int copies = offer->Icon == offers.at(first)->Icon ? i + 1 : 1;
            row.Holds({PackTile(offer, tone, copies, width)});
            // PackTile takes no placement, so it is set on the finished tile. The row started
            // empty and gains one child a turn, which makes child i the tile just added.
            row.object->Child(i)->Get<PurchaseElement>()->Placement = placement;
        }
    }
    return rows;
}

Node Packs(std::string name, CurrencyType currency, std::string titleKey, Tone tone) {
    return Section(std::move(name), std::move(titleKey), tone)
        .Holds({Tiles("Packs", Catalogue().GetCurrencyPacks(currency), tone)});
}

// The exchange moves the title label from the element to the page and leaves the element's Title
// empty, so the element no longer has a label over which to write the offer's name.
Node ChapterPack(Shop shop) {
    const Node card = OfferBanner("ChapterBundle", Catalogue().ChapterBundle, Tone::Blue).As(shop->ChapterBundle);
    // The page writes this title, with the chapter's number in it.
    shop->chapterTitle = std::exchange(shop->ChapterBundle->Title, {});
    return WithDiorama(card, shop->chapterDiorama);
}

// The icon and the amount are stored in the SimpleCurrencyElement. Current, Triangle, Lock and
// Checkmark are not stored here, so code that switches them must look them up; keep their names
// and order. Checkmark comes last to lie over the icon and the amount.
Node LadderStep(Ref<MainMenuShopAdsForRewards> ladder) {
    const Node step = Card("Step", Tone::Green).Size(160, 200);
    const auto element = step.Add<SimpleCurrencyElement>();
    return step.As(ladder->elements)
        .Holds({
            Outline("Current").Stretch(-8),
            Icon("Icon", {}, 104).At(0, 26).As(element->Icon),
            Label("Amount").Width(144).At(0, -50).As(element->AmountText),
            Icon("Triangle", "icons/play", 48).CenterAt(Anchor::Left, -20),
            Icon("Lock", "icons/lock", 64).CenterAt(Anchor::TopRight, -16, -10),
            Rounded("Checkmark", kInk.WithAlpha(0.6f)).Stretch(4).Holds({Icon("Icon", "icons/check", 110).Tint(kLeaf)}),
        });
}

Node Ladder(Shop shop) {
    const Node section = Section("FreeRewards", "Store.FreeRewards", Tone::Green);
    // The component must exist before the children are built, since LadderStep and the footer
    // write their nodes into it.
    const auto ladder = shop->adsForRewardsCategory = section.Add<MainMenuShopAdsForRewards>();
    return section.Holds({
        Panel("Panel")
            .Width(kShopWidth)
            .Column(kGap, {0, 48, 0, 44})
            .FitHeight()
            .Holds({
                ShrinkToFit(Node("Steps").Size(kShopWidth - 2 * kMargin, 200).Row(40)).Holds({LadderStep(ladder)}),
                Row("Footer").Holds({
                    Node(BuildOfferCountdown()).As(ladder->countdown),
                    Node(BuildButtonPurchase("WatchVideo", Tone::Blue))
                        .Size(350, 140)
                        .As(ladder->watchAdButton)
                        .Holds({Node(BuildNotification()).As(ladder->notif)}),
                }),
            }),
    });
}

Node DailyDeals(Shop shop) {
    const Node section = Section("DailyOffers", "Store.DailyOffers", Tone::Red).As(shop->DailyOffers);
    // Builds every group, in the catalogue's order, and adds its column to DailyOffersCategory, so
    // an index there is also the index in dailyOfferGroups. Their tiles carry a placement of their
    // own, which tells these sales from those of the ordinary packs.
    for (const auto& group : Catalogue().dailyOfferGroups) {
        section.Holds({Tiles(group.name, group.offers, Tone::Blue, "ShopDailyOffers").As(shop->DailyOffersCategory)});
    }
    return section.Holds({
        Row("Footer").Holds({
            Node(BuildOfferCountdown()).As(shop->counterDailyOffers),
            Node(BuildButtonPurchase("RefreshOffers", Tone::Blue)).Size(440, 130).As(shop->refreshDailyOffersButton),
        }),
    });
}

// The name of the enum value goes into the node's name and the title's key: Silver gives
// SilverLootbox and Store.LootboxSilver. Renaming a value therefore needs a matching change to the
// translations.
Node Lootbox(LootboxType type, Tone tone) {
    // Two cards and the gap between them make up the shop's width.
    const Node card = Card(EnumName(type) + "Lootbox", tone).Size((kShopWidth - kGap) / 2, 660);
    const auto button = card.Add<MainMenuShopLootboxButton>();
    button->type = type;
    return card.Holds({
        Rays(460, kWhite.WithAlpha(0.55f)).At(0, 30),
        Icon("Chest", LootboxPicture(type), 340).At(0, 40),
        Caption("Title", "Store.Lootbox" + EnumName(type), kHeading).Band(Anchor::Top, 90, -24, kGap),
        Pill("Keys")
            .Size(190, 76)
            .At(140, -114)
            .As(button->keyAmountCartel)
            .Holds({Label("Amount").Stretch({12, 0}).As(button->keyAmountText)}),
        Node(BuildButtonPurchase("Purchase", Tone::Green))
            .Size(360, 130)
            .CenterAt(Anchor::Bottom, 0, 100)
            .As(button->purchaseButton),
    });
}

Node Lootboxes(Shop shop) {
    const Node section = Section("Lootboxes", "Store.Lootboxes", Tone::Violet).As(shop->LootboxesCategory);
    // The button hangs on the ribbon, not on the section's column, so it takes no row of its own
    // and stays at the title's right end.
    section.Inner("Title").Holds({
        IconButton("LootboxOdds", Tone::Blue, "icons/info")
            .CenterAt(Anchor::Right, 52, 4)
            .As(shop->InfoLootboxButton)
            .OnClick(shop, &MainMenuShopView::ClickLootboxOdds),
    });
    return section.Holds({
        Row("Cards").Holds({
            Lootbox(LootboxType::Silver, Tone::Gray).As(shop->SilverLootboxButton),
            Lootbox(LootboxType::Gold, Tone::Gold).As(shop->GoldLootboxButton),
        }),
    });
}

Node BattlePass(Shop shop) {
    const Node card = OfferBanner("BattlePass", Catalogue().BattlePass, Tone::Blue);
    shop->BattlePassHide = card.Add<HideWhenPurchased>();
    if (Catalogue().BattlePass) shop->BattlePassHide->Configs = {Catalogue().BattlePass};
    return card;
}

// No description key is given, because the page keeps the label in subscriptionDescription and
// writes it. The countdown starts inactive until the page has a time to show.
Node Subscription(Shop shop) {
    return OfferBanner("PremiumSubscription", Catalogue().PremiumSubscription, Tone::Violet)
        .As(shop->PremiumSubscription)
        .As("Description", shop->subscriptionDescription)
        .Holds({
            Countdown("TimeLeft").At(Anchor::BottomLeft, 50, 26).Inactive().As(shop->PremiumSubscriptionTimeLeftTimer),
        });
}

Node Wares(Shop shop) {
    const ShopEconomyData& offers = Catalogue();
    // The four premium offers differ in name and offer alone; tone and description are shared
    // here.
    const auto premium = [](std::string name, Shared<PurchaseConfig> offer) {
        return OfferBanner(std::move(name), std::move(offer), Tone::Violet, "Store.PremiumDescription");
    };
    // Children stand on the page in the order listed. Bundles is a bare title, and the banners
    // after it are its siblings, spaced by kCardGap. The bottom padding lets the last item scroll
    // clear of the raised current tab. The awning comes last, to be drawn over the cards, and
    // ignores the layout, so it takes neither room nor a gap.
    return Node("Wares")
        .Column(kCardGap, {0, kAwningHeight + kMargin, 0, kCurrentTabRise + kMargin})
        .FitHeight()
        .Holds({
            ChapterPack(shop),
            OfferBanner("WelcomeBundle", offers.WelcomeBundle, Tone::Red).As(shop->WelcomeBundle),
            Ladder(shop),
            DailyDeals(shop),
            Lootboxes(shop),
            Section("Bundles", "Store.Bundles", Tone::Blue),
            OfferBanner("GearBundle", offers.GearBundle, Tone::Violet).As(shop->GearBundle),
            OfferBanner("HeroesBundle", offers.HeroesBundle, Tone::Red).As(shop->HeroesBundle),
            OfferBanner("RobotBundle", offers.RobotBundle, Tone::Violet).As(shop->RobotBundle),
            OfferBanner("KnightBundle", offers.KnightBundle, Tone::Red).As(shop->KnightBundle),
            BattlePass(shop),
            premium("Premium", offers.Premium).As(shop->Premium),
            premium("PremiumPricy", offers.PremiumPricy).As(shop->PremiumPricy),
            premium("UpgradeToPremium", offers.PremiumWithSales).As(shop->UpgradeToPremium),
            premium("UpgradeToPremiumPricy", offers.PremiumWithSalesPricy).As(shop->UpgradeToPremiumPricy),
            Subscription(shop),
            OfferBanner("NoAds", offers.NoAdPurchase, Tone::Blue, "Store.NoAdsDescription").As(shop->NoAds),
            OfferBanner("FastForward", offers.FastForward, Tone::Red, "Store.FastForwardDescription")
                .As(shop->FastForward),
            Packs("Gems", CurrencyType::Hard, "Store.Gems", Tone::Violet).As(shop->CurrenciesHardCategory),
            Packs("Gold", CurrencyType::Soft, "Store.Gold", Tone::Gold).As(shop->CurrenciesSoftCategory),
            Packs("Tickets", CurrencyType::EventTicketPermanent, "Offer.Tickets", Tone::Blue).As(shop->TicketsOffers),
            TextButton("RestorePurchases", Tone::Blue, "Store.RestorePurchases")
                .As(shop->restorePurchaseButton)
                .OnClick(shop, &MainMenuShopView::RestorePurchaseClick),
            Picture("Awning", "menu/awning").At(Anchor::Top).IgnoreLayout(),
        });
}

}  // namespace

// The result has no parent yet: callers wrap it in a Node to place it. The label must be found
// before its font size and wrapping are set.
Ref<OfferCountdown> BuildOfferCountdown() {
    const Node root = Countdown("Countdown", 580);
    const auto countdown = root.Add<OfferCountdown>();
    root.As("Amount", countdown->label);
    countdown->label->fontSize = kSmall.size;
    // A clock that breaks across two lines reads as two things; a long translation is set smaller instead.
    countdown->label->wrap = false;
    return countdown;
}

Ref<MainMenuShopView> BuildMainMenuShopView() {
    const Node root = Backdrop("Shop", kPanelDark, kInk);
    const auto shop = root.Add<MainMenuShopView>();
    // The blocker follows the list so that it lies on top and receives taps before the cards do.
    root.Holds({
        ScrollList("List", Wares(shop)).Stretch(kBetweenBars).As(shop->scrollView),
        Layer("InputBlocker").PointerTarget().As(shop->InputBlocker),
    });
    return shop;
}

}  // namespace zolvane
