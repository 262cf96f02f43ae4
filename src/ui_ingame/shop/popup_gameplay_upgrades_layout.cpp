/*
 * Builds the shop popup's tree and ties its nodes to the fields that the popup and its cards work
 * with. BuildPopupGameplayUpgrades makes the root, adds a row of cards from Offer, then the row of
 * buttons and the frame around them. The whole starts inactive and comes up when the popup's Show
 * has filled it.
 */
#include "ui_ingame/hud/click_button_sound_handler.h"
#include "ui_ingame/hud/hud_metrics.h"
#include "ui_ingame/shop/gameplay_upgrades_item.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// PopupGameplayUpgrades::Show needs at least this many upgrades, one for each card.
constexpr int kOffers = 3;
/// From the bottom of the screen up to just under the stat cards.
constexpr float kStallHeight = 1440;

/// Where the price was.
Node UnderCard(const Node& node) {
    // The node is 324 wide, 20 less than the card, and its centre lies 94 below the card's edge.
    // Half its height is 70, which leaves a gap of 24.
    return node.Size(kUpgradePanelSize.x - 20, 140).CenterAt(Anchor::Bottom, 0, -94);
}

// The label gets no words here; its text goes out through the reference, for the card to fill in.
Node SoldMark(std::string name, Ref<Text>& text) {
    return UnderCard(Inset(std::move(name))).Holds({Label("Label").Stretch(14).Tint(kMuted).As(text)});
}

Node OutOfStock(std::string name, std::string_view icon) {
    return Card(std::move(name), Tone::Dark)
        .Stretch()
        .Holds({
            Icon("Icon", icon, 170).At(0, 110).Tint(kInk.WithAlpha(0.5f)),
            Caption("Label", "UpgradeShop.OutOfStock").Band(Anchor::Center, 160, -100, 24).Tint(kMuted),
        });
}

Node Offer() {
    const Node root("Pick");
    const auto card = root.Add<GameplayUpgradesItem>();
    card->button = DressUpgradePanel(card).PointerTarget().With<ClickButtonSoundHandler>().Add<Button>();
    // Gathered before the children below are added, so the list holds the images of the panel's
    // own look and not those of the covers, the buy button or the marks.
    card->imgToGray = root.object->GetAllInChildren<Image>();
    return root.OnClick(card, &GameplayUpgradesItem::OnIndividualPurchaseNewRVSystem)
        .Holds({
            OutOfStock("OutOfStats", "icons/arrow_up").As(card->outOfStockBase),
            OutOfStock("OutOfSpecials", "icons/star").As(card->outOfStockSpecial),
            UnderCard(Node(BuildButtonPurchase("Buy", Tone::Green))).As(card->buttonBuy),
            SoldMark("SoldStat", card->soldTextBase).As(card->soldBase),
            SoldMark("SoldSpecial", card->soldTextSpecial).As(card->soldSpecial),
            UnderCard(Card("Taken", Tone::Green))
                .As(card->boughtLabel)
                .Holds({Caption("Label", "UpgradeShop.GotIt").Stretch(14)}),
        });
}

}  // namespace

Ref<PopupGameplayUpgrades> BuildPopupGameplayUpgrades() {
    const Node root("UpgradeShop");
    const auto shop = root.Add<PopupGameplayUpgrades>();
    const Node offers = Row("Offers", 18).At(Anchor::Top, 0, -106);
    for (int i = 0; i < kOffers; ++i) offers.Holds({Offer().As(shop->upgradeItems)});
    // Continue and Get all have the same width because they take turns: HandleUI shows one of
    // them, and the row looks alike in both forms.
    const Node actions =
        Node("Actions")
            .Band(Anchor::Bottom, hud::kActionHeight, hud::kActionY)
            .Row(kGap)
            .Holds({
                Node(BuildButtonPurchase("Reroll", Tone::Blue)).Size(480, hud::kActionHeight).As(shop->buttonReroll),
                TextButton("Continue", Tone::Gold, "Common.Continue")
                    .Size(540, hud::kActionHeight)
                    .As(shop->buttonContinue),
                Node(BuildButtonPurchase("GetAll")).Size(540, hud::kActionHeight).As(shop->buttonGetAll),
            });
    // Over the room between the cards and the way on, clear of the title above the cards. The buttons lie near the
    // bottom edge, so any place on screen will do.
    const auto hint = offers.Add<TutoTooltipTrigger>("tuto.upgrades", "Tuto.Upgrades");
    // The hint sits on the cards' node but points at the buttons, so the actions have to be built
    // before it.
    hint->targetOverride = actions.object;
    hint->screenMargin = 0;

    root.Band(Anchor::Bottom, kStallHeight)
        .Inactive()
        .Holds({
            Panel("Stall").Stretch({-60, 0, -60, -60}).PointerTarget(),
            Ribbon("Title", "UpgradeShop.Title").CenterAt(Anchor::Top, 0, -10),
            offers,
            Caption("ChooseOne", "UpgradeShop.ChooseOne", kHeading)
                .Band(Anchor::Bottom, 100, 290, kMargin)
                .As(shop->chooseUpgradeBanner),
            actions,
        });
    return shop;
}

}  // namespace zolvane
