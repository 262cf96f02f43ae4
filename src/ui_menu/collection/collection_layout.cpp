/*
 * Builds the collection screen: a page for each of the three tabs, the bar that switches between
 * them, and the tooltips that go with them. A component is added to its node before the children
 * are laid out, since As fills its fields and OnClick needs it as a target. Entries are kept on
 * the tabs as prefabs rather than placed in a page; the challenges tab, for one, clones its panel
 * into listCont.
 */
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/collection/achievements_tab.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/collection/enemies_tab.h"
#include "ui_menu/collection/enemy_tooltip.h"
#include "ui_menu/collection/items_tab.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kWidth = 1040;
constexpr float kHeaderHeight = 190;
constexpr float kFooterHeight = 250;
constexpr int kColumns = 3;
// Three cards and two gaps of 22 fill kWidth, 3 x 332 + 2 x 22 = 1040, so the card width, the
// column count and the gap in Cards have to change together.
constexpr Vec2 kCardSize{332, 320};

/// A ButtonCool would make a locked entry pressable each time its tab is shown.
Node Entry(const Node& node) {
    return Tappable(node.With<ButtonBase>());
}

// Gives a card the parts that CollectionCard works on. Locked, Waiting and Known lie on top of one
// another and SetLook leaves one of them active; the picture and the name come later, so they are
// drawn over whichever it is. The notification stays outside Face, so Punch does not scale it.
Node DressCard(Ref<CollectionCard> card, const Node& picture) {
    return Entry(Node(card).Size(kCardSize.x, kCardSize.y))
        .As(card->buttonComponent)
        .OnClick(card, &CollectionCard::OnClick)
        .Holds({
            Layer("Face")
                .As(card->scaleOnCollectCont)
                .Holds({
                    Card("Locked", Tone::Dark)
                        .Stretch()
                        .As(card->lockedCont)
                        .Holds({Icon("Lock", "icons/lock", 56).Alpha(0.6f).CenterAt(Anchor::Bottom, 0, 56)}),
                    Card("Waiting", Tone::Gold).Stretch().With<Shine>().As(card->unlockedCont),
                    Card("Known", Tone::Blue).Stretch().As(card->collectedCont),
                    picture,
                    Label("Name", kSmall).Band(Anchor::Bottom, 56, 26, 18).As(card->nameText),
                }),
            Node(BuildNotification()).As(card->notification),
        });
}

Ref<MainMenuCollectionItem> ItemCard() {
    constexpr int kSkinPips = 4;
    const auto card = Node("Item").Add<MainMenuCollectionItem>();
    card->skinUnlockedColor = kLeaf;
    card->skinLockedColor = kInk.WithAlpha(0.6f);

    const Node pips = Column("Skins", 8).At(Anchor::Right, -22, 20);
    for (int i = 0; i < kSkinPips; ++i) pips.Holds({Icon("Pip", "fx/disc", 24).As(card->skinsUnlockedIcons)});
    // Face exists only once DressCard has run. The pips join it last, above the picture, and
    // bounce with it.
    DressCard(card, Icon("Picture", {}, 220).At(0, 32).As(card->icons)).Inner("Face").Holds({pips});
    // Also has to follow DressCard, which fills unlockedCont. As a child of that card the reward
    // shows only while the look is Unlocked.
    Price("Reward", "currency/hard", kSmall)
        .At(Anchor::TopLeft, 18, -18)
        .As("Amount", card->rewardText)
        .Under(card->unlockedCont);
    return card;
}

Ref<MainMenuCollectionEnemy> EnemyCard() {
    const auto card = Node("Enemy").Add<MainMenuCollectionEnemy>();
    card->picture = BuildEnemyIconUI(240, 196);
    // SetLook tints just the layers listed here; one left out would keep its colours on a locked
    // card.
    card->icons = {card->picture->body, card->picture->wingBehind, card->picture->wingTop};
    DressCard(card, Node(card->picture).At(0, 30));
    return card;
}

Ref<AchievementPanel> ChallengePanel() {
    const Node root = Entry(Card("Challenge", Tone::Dark).Size(kWidth, 240));
    const auto panel = root.Add<AchievementPanel>();
    panel->completionSprite = Sprite("icons/gift");
    // SetState hides the parent of the amount, so Amount has to stay directly inside Reward for
    // the gem to go with it. Check takes the same spot: both are centred 94 from the right edge,
    // 24 + 140 / 2 and 34 + 120 / 2. The texts stop 170 from that edge, clear of both.
    root.As(panel->button)
        .OnClick(panel, &AchievementPanel::OnClick)
        .Holds({
            Card("Waiting", Tone::Green).Stretch().With<Shine>().As(panel->waitingBackground),
            Icon("Icon", {}, 170).At(Anchor::Left, 30, 4).As(panel->icon),
            Label("Title").Stretch({224, 18, 170, 152}).Align(Anchor::Left).Tint(kGold).As(panel->achievementTitle),
            Label("Description", kSmall)
                .Stretch({224, 86, 170, 28})
                .Align(Anchor::TopLeft)
                .As(panel->achievementDescription),
            Node("Reward")
                .Size(140)
                .At(Anchor::Right, -kGap, 4)
                .Holds({
                    Icon("Gem", "currency/hard", 96).At(0, 22),
                    Label("Amount").Width(140).At(0, -48).As(panel->rewardText),
                }),
            Icon("Check", "icons/check", 120).At(Anchor::Right, -34, 4).As(panel->checkmark),
            Node(BuildNotification()).As(panel->notification),
        });
    return panel;
}

// Takes the text field by reference and fills it as the chip is built, so the component that owns
// the field must exist before the call.
Node Chip(std::string name, Color color, Ref<Text>& text) {
    return Pill(std::move(name), color)
        .Height(72)
        .Row(0, {32, 0, 32, 4})
        .FitWidth()
        .Holds({Label("Label", kSmall).FitWidth(340).As(text)});
}

Ref<CollectionEnemyTooltip> EnemyDetails() {
    const Node root = Layer("EnemyTooltip").Inactive();
    const auto details = root.Add<CollectionEnemyTooltip>();
    // The dimmer is a button as well, so a tap beside the dialog closes the details just as the
    // cross does. The title, chips and paragraphs get no key, as their text is for the code to
    // write. The gameplay text is 820 wide: 880 less the paper's padding of 30 on either side.
    root.Holds({
        Dimmer("Overlay", 0.8f).With<Button>().OnClick(details, &CollectionEnemyTooltip::Hide),
        Dialog({}, Tone::Red)
            .As("Title", details->enemyNameTitle)
            .Holds({
                Row("Badges", 16)
                    .Holds({Chip("Kind", kBlue, details->enemyCartel1), Chip("Rank", kViolet, details->enemyCartel2)}),
                Showcase(420, kViolet).Holds({Node(BuildEnemyIconUI(560, 340)).As(details->enemyImage)}),
                Paragraph("Description", {}, kDialogContentWidth, kSmall).Tint(kMuted).As(details->enemyDescription),
                Paper("Gameplay")
                    .Width(kDialogContentWidth)
                    .Column(0, {30, 28, 30, 40})
                    .FitHeight()
                    .Holds({Paragraph("Label", {}, kDialogContentWidth - 60, kProse).As(details->enemyGameplayText)}),
                Node("NextReward")
                    .Size(kDialogContentWidth, 70)
                    .Holds({
                        Label("Rank").At(Anchor::Left).Align(Anchor::Left).As(details->rankRewardText),
                        Label("Amount")
                            .Width(260)
                            .At(Anchor::Right)
                            .Align(Anchor::Right)
                            .Tint(kGold)
                            .As(details->rankRewardAmountText),
                    }),
                Node(BuildBetterFillBar(Tone::Green, kDialogContentWidth - 30, 76))
                    .As(details->fillBar)
                    .Holds({
                        Icon("Skull", "icons/skull", 104).CenterAt(Anchor::Left, 24),
                        Label("Defeated").Stretch().As(details->defeatedAmountText),
                    }),
                TextButton("Claim", Tone::Gold, "Collection.GetRewardSort")
                    .As(details->getRewardButton)
                    .OnClick(details, &CollectionEnemyTooltip::OnClickRewardButton),
                CloseCross().OnClick(details, &CollectionEnemyTooltip::Hide),
            }),
    });
    return details;
}

Node Cards() {
    return Node("Entries").Grid(kColumns, kCardSize, {22, 22}, {0, 30}).FitHeight();
}

// Fills the space between the top bar and the tab bar, with the list starting 190 down so that the
// header does not cover its first row. The fill bar is built 0 wide, as Flexible gives it what the
// icon and the button leave. OnCollectAllClick is virtual, so naming the base class's method here
// still runs the tab's own.
Node Page(Ref<MainMenuCollectionTab> tab, const Node& entries) {
    return Node(tab)
        .Stretch({0, kTopBarHeight, 0, kFooterHeight})
        .As(tab->cont)
        .Holds({
            ScrollList("List", entries.As(tab->listCont)).Stretch({0, kHeaderHeight, 0, 0}),
            Backdrop("Header", kPanel, kPanelDark)
                .Band(Anchor::Top, kHeaderHeight)
                .Row(kGap, {kMargin, 0})
                .Holds({
                    Icon("Icon", "icons/collection", 120),
                    Node(BuildBetterFillBar(Tone::Green, 0, 80))
                        .Flexible()
                        .As(tab->barFill)
                        .Holds({Label("Count").Stretch().As(tab->barfillText)}),
                    TextButton("CollectAll", Tone::Gold, "Collection.CollectAll")
                        .Size(400, 140)
                        .As(tab->collectAllBtn)
                        .OnClick(tab, &MainMenuCollectionTab::OnCollectAllClick),
                }),
        });
}

}  // namespace

Ref<MainMenuCollectionScreen> BuildMainMenuCollectionScreen(Ref<Object> popupsParent) {
    const Node root = Backdrop("CollectionScreen", kViolet, kPanelDark).PointerTarget().Inactive();
    const auto screen = root.Add<MainMenuCollectionScreen>();

    screen->itemsTab = Node("Items").Add<MainMenuCollectionItemTab>();
    screen->itemsTab->collectionItemPrefab = ItemCard();
    // Placed outside root, so hiding root does not by itself hide the tooltip.
    Node(BuildMenuItemTooltip()).As(screen->itemsTab->menuItemTooltip).Under(popupsParent);

    screen->enemiesTab = Node("Enemies").Add<MainMenuCollectionEnemiesTab>();
    screen->enemiesTab->collectionEnemyPrefab = EnemyCard();
    Node(EnemyDetails()).As(screen->enemiesTab->menuEnemyTooltip).Under(popupsParent);

    screen->achievementsTab = Node("Challenges").Add<MainMenuCollectionAchievementsTab>();
    screen->achievementsTab->collectionPanelPrefab = ChallengePanel();

    // One message serves all three tab buttons; it is added to root last, so that it is drawn over
    // the pages and the tab bar.
    const Ref<NotAvailablePopup> lockedMessage = BuildNotAvailablePopup();
    const auto tabButton = [&](Ref<MainMenuCollectionTab> tab, CollectionType type, std::string_view icon,
                               std::string key) {
        // Named after the tab's object, such as TabItems, so the tabs must have been made by now.
        tab->tabButton = BuildMainMenuSubScreenTabButton("Tab" + tab->object->name, icon, std::move(key));
        tab->tabButton->notAvailablePopup = lockedMessage;
        return Node(tab->tabButton).Flexible().OnClick(screen, &MainMenuCollectionScreen::Show, type);
    };
    // The pages cover the same area, and the tab buttons choose among them through the screen's
    // Show. Flexible shares out between the three buttons the width that Back leaves.
    root.Holds({
        Page(screen->itemsTab, Cards()),
        Page(screen->enemiesTab, Cards()),
        Page(screen->achievementsTab, Node("Entries").Column(16, {0, 30}).FitHeight()),
        Backdrop("Tabs", kPanel, kPanelDark)
            .Band(Anchor::Bottom, kFooterHeight)
            .Row(12, {kGap, 0})
            .Holds({
                IconButton("Back", Tone::Red, "icons/back", 150).OnClick(screen, &MainMenuCollectionScreen::Hide),
                tabButton(screen->itemsTab, CollectionType::Items, "icons/swords", "Collection.Items"),
                tabButton(screen->enemiesTab, CollectionType::Enemies, "icons/skull", "Collection.Enemies"),
                tabButton(screen->achievementsTab, CollectionType::Challenges, "icons/medal",
                          "Collection.Achievements"),
            }),
        lockedMessage,
    });
    return screen;
}

}  // namespace zolvane
