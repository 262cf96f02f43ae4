/*
 * Builds the node tree of the item card and ties its parts to a MenuItemTooltip. The component is
 * created on the root first, because the helpers write the nodes they make into its fields through
 * As while the tree grows. The blocks from title to quirk stand in the card's column, while the
 * name ribbon and the row of variants opt out of it and hang at the card's edges. Pictures and
 * texts that depend on the item are left empty here, and taps go to OnClickBack and
 * OnClickVariantButton.
 */
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// Both lists of tag pills end up this long, so 3 is their last valid index.
constexpr int kTagPlaces = 4;
constexpr int kVariantPlaces = 4;
constexpr float kChipHeight = 68;
constexpr float kBlockHeight = 170;
constexpr float kLinesWidth = 830;

/// A pill as wide as its label.
Node Chip(const Node& shape, const Node& label) {
    // The row's padding adds 28 on either side of the label, so a label 100 wide gives a pill of
    // 156.
    return shape.Height(kChipHeight).Row(0, {28, 0, 28, 4}).FitWidth().Holds({label.FitWidth(260)});
}

Node Title(Ref<MenuItemTooltip> tooltip) {
    const auto rarity = [&](const std::string& name, Color color) {
        // The name is also the end of the translation key, as in "ItemDetails.RarityCommon". The
        // pills join listRarityCartel in the order of the calls below, so that order has to stay
        // the order of the tiers.
        return Chip(Pill(name, color), Caption("Label", "ItemDetails.Rarity" + name, kSmall))
            .As(tooltip->listRarityCartel);
    };
    return Row("Ranks", 16)
        .Holds({
            rarity("Common", kLeaf),
            rarity("Rare", kBlue),
            rarity("Epic", kGem),
            Chip(Pill("Level"), Label("Label", kSmall).Tint(kGold).As(tooltip->levelText)),
        });
}

/// The level below or above; a question mark until the player has had it.
Node Neighbour(std::string name, float side) {
    // `side` is -1 or 1 and mirrors the place. For -1 the node is centred at -335 and its arrow
    // 122 further in, at -213, which is just outside the main picture's edge at -160. The names
    // "Unlocked" and "Item" must stay, as the tooltip relies on them.
    return Node(std::move(name))
        .Size(170)
        .At(side * 335, 0)
        .Holds({
            Icon("Arrow", "icons/arrow", 60).At(-side * 122, 0),
            Inset("Locked").Stretch().Holds({Icon("Unknown", "icons/question", 96).Alpha(0.5f)}),
            Inset("Unlocked").Stretch().Holds({Icon("Item", {}, 140)}),
        });
}

// The halo and the rays come before the item's picture so that they lie behind it. The small base
// item sits over the picture's lower right corner.
Node Showcase(Ref<MenuItemTooltip> tooltip) {
    return Node("Showcase")
        .Width(kDialogContentWidth)
        .Flexible()
        .Holds({
            Icon("Halo", "fx/glow", 520).Tint(kViolet),
            Node("Glow").As(tooltip->glowParent).Holds({Rays(520)}),
            Icon("Item", {}, 320).As(tooltip->itemImage),
            Neighbour("Previous", -1).As(tooltip->previousItemCont),
            Neighbour("Next", 1).As(tooltip->nextItemCont),
            Paper("BaseItem")
                .Size(110)
                .At(150, -110)
                .As(tooltip->baseItemCont)
                .Holds({Icon("Item", {}, 84).At(0, 4).As(tooltip->baseItemIcon)}),
        });
}

Node Tags(Ref<MenuItemTooltip> tooltip) {
    const Node tags = Node("Tags").Size(kDialogContentWidth, kChipHeight).Row(12);
    for (int i = 0; i < kTagPlaces; ++i) {
        // One pass adds to both lists, so the same index gives a pill and its own label.
        tags.Holds({Chip(Pill("Tag", kViolet), Label("Label", kSmall).As(tooltip->listTagCartelText))
                        .As(tooltip->listTagCartel)});
    }
    return tags;
}

// Each value has to stay a direct child of its inset. The tooltip moves and hides the parents of
// these two labels, so a node put in between would be moved in place of the block.
Node MainNumbers(Ref<MenuItemTooltip> tooltip) {
    return Node("Numbers")
        .Size(kDialogContentWidth, kBlockHeight)
        .Holds({
            Inset("MainStat")
                .Size(560, kBlockHeight)
                .At(Anchor::Left, 25)
                .Holds({
                    Label("Name", kSmall).Band(Anchor::Top, 56, -16, 20).Tint(kMuted).As(tooltip->mainStatNameText),
                    Label("Value", kTitle).Band(Anchor::Bottom, 104, 8, 20).Tint(kGold).As(tooltip->mainStatValueText),
                }),
            Inset("Cooldown")
                .Size(254, kBlockHeight)
                .At(Anchor::Right, -25)
                .Holds({
                    Caption("Name", "Generic.Cooldown", kSmall).Band(Anchor::Top, 56, -16, 16).Tint(kMuted),
                    Label("Value", kHeading).Band(Anchor::Bottom, 104, 8, 16).As(tooltip->cooldownText),
                }),
        });
}

// The paper grows with its lines: three visible ones make 18 + 3 * 66 + 28 = 244. The inactive
// line is the template, whose children keep their names because they are part of what the tooltip
// expects. Name and value share a line without touching, since the name ends at 830 - 230 = 600,
// where the value begins. The description spans both, from 30 to 800.
Node Lines(Ref<MenuItemTooltip> tooltip) {
    constexpr float kInside = 30;
    return Paper("Lines")
        .Width(kLinesWidth)
        .Column(0, {0, 18, 0, 28})
        .FitHeight()
        .As(tooltip->statsCont)
        .Holds({
            Node("Line")
                .Size(kLinesWidth, 66)
                .Inactive()
                .As(tooltip->statRef)
                .Holds({
                    Label("StatName", kProse).Stretch({kInside, 0, 230, 0}).Align(Anchor::Left),
                    Label("StatValue", kProse).Stretch({600, 0, kInside, 0}).Align(Anchor::Right),
                    Label("StatDescription", kProse).Stretch({kInside, 0}),
                    Backdrop("Separator", kInk.WithAlpha(0.15f)).Band(Anchor::Bottom, 3, 0, kInside),
                }),
        });
}

// The tag starts 22 below the top and is 68 high, so it ends at 90, just above the description at
// 100. Its background and outline are white, which leaves a tint its true colour.
Node QuirkBlock(Ref<MenuItemTooltip> tooltip) {
    return Inset("Quirk")
        .Size(kLinesWidth, 300)
        .As(tooltip->quirkInfoParent)
        .Holds({
            Node("Tag")
                .Size(300, kChipHeight)
                .At(Anchor::Top, 0, -22)
                .As(tooltip->quirkTag)
                .Holds({
                    Pill("Background", kWhite).Stretch(),
                    Outline("Background_outline", kWhite).Stretch(),
                    Caption("Label", "ItemDetails.Quirk", kSmall).Stretch({20, 0, 20, 4}),
                }),
            Label("Description", kSmall).Stretch({30, 100, 30, 20}).As(tooltip->quirkInfoText),
        });
}

// Centred 110 below the card's lower edge and outside the column, so the 170 high buttons hang
// from 25 to 195 beneath it and take no room in the card.
Node Variants(Ref<MenuItemTooltip> tooltip) {
    const Node row = Row("Variants").CenterAt(Anchor::Bottom, 0, -110).IgnoreLayout().As(tooltip->variantButtonsCont);
    for (int i = 0; i < kVariantPlaces; ++i) {
        // Made before the row takes it, because the icon has to be bound to this button's own
        // ButtonCool. The node names count from 1, but the click passes `i` from 0, as Show
        // expects.
        const Node button = Tappable(Card("Variant" + ToText(i + 1), Tone::Violet).Size(170));
        row.Holds({
            button.OnClick(tooltip, &MenuItemTooltip::OnClickVariantButton, i)
                .As(tooltip->variantsButtons)
                .Holds({
                    Icon("Item", {}, 130).At(0, 4).As(button.Get<ButtonCool>()->icon),
                }),
        });
    }
    return row;
}

}  // namespace

Ref<MenuItemTooltip> BuildMenuItemTooltip() {
    const Node root("ItemTooltip");
    const auto tooltip = root.Add<MenuItemTooltip>();
    // The overlay closes the card on a tap. The card is a pointer target of its own, so taps on it
    // do not fall through to the overlay.
    root.Stretch().Inactive().Holds({
        Dimmer("Overlay", 0.8f).With<Button>().OnClick(tooltip, &MenuItemTooltip::OnClickBack),
        Panel("Card")
            .Width(kDialogWidth)
            .Column(20, {50, 100, 50, 56})
            .PointerTarget()
            .As(tooltip->cartel)
            .Holds({
                Title(tooltip),
                Showcase(tooltip),
                Tags(tooltip),
                MainNumbers(tooltip),
                Row("Targeting", 14)
                    .Holds({
                        Icon("Icon", "icons/target", 64),
                        Label("Label", kSmall).FitWidth(760).As(tooltip->targetingString),
                    }),
                Lines(tooltip),
                QuirkBlock(tooltip),
                Variants(tooltip),
                Ribbon("Name", {}, Tone::Violet, 780)
                    .CenterAt(Anchor::Top, 0, -10)
                    .IgnoreLayout()
                    .As(tooltip->nameText),
                CloseCross().OnClick(tooltip, &MenuItemTooltip::OnClickBack),
            }),
    });
    return tooltip;
}

}  // namespace zolvane
