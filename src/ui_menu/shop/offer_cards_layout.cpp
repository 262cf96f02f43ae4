/*
 * Builds the cards on which offers are sold: a wide banner, a small tile and a column for dialogs.
 * Each builder adds a PurchaseElement to its card and gives it the offer, then calls small helpers
 * that read the offer back from the element and store in it the labels and buttons they make. The
 * offer must therefore be set before the helpers run. Sizes, pictures and the number of reward
 * tiles are settled here, while prices are left for the element to fill in.
 */
#include "ui_menu/shop/offer_cards.h"

#include <algorithm>

#include "foundation/content/game_assets.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/stats/character_data.h"
#include "ui_ingame/bank/currency_icon.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kBannerHeight = 450;
/// The right part of a banner, beside its picture.
constexpr float kBannerTextWidth = 600;
constexpr float kBannerPadding = 36;
constexpr float kTileHeight = 550;

// Rewards, Discount and OldPrice read the offer through element->Config without checking it, so
// callers rule out a null offer first.
Ref<PurchaseElement> AddElement(const Node& card, Shared<PurchaseConfig> offer) {
    const auto element = card.Add<PurchaseElement>();
    element->Config = std::move(offer);
    return element;
}

// The node still carries a PurchaseElement, so a caller that stores the element gets a valid
// reference even when nothing is for sale. That element has no Config and no labels.
Node Unsold(std::string name) {
    return Node(std::move(name)).With<PurchaseElement>().Inactive();
}

// What it holds.

/// The heroes that come with the offer, side by side, or else its own picture.
Node Art(const PurchaseConfig& offer, float side) {
    // WithDiorama looks up both this name and the child Icon. Icon exists just for an offer
    // without heroes, so a diorama suits only such offers.
    const Node art = Node("Art").Size(side);
    const int heroes = Count(offer.heroesUnlocked);
    if (heroes == 0) return art.Holds({Icon("Icon", offer.Icon.Name(), side * 0.85f)});
    for (int i = 0; i < heroes; ++i) {
        // Spreads the portraits evenly about the centre. With side 310 the step is 142.6: two
        // heroes stand at -71.3 and 71.3, three at -142.6, 0 and 142.6. Portraits are 341 wide, so
        // neighbours overlap, later ones in front.
        const float x = side * 0.46f * (static_cast<float>(i) - static_cast<float>(heroes - 1) / 2);
        // Each hero on offer needs at least one entry in levelUnlockedSkins.
        const Sprite portrait = offer.heroesUnlocked.at(i)->levelUnlockedSkins.at(0)->portrait;
        art.Holds({Icon("Hero", portrait.Name(), side * 1.1f).At(x, 0)});
    }
    return art;
}

Node RewardTile(std::string name, const Node& icon, const Node& label, float side, float width) {
    return Rounded(std::move(name), kInk.WithAlpha(0.55f))
        .Size(width, side * 1.1f)
        .Holds({
            icon.Size(side * 0.7f).At(0, side * 0.14f),
            label.Width(width - 8).CenterAt(Anchor::Bottom, 0, side * 0.2f),
        });
}

/// One tile to a currency, and one for all the blueprints together, at most `side` large and together no wider
/// than `width`. The tile that promises no ads says so in words, which need more room than a number in most languages.
Node Rewards(Ref<PurchaseElement> element, float side, float width) {
    constexpr float kNoAdsSides = 1.8f;
    constexpr float kSpacing = 0.08f;
    const auto& rewards = element->Config->currenciesCounts;
    // However many blueprint types the offer has, they count as one tile, in step with the loop
    // below, which skips all but the first.
    const bool blueprints = Any(rewards, [](const auto& reward) { return IsBlueprint(reward.type); });
    const auto others = std::ranges::count_if(rewards, [](const auto& reward) { return !IsBlueprint(reward.type); });
    const float tiles = static_cast<float>(others + (blueprints ? 1 : 0));
    // The currency tiles, the tile for no ads at 1.8 sides and one gap of 0.08 side per currency
    // tile must fit into the width. With width 600 and side 140, two tiles would allow 151.5, so
    // 140 stays; three allow 600 / 5.04, about 119. Room for the no-ads tile is kept whether or
    // not it will be shown.
    side = std::min(side, width / (tiles + kNoAdsSides + tiles * kSpacing));
    const Node row = Row("Rewards", side * kSpacing);
    auto& indicators = element->CurrencyIndicators;
    for (const auto& reward : element->Config->currenciesCounts) {
        const bool isBlueprint = IsBlueprint(reward.type);
        // The first blueprint reward adds an indicator marked as a category; later ones find it
        // and are passed over. This relies on the element having no indicators when the function
        // starts.
        if (isBlueprint && Any(indicators, [](const auto& other) { return other.isCurrencyCategory; })) continue;
        const Node icon = Picture("Icon", isBlueprint ? "currency/blueprint" : "");
        if (!isBlueprint) {
            const auto own = icon.Add<CurrencyIcon>();
            own->type = reward.type;
            own->image = icon.Get<Image>();
        }
        const Node tile = RewardTile(EnumName(reward.type), icon, Label("Amount", StyleFor(side * 0.3f)), side, side);
        indicators.push_back({isBlueprint, reward.type, CurrencyCategory::Blueprint, tile.object, tile.Get<Text>()});
        row.Holds({tile});
    }
    // An offer without currencies hides the whole row and returns before the no-ads tile is made,
    // so NoAdsCont stays unset.
    if (indicators.empty()) return row.Inactive();
    return row.Holds({
        RewardTile("NoAdsCartel", Picture("Icon", "icons/no_ads"), Caption("Label", "Offer.NoAds", kSmall), side,
                   side * kNoAdsSides)
            .As(element->NoAdsCont),
    });
}

// What it costs.

/// The look of a price button, for a card that takes the tap as a whole.
Node PriceTag(Ref<PurchaseElement> element, float width) {
    return Picture("Price", Toned("button", Tone::Green).Name())
        .Size(width, kTouchSize)
        .Holds({Label("Label", kHeading).Stretch({kGap, 0, kGap, 16}).As(element->Price)});
}

// The node must already be able to take clicks, which is why cards go through Tappable first. A
// banner passes the whole card, a cartel just its button.
void SellOnTap(const Node& button, Ref<PurchaseElement> element) {
    button.As(element->PurchaseButton).OnClick(element, &PurchaseElement::OnClick);
}

Node Discount(Ref<PurchaseElement> element, const TextStyle& style) {
    const Node tag = Icon("Discount", "menu/sticker", style.size * 3.9f).Rotate(12).IgnoreLayout();
    tag.Holds({Label("Label", style).Stretch(style.size * 0.4f).As(element->PercentOff)});
    return element->Config->PercentOff > 0 ? tag : tag.Inactive();
}

// Follows the same rule as Discount, so the old price and the sticker start out shown or hidden
// together.
Node OldPrice(Ref<PurchaseElement> element) {
    const Node label = Label("OldPrice").Width(220).Tint(kPaper).As(element->OldPrice);
    return element->Config->PercentOff > 0 ? label : label.Inactive();
}

Node Sparkles(Ref<PurchaseElement> element) {
    const Node node("Sparkles");
    element->FX = node.Add<ParticleSystem>();
    // Showing the card must not set off the burst; it waits until code plays it through FX.
    element->FX->playOnEnable = false;
    ParticleStyle& style = element->FX->style;
    style.sprite = Sprite("fx/spark");
    style.otherColor = kGold;
    style.burst = 18;
    style.lifetime = {0.4f, 0.8f};
    style.size = {50, 100};
    style.speed = {400, 900};
    style.drag = 3;
    style.sizeOverLife.points = {{0, 1}, {1, 0}};
    return node;
}

}  // namespace

// Uses the first entry, so the list must not be empty. Callers get a reference to the loaded data,
// not a copy.
const ShopEconomyData& Catalogue() {
    return *GameAssets::Economy()->ShopEconomyDatas.at(0);
}

Node OfferBanner(std::string name, Shared<PurchaseConfig> offer, Tone tone, std::string descriptionKey) {
    if (!offer) return Unsold(std::move(name));
    const Node card = Tappable(Card(std::move(name), tone).Size(kShopWidth, kBannerHeight));
    const auto element = AddElement(card, offer);
    SellOnTap(card, element);
    constexpr float kArtX = 210;
    // Comes to 1045 - 600 - 36 = 409. The art, 310 wide about x = 210, ends at 365, which leaves
    // 44 between picture and text.
    constexpr float kTextX = kShopWidth - kBannerTextWidth - kBannerPadding;
    // Description and Rewards share the space under the title, so a description key suits an offer
    // without currencies, whose rewards row is inactive. The old price is 340 further in than the
    // price tag, which is 330 wide, so 10 remain between them.
    return card.Holds({
        Rays(420, kWhite.WithAlpha(0.55f)).CenterAt(Anchor::Left, kArtX, 4),
        Art(*offer, 310).CenterAt(Anchor::Left, kArtX, 4),
        Label("Title", kHeading)
            .Width(kBannerTextWidth)
            .Align(Anchor::Left)
            .At(Anchor::TopLeft, kTextX, -26)
            .As(element->Title),
        Caption("Description", std::move(descriptionKey), kSmall)
            .Size(kBannerTextWidth, 180)
            .Align(Anchor::Left)
            .At(Anchor::TopLeft, kTextX, -112),
        Rewards(element, 140, kBannerTextWidth).At(Anchor::TopLeft, kTextX, -124),
        OldPrice(element).At(Anchor::BottomRight, -kBannerPadding - 340, 62),
        PriceTag(element, 330).At(Anchor::BottomRight, -kBannerPadding, kBannerPadding),
        Discount(element, kSmall).CenterAt(Anchor::TopLeft, 56, -56),
    });
}

// Needs a real offer with at least one currency; unlike the banner and the cartel it has no
// inactive form.
Node PackTile(Shared<PurchaseConfig> offer, Tone tone, int copies, float width) {
    const Node card = Card(offer->ID, tone).Size(width, kTileHeight);
    const auto element = AddElement(card, offer);
    // Art has no size: it is the point around which the copies are placed. The glow goes in first
    // to lie behind them.
    const Node art = Node("Art").Size(0).At(0, 68).Holds({Icon("Glow", "fx/glow", 320).Alpha(0.55f)});
    for (int i = 0; i < copies; ++i) {
        // Fans the copies out about the middle. Three copies get places -1, 0 and 1: x is -56, 0
        // and 56, the outer two sit 12 lower and turn 14 degrees in opposite directions. A single
        // copy gets 0 and stays upright.
        const float place = static_cast<float>(i) - static_cast<float>(copies - 1) / 2;
        const float side = offer->Icon.Size().x > 200 ? 250 : 170;
        art.Holds({Icon("Icon", offer->Icon.Name(), side).At(place * 56, -std::abs(place) * 12).Rotate(place * -14)});
    }
    const Node amount = Label("Amount", kHeading).Width(width - kMargin).At(0, -80);
    // The tile shows the amount of the first currency alone, and one label serves as both
    // container and text.
    element->CurrencyIndicators.push_back(
        {.type = offer->currenciesCounts.at(0).type, .cont = amount.object, .text = amount.Get<Text>()});
    card.Holds({art, Label("Title", kSmall).Band(Anchor::Top, 60, -24, 20).As(element->Title), amount});

    // The cap keeps the button from growing with a tile that has a row to itself.
    const float buttonWidth = std::min(width - 2 * kGap, 330.0f);
    // These offers are sold by a ButtonPurchase, kept in purchaseButton, and the card itself takes
    // no taps. For others the whole card is the button, kept in PurchaseButton, and the price is
    // just a picture. The two fields differ only in the case of their first letter.
    if (offer.As<CurrencyPurchaseConfig>()) {
        card.Holds({Node(BuildButtonPurchase("Purchase", Tone::Green))
                        .Size(buttonWidth, kTouchSize)
                        .CenterAt(Anchor::Bottom, 0, 90)
                        .As(element->purchaseButton)});
    } else {
        SellOnTap(Tappable(card), element);
        card.Holds({PriceTag(element, buttonWidth).CenterAt(Anchor::Bottom, 0, 90)});
    }
    return card.Holds({Discount(element, kSmall).Scale(0.85f).CenterAt(Anchor::TopLeft, 48, -134), Sparkles(element)});
}

Node OfferCartel(std::string name, Shared<PurchaseConfig> offer, std::string descriptionKey) {
    if (!offer) return Unsold(std::move(name));
    const Node column = Column(std::move(name), 32);
    const auto element = AddElement(column, offer);
    // The label starts blank because the price is written through element->Price. The path must
    // match the tree that TextButton builds.
    const Node button = TextButton("Purchase", Tone::Gold, {}).As("Content/Label", element->Price);
    SellOnTap(button, element);
    return column.Holds({
        Showcase(500).Holds({Art(*offer, 400), Discount(element, kBody).CenterAt(Anchor::TopLeft, 110, -110)}),
        Paragraph("Description", std::move(descriptionKey)),
        Rewards(element, 190, kDialogContentWidth),
        Column("Prices", 4).Holds({OldPrice(element), button}),
    });
}

Node WithDiorama(const Node& card, Ref<Image>& diorama) {
    // On a banner Art is a direct child; in a cartel it lies inside the Showcase. Moving it in
    // either layout breaks this lookup.
    const Ref<Object> onBanner = card.object->Find("Art");
    const Node art = onBanner ? Node(onBanner) : card.Inner("Showcase/Art");
    const float side = art.object->Size().x;
    art.Holds({Icon("BG", {}, side * 1.2f).As(diorama)});
    // The diorama was added after the picture and would cover it, so the picture is moved to the
    // end. It also shrinks to stand inside the scene: with side 310 the diorama is 372 wide, and
    // the picture goes from 263.5 to 155 and rises by 18.6.
    art.Inner("Icon").Size(side * 0.5f).At(0, side * 0.06f).object->SetAsLastSibling();
    return card;
}

Node StoreWaitCover() {
    return Dimmer("WaitForStore", 0.8f)
        .Inactive()
        .Holds({
            Bobbing(Icon("Icon", "icons/tab_shop", 260).At(0, 130)),
            Caption("Label", "Store.Waiting", kHeading).Width(kDialogWidth).At(0, -90),
        });
}

}  // namespace zolvane
