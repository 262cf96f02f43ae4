/*
 * Builds a hero's perk tree screen from kit nodes and returns its component. The screen and the
 * tree it drives are two components on one root, and As stores nodes in their fields, so a
 * component must be added before the nodes that fill it. A single perk node is built as a prefab,
 * while the perk column itself starts empty.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/heroes/hero_skill_tree.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/popups/popup_refund_character_progression.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kNodeSide = 190;
constexpr float kLinkLength = 70;
// The cartel hangs kTopBarHeight + kMargin below the top edge and is 640 tall, so this lies 10
// under it. The list, the token counter and the refund button all take their height from this
// value.
constexpr float kTreeTop = kTopBarHeight + kMargin + kHeroCartelHeight + 10;

// Bridges the gap of 70 that the Perks column leaves between nodes. At 78 tall and centred 35
// above the node's top edge, it runs from 4 inside this node to 74 above it, so it also reaches 4
// into the neighbour.
Node Link(Ref<MainMenuHeroUpgradeItem> node) {
    const Node root = Node("Link").Size(36, kLinkLength + 8).CenterAt(Anchor::Top, 0, kLinkLength / 2);
    node->bar = root.Add<MainMenuHeroProgressBar>();
    return root.Holds({
        Backdrop("Locked", kInk.WithAlpha(0.6f)).As(node->bar->lockedCont),
        Backdrop("Next", kLeaf, kGold).As(node->bar->unlockedCont),
        Backdrop("Bought", kLeaf).As(node->bar->collectedCont),
    });
}

Ref<MainMenuHeroUpgradeItem> PerkNode() {
    const Node root = Tappable(Node("Perk").Size(kNodeSide));
    const auto node = root.Add<MainMenuHeroUpgradeItem>();
    // The three faces share one spot, and each call stores its icon in typeIcons, in the order
    // locked, next, bought.
    const auto face = [&](std::string name, Tone tone, float gray) {
        return Badge(std::move(name), tone, kNodeSide)
            .Holds({
                Icon("Icon", {}, 116)
                    .At(0, 4)
                    .Edit<Image>([gray](Image& icon) { icon.gray = gray; })
                    .As(node->typeIcons),
            });
    };
    // Link comes before Look and outside it, so it is drawn beneath the badge and is untouched by
    // what is done to Look alone. Each side card is 400 wide and centred 325 out, which leaves 30
    // between it and the 190 badge.
    root.As(node->buttonCoolComponent)
        .OnClick(node, &MainMenuHeroUpgradeItem::OnClick)
        .Holds({
            Link(node),
            Node("Look")
                .Size(kNodeSide)
                .As(node->look)
                .Holds({
                    face("Locked", Tone::Dark, 1).As(node->lockedCont),
                    face("Next", Tone::Gold, 0).As(node->unlockedCont),
                    face("Bought", Tone::Green, 0).As(node->collectedCont),
                    Badge("Level", Tone::Violet, 76).CenterAt(Anchor::BottomLeft, 24, 24).As(node->levelText),
                    Card("Global", Tone::Dark)
                        .Size(400, 170)
                        .At(325, 0)
                        .Inactive()
                        .As(node->globalUpgradeCartel)
                        .Holds({
                            Icon("Icon", {}, 96).At(Anchor::Left, 18).As(node->globalUpgradeIcon),
                            Caption("Who", "Hero.ForAllHeroes", kSmall).Size(260, 50).At(52, 50).Tint(kGold),
                            Label("Bonus", kSmall).Size(260, 90).At(52, -16).As(node->globalUpgradeDescriptionText),
                        }),
                    Card("Skin", Tone::Violet)
                        .Size(400, 170)
                        .At(-325, 0)
                        .Inactive()
                        .As(node->skinUnlockedCartel)
                        .Holds({
                            Icon("Portrait", {}, 170).At(Anchor::Left, 8, 20).As(node->skinUnlockedIcon),
                            Caption("Label", "Generic.NewSkinUnlocked", kSmall).Size(210, 130).At(80, 4),
                        }),
                }),
            Node(BuildNotification()).As(node->notif),
        });
    return node;
}

/// Its pivot lies below it, on the node.
Node InfoBox(Ref<MainMenuHeroSkillTree> tree) {
    constexpr float kHeight = 500;
    // The panel's centre is 250 + 123.5 above this empty root, so its lower edge stays 28.5 above
    // the top of a 190 node centred on the root, whatever kHeight is.
    const Node root = Node("PerkBox").Size(0);
    const auto box = root.Add<InfoCartel>();
    return root.As(tree->infoCartel)
        .Holds({
            Panel("Panel")
                .Size(700, kHeight)
                .At(0, kHeight / 2 + kNodeSide * 0.65f)
                .Column(18)
                .PointerTarget()
                .Holds({
                    Label("Title", kHeading).As(box->titleText),
                    Row("Values").Holds({
                        Label("Now", kHeading).FitWidth().As(box->currentValueText),
                        Icon("Arrow", "icons/arrow", 70),
                        Label("Then", kHeading).FitWidth().Tint(kLeaf).As(box->newValueText),
                    }),
                    Node(BuildButtonPurchaseCharacterPerk()).As(box->upgradeButton),
                }),
        });
}

}  // namespace

Ref<MainMenuHeroUpgradeMenu> BuildMainMenuHeroUpgradeMenu(Ref<Object> popups) {
    const Node root("HeroSkillTree");
    const auto screen = root.Add<MainMenuHeroUpgradeMenu>();
    const auto tree = screen->skillTree = root.Add<MainMenuHeroSkillTree>();
    tree->upgradeItemPrefab = PerkNode();
    const auto closesBox = [&](const Node& node) {
        return node.With<Button>().OnClick(tree, &MainMenuHeroSkillTree::HideInfoCartel, true);
    };

    // FitHeight lets the scroll range follow the number of perks. The padding of 110 is more than
    // the 74 by which a link rises above its node.
    const Node content = Node("Content")
                             .Column(kGap, {0, 110, 0, 110})
                             .FitHeight()
                             .Holds({
                                 Column("Perks", kLinkLength).As(tree->cont),
                                 Inset("Cap")
                                     .Size(760, 190)
                                     .As(tree->MaxOverlay)
                                     .Holds({
                                         Icon("Lock", "icons/lock", 110).At(Anchor::Left, 30),
                                         Label("Text").Stretch({160, 16, 24, 16}).As(tree->maxAscensionText),
                                     }),
                             });
    // This adds the backdrop, so it must come before the Holds below, or the backdrop would cover
    // the screen. The path names nodes made in HeroSubScreen, and renaming them there breaks it.
    HeroSubScreen(root, screen->heroScrollMenu).Inner("Strip/Back").OnClick(screen, &MainMenuHeroUpgradeMenu::Hide);
    // Later children are drawn over earlier ones: the dimmer covers the list, the cartel, the
    // counter and the refund button, while the selected perk's copy, the info box and the stat
    // icons stay above it.
    root.Holds({
        ScrollList("Tree", content).Stretch({0, kTreeTop, 0, kHeroStripHeight}).As(tree->scroll),
        Node(BuildHeroInfosCartel())
            .At(Anchor::Top, 0, -kTopBarHeight - kMargin)
            .As(screen->heroInfosCartel)
            .As(tree->heroInfosCartel),
        Node(BuildSimpleCurrencyCounter(CurrencyType::HeroToken, 240)).At(Anchor::TopRight, -kMargin, -kTreeTop - kGap),
        IconButton("Refund", Tone::Blue, "icons/reroll")
            .At(Anchor::TopLeft, kMargin, -kTreeTop - 10)
            .OnClick(screen, &MainMenuHeroUpgradeMenu::OnClickButtonUpgradeProgression),
        Dimmer("Dimmer").As(tree->overlay),
        closesBox(Node("Selected").Size(kNodeSide).PointerTarget())
            .With<FakeHeroUpgradeTreeItem>()
            .As(tree->fakeSelectedUpgrade),
        InfoBox(tree),
        IconFlight("StatFX").As(tree->statFX),
    });
    // statFX is filled by As while the children above are built, so it cannot be bound any
    // earlier.
    tree->statFX->onParticleArrived.Bind(tree, &MainMenuHeroSkillTree::OnHitStatFX);
    tree->statFX->onLastParticle.Bind(tree, &MainMenuHeroSkillTree::OnEndStatFX);
    // It sits under popups rather than this root, so the screen's own active state does not govern
    // it.
    Node(BuildPopupRefundCharacterProgression()).As(screen->popupRefundCharacterProgression).Under(popups);
    return screen;
}

}  // namespace zolvane
