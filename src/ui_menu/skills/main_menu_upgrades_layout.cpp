/*
 * Builds the Skills page and its two full screens as trees of kit nodes, and wires the parts into
 * the fields of their components. Each component is added to its root before the children are
 * built, because the children write themselves into its fields through As, and a list field
 * gathers them in build order. Texts and icons left empty in the slots are filled later by their
 * Init. BuildMainMenuUpgrades joins the pieces, places the screens under the popups and not the
 * page, and binds the particle events once their source exists.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/skills/item_unlock_widgets.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/skills/prize_rewards_screen.h"
#include "ui_menu/skills/wheel_slots.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

using namespace kit;

namespace {

// Three slots of 310 take 930 of this width, which leaves 115 for the two gaps of a full line.
constexpr float kBlockWidth = 1045;
constexpr Vec2 kSlotSize{310, 320};
// At three stats a line, a tier has room for 15. The tier's Init looks its lines up with a bounds
// check, so a longer list of stats needs this raised first.
constexpr int kMostLines = 5;
constexpr float kFooterHeight = 250;

// Starts inactive; Blink and Highlight switch it on. Both kinds of slot hold it as their last
// child, which puts it in front of their looks.
Node SlotHighlight(Ref<WheelSlot> slot) {
    return Outline("Highlight", kWhite).Stretch(-12).Inactive().As(slot->highlight);
}

// Makes the template that a tier clones for each of its stats, so it carries no stat of its own.
// The locked and the unlocked look fill the same space, and Refresh shows one of them by level.
// Both icons go into typeIcons, so that Init can give them the same sprite.
Ref<MainMenuUpgradesItem> StatRow(Tone tone) {
    const Node root = Node("Stat").Size(kSlotSize.x, kSlotSize.y);
    const auto item = root.Add<MainMenuUpgradesItem>();
    // Refresh swaps this in for the badge's dark disc once the stat reaches its top level.
    item->maxLevelPastille = Toned("disc", Tone::Gold);
    root.Holds({
        Inset("Locked")
            .Stretch()
            .As(item->lockedCont)
            .Holds({
                Icon("Icon", {}, 150).At(0, 50).Tint(kInk.WithAlpha(0.75f)).As(item->typeIcons),
            }),
        Card("Unlocked", tone)
            .Stretch()
            .As(item->unlockedCont)
            .Holds({
                Icon("Icon", {}, 130).At(0, 72).As(item->typeIcons),
                Label("Value", kBody).Band(Anchor::Center, 66, -22, 16).Tint(kGold).As(item->valueText),
                Badge("Level", Tone::Dark, 88)
                    .CenterAt(Anchor::TopLeft, 38, -38)
                    .As(item->bg)
                    .As(item->levelText)
                    .Holds({
                        Icon("Maxed", "icons/check", 60).As(item->maxLevelCheck),
                    }),
            }),
        Label("Name", kSmall).Band(Anchor::Bottom, 92, 18, 16).As(item->titleText),
        SlotHighlight(item),
    });
    return item;
}

// The block joins the page's conts in the order of the calls, so Common comes first and Epic last.
// Its title stays empty until Init translates the tier's name.
Node TierBlock(Ref<MainMenuUpgrades> page, StatTier tier, Tone tone) {
    const Node root = Panel(EnumName(tier)).Width(kBlockWidth).Column(kGap, {0, 100, 0, 50}).FitHeight();
    const auto block = root.Add<MainMenuUpgradeItemsRarityCont>();
    block->tier = tier;
    block->itemPrefab = StatRow(tone);
    // Left out of the column's layout, so the ribbon can sit across the top edge without pushing
    // the lines down.
    root.Holds({Ribbon("Title", {}, tone, 620).CenterAt(Anchor::Top, 0, -10).IgnoreLayout().As(block->titleText)});
    for (int line = 0; line < kMostLines; ++line)
        root.Holds({Node("Line").Size(kBlockWidth, kSlotSize.y).Row(kGap).Inactive().As(block->lines)});
    return root.As(page->conts);
}

// Stacks three looks in one place, of which ShowLook leaves one active. Init or InitJackpot
// therefore has to run before the slot is presentable.
Ref<MainMenuUpgradesItemPrize> PrizeSlot(std::string name) {
    const Node root = Node(std::move(name)).Size(kSlotSize.x, kSlotSize.y);
    const auto slot = root.Add<MainMenuUpgradesItemPrize>();
    // The child must keep the name "bg", because ShowLook finds it by that name to spin it.
    const auto look = [](std::string lookName, Tone tone) {
        return Card(std::move(lookName), tone).Stretch().Holds({Icon("bg", "fx/rays", 270).At(0, 16).Alpha(0.6f)});
    };
    const auto caption = [](const Node& label) { return label.Band(Anchor::Bottom, 76, 22, 16); };
    root.Holds({
        look("Currency", Tone::Blue)
            .As(slot->currencyCont)
            .Holds({
                Icon("Icon", {}, 160).At(0, 34).As(slot->currencyIcon),
                caption(Label("Amount", kHeading)).As(slot->titleText),
            }),
        look("Skin", Tone::Violet)
            .As(slot->skinCont)
            .Holds({
                Icon("Icon", {}, 190).At(0, 34).As(slot->skinPortrait),
                caption(Label("Kind", kSmall)).As(slot->skinText),
            }),
        look("Jackpot", Tone::Gold)
            .As(slot->jackpotCont)
            .Holds({
                Icon("Icon", "props/chest_lucky@open", 220).At(0, 44),
                caption(Caption("Label", "Skills.Jackpot")),
            }),
        SlotHighlight(slot),
    });
    return slot;
}

// The jackpot stands between the two normal prizes but has a field of its own. In
// normalPrizesItems, Prize1 is thus index 0 and Prize2 index 1, with nothing between them.
Node Prizes(Ref<MainMenuUpgrades> page) {
    return Panel("Prizes")
        .Width(kBlockWidth)
        .Column(16, {0, 100, 0, 36})
        .FitHeight()
        .Holds({
            Ribbon("Title", "Skills.Prizes", Tone::Red, 620).CenterAt(Anchor::Top, 0, -10).IgnoreLayout(),
            Row("Slots").Holds({
                Node(PrizeSlot("Prize1")).As(page->normalPrizesItems),
                Node(PrizeSlot("JackpotPrize")).As(page->jackpotPrizesItem),
                Node(PrizeSlot("Prize2")).As(page->normalPrizesItems),
            }),
            Label("Countdown", kSmall).Width(900).Tint(kMuted).As(page->timeUntilNextPrizes),
        });
}

// The title gets a separate handle, so the page can reach it apart from the panel around it.
Node MaximumPanel(Ref<MainMenuUpgrades> page) {
    return Card("Maximum", Tone::Gold)
        .Size(kBlockWidth, 360)
        .As(page->reachMaxPanel)
        .Holds({
            Icon("Crown", "icons/crown", 170).At(0, 70),
            Caption("Title", "Skills.AllDone", kHeading).Width(780).At(0, -80).As(page->reachMaxPanelTitleTransform),
        });
}

}  // namespace

// The caller places the returned page. The popups node must exist already, since the screens and
// the icon flight are attached to it here.
Ref<MainMenuUpgrades> BuildMainMenuUpgrades(Ref<Object> popups) {
    const Node root = Backdrop("Skills", kViolet, kPanelDark);
    const auto page = root.Add<MainMenuUpgrades>();
    // Blinks start quick and slow down towards the end: 0.07 s at the start, 0.11 s at 60% of the
    // way and 0.24 s at the last, more than three times the first.
    page->randomSpeedCurve = {{{0, 0.07f}, {0.6f, 0.11f}, {1, 0.24f}}};
    // The order here is the order down the page, and that of the tiers is also the order of conts.
    const Node blocks = Node("Blocks")
                            .Column(90, {0, 110, 0, 50})
                            .FitHeight()
                            .Holds({
                                Prizes(page),
                                TierBlock(page, StatTier::Common, Tone::Green),
                                TierBlock(page, StatTier::Rare, Tone::Blue),
                                TierBlock(page, StatTier::Epic, Tone::Violet),
                                MaximumPanel(page),
                            });
    // The footer comes after the list and so lies in front of it. Its backdrop runs from clear to
    // solid ink, which lets the blocks fade out behind the button.
    root.Holds({
        ScrollList("List", blocks).Stretch({0, kTopBarHeight, 0, kTabBarHeight}).As(page->scrollRect),
        Backdrop("Footer", kInk.WithAlpha(0), kInk)
            .Band(Anchor::Bottom, kFooterHeight + kCurrentTabRise, kTabBarHeight)
            .Holds({
                Node(BuildButtonPurchase("Upgrade")).Size(720, 170).At(0, 10).As(page->upgradeButton),
            }),
    });
    // Extra room of 250 - 100 = 150 at the end of the column, on top of the column's own gap of
    // 90. Without it the last block could not be scrolled clear of the footer.
    blocks.Holds({Spacer(kFooterHeight - 100)});
    Node(popups).Holds({
        IconFlight("SkillFX").As(page->statFX),
        Node(BuildMainMenuItemUnlockedScreen()).As(page->rewardPopup),
        Node(BuildPrizeRewardsScreen()).As(page->prizesScreen),
    });
    // Binding has to wait until IconFlight has filled statFX above. The last particle has an event
    // of its own, which leads to the same handler.
    page->statFX->onParticleArrived.Bind(page, &MainMenuUpgrades::OnHitStatFX);
    page->statFX->onLastParticle.Bind(page, &MainMenuUpgrades::OnHitStatFX);
    return page;
}

// Holds one large cartel for a single currency and a grid of smaller ones for the jackpot. The
// screen decides at each show which of them to use, so both are built up front. It starts inactive
// until a prize is shown.
Ref<MainMenuUpgradesPrizeRewardsScreen> BuildPrizeRewardsScreen() {
    // Six cartels make two rows of the three-column grid. A jackpot with more currencies than this
    // would fail the bounds check in CartelOf.
    constexpr int kMostCurrencies = 6;
    const Node root = Dimmer("PrizeScreen", 0.93f).Inactive();
    const auto screen = root.Add<MainMenuUpgradesPrizeRewardsScreen>();
    const Node several = Node("Several").Size(kDialogWidth, 640).Grid(3, {290, 290}, {kGap, kGap});
    for (int index = 0; index < kMostCurrencies; ++index)
        several.Holds({Node(BuildGenericCurrencyCartel(290)).As(screen->listCurrencyCartels)});
    root.Holds({
        Node(BuildGiftReveal()).As(screen->gift),
        Layer("Currencies")
            .As(screen->currenciesCont)
            .Holds({
                Rays(1300).Alpha(0.5f),
                Ribbon("Title", "Skills.PrizeWon", Tone::Red).At(0, 600),
                Node(BuildGenericCurrencyCartel(400)).As(screen->singleCurrencyRewardCartel),
                several,
            }),
        TextButton("Continue", Tone::Gold, "Common.Continue")
            .At(0, -700)
            .As(screen->buttonContinue)
            .OnClick(screen, &MainMenuUpgradesPrizeRewardsScreen::ClickButtonContinue),
    });
    return screen;
}

// The dimmed root serves as the overlay too, so the screen's component and its overlay are on the
// same object.
Ref<MainMenuItemUnlockedScreen> BuildMainMenuItemUnlockedScreen() {
    const Node root = Dimmer("ItemUnlockedScreen").Inactive();
    const auto screen = root.Add<MainMenuItemUnlockedScreen>();
    root.As(screen->overlay)
        .Holds({
            Dialog("Skills.PrizeWon")
                .As(screen->cont)
                .Holds({
                    Showcase().Holds({Icon("Icon", {}, 300).As(screen->itemIcon)}),
                    Paragraph("Name", {}).As(screen->nameText),
                    TextButton("Close", Tone::Gold, "Common.Ok")
                        .OnClick(screen, &MainMenuItemUnlockedScreen::Hide, true),
                }),
        });
    return screen;
}

}  // namespace zolvane
