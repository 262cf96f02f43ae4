/*
 * Builds the summon screen as one node tree: the offers a player buys from, the machine that shows
 * the results, and a currency counter. The screen component is added to the root first, and the
 * helpers then write their nodes and components into its fields, mostly through As. Within each
 * helper a component has to be stored before its labels and clicks are bound, because those
 * bindings go through the stored reference.
 */
#include "foundation/content/game_assets.h"
#include "meta/summons/gatcha_settings.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/heroes/gatcha_screen.h"

namespace zolvane {

using namespace kit;

namespace {

// Machine counts from 1, so the nodes are named Reel1 to Reel3.
constexpr int kReels = 3;
// Cells get no position here; the reel is only told their spacing. Four cells at 250 take up 1000
// units against a window 560 high, so some of them lie outside it and depend on the strip's clip
// to stay hidden.
constexpr int kCellsToAReel = 4;
constexpr float kCellSpacing = 250;
constexpr float kButtonsY = -850;

// Builds one reel with its window, result slot and hold button. Each call adds to both UIElements
// and rewards of the machine, so the two follow the same left-to-right order.
Node Reel(Ref<GatchaResultsScreen> machine, int number) {
    const Node root = Column("Reel" + ToText(number), 20);
    const auto reel = root.Add<GatchaUIElement>();
    reel->spacing = kCellSpacing;
    reel->defaultSpeed = 3200;
    const Node strip = Node("Strip").Stretch({8, 10, 8, 16}).With<RectClip>();
    for (int index = 0; index < kCellsToAReel; ++index) {
        const Node cell = Node("Cell").Size(240);
        // The const auto makes a copy of the reference that emplace_back returns, so it stays
        // valid when the vector grows on a later pass.
        const auto element = reel->elements.emplace_back(cell.Add<SimpleCurrencyElement>());
        strip.Holds({cell.Holds({
            Icon("Icon", {}, 170).At(0, 16).As(element->Icon),
            Label("Amount", kHeading).Width(240).At(0, -72).As(element->AmountText),
        })});
    }
    // The shades join the strip after the cells and so lie over them. Each one goes from 75% ink
    // at the window's edge to clear over 160 units, which makes the cells fade in and out instead
    // of being cut off.
    const Color shade = kInk.WithAlpha(0.75f);
    // The Held outline and the Locked card share lockedElements, while the Free card is in
    // unlockedElements, so both looks of the lock can be switched as groups. The click sits on
    // Hold, the parent of the two cards, so swapping the cards does not take the tap target away.
    return root.As(machine->UIElements)
        .Holds({
            Paper("Window").Size(290, 560).Holds({
                strip.Holds({
                    Backdrop("TopShade", shade, shade.WithAlpha(0)).Band(Anchor::Top, 160),
                    Backdrop("BottomShade", shade.WithAlpha(0), shade).Band(Anchor::Bottom, 160),
                }),
                Outline("Held", kCherry).Stretch(-6).As(reel->lockedElements).As(reel->chainVisual),
            }),
            Inset("Result").Size(290, 110).Holds({Node(BuildSimpleCurrencyElement()).As(machine->rewards)}),
            Tappable(Node("Hold").Size(200, kTouchSize))
                .OnClick(reel, &GatchaUIElement::ToggleLock)
                .Holds({
                    Card("Free", Tone::Blue)
                        .Stretch()
                        .As(reel->unlockedElements)
                        .Holds({Icon("Lock", "icons/lock", 76).At(0, 4).Alpha(0.5f)}),
                    Card("Locked", Tone::Red)
                        .Stretch()
                        .As(reel->lockedElements)
                        .Holds({Icon("Lock", "icons/lock", 76).At(0, 4)}),
                }),
        });
}

// With playOnEnable off, nothing bursts when the layer appears; the effect has to be started
// through the field it is bound to. The count is captured by value, so the setup does not lean on
// this function's argument.
Node Confetti(int count) {
    return Node("Confetti").Size(0).At(0, 300).With<ParticleSystem>([count](ParticleSystem& particles) {
        particles.playOnEnable = false;
        particles.style = {.sprite = Sprite("fx/confetti"),
                           .color = kGold,
                           .otherColor = kGem,
                           .burst = count,
                           .lifetime = {1, 1.6f},
                           .size = {36, 60},
                           .speed = {500, 1500},
                           .direction = {20, 160},
                           .spin = {-500, 500},
                           .gravity = 2200};
    });
}

Node Machine(Ref<GatchaScreen> screen) {
    const Node root = Layer("Machine");
    const auto machine = screen->resultsScreen = root.Add<GatchaResultsScreen>();
    const Node reels = Row("Reels", 22).At(0, 6);
    for (int number = 1; number <= kReels; ++number) reels.Holds({Reel(machine, number)});
    // Each side gets a small flame and a larger one at almost the same spot, in separate lists so
    // that one set can stand in for the other. They join the root before the cabinet does and
    // therefore lie behind it.
    for (const float x : {-430.0f, 430.0f}) {
        root.Holds({
            Breathing(Icon("Ember", "icons/flame", 130).At(x, 690)).As(machine->sleepingFires),
            Breathing(Icon("Blaze", "icons/flame", 210).At(x, 725), 1.15f, 0.12f).As(machine->turningFires),
        });
    }
    // The CanvasGroup lets a whole layer of rays be faded as one.
    const auto cheer = [](std::string name, Color color) {
        return Layer(std::move(name)).With<CanvasGroup>().Holds({Rays(1700, color).At(0, 170)});
    };
    // Children are held from back to front: the rays first, the confetti last so that it falls
    // over the cabinet and the buttons. Reroll starts without a label and binds its text to
    // rerollText to be filled in later, while Claim has a fixed key.
    return root.Holds({
        cheer("Double", kBlue).As(machine->DoubleBonusContent),
        cheer("Triple", kGold).As(machine->TripleBonusContent),
        Label("Remaining", kHeading).Width(640).At(0, 720).As(machine->remainingText),
        Panel("Cabinet").Size(1045, 950).At(0, 170).As(machine->holderRewards).Holds({reels}),
        Panel("Bonus")
            .Size(760, 160)
            .At(0, -440)
            .Row(kMargin, {0, 0, 0, 10})
            .As(machine->bonusDock)
            .Holds({
                Label("Kind", kHeading).FitWidth(440).Tint(kGold).As(machine->bonusText),
                Node(BuildSimpleCurrencyElement(96)).As(machine->bonusReward),
            }),
        Caption("Hint", "Hero.Gatcha.Hint", kSmall).Size(kDialogWidth, 120).At(0, -630).Tint(kMuted),
        Row("Actions")
            .At(0, kButtonsY)
            .Holds({
                TextButton("Reroll", Tone::Blue, {})
                    .Width(500)
                    .As(machine->rerollButton)
                    .As(machine->rerollText)
                    .OnClick(machine, &GatchaResultsScreen::OnRerollClicked),
                TextButton("Claim", Tone::Gold, "Common.Claim")
                    .Width(500)
                    .OnClick(machine, &GatchaResultsScreen::OnGetClicked),
            }),
        Confetti(25).As(machine->DoubleRewardFX),
        Confetti(80).As(machine->TripleRewardFX),
    });
}

// The field is a reference to the screen's own member. It is assigned before the labels and the
// click are bound, since these reach the component through it and would otherwise go through an
// empty reference.
Node Offer(std::string name, Tone tone, Ref<GatchaPurchaseButton>& field) {
    const Node button = BlankButton(std::move(name), tone).Size(500, 220);
    field = button.Add<GatchaPurchaseButton>();
    button.Inner("Content").Holds({Column("Lines", 0)
                                       .Holds({
                                           Label("Summons", kBody).FitWidth().As(field->summonText),
                                           Label("Price", kHeading).FitWidth().As(field->priceText),
                                       })});
    return button.OnClick(field, &GatchaPurchaseButton::OnClicked);
}

Node Entry(Ref<GatchaScreen> screen) {
    // Made ahead of the layer because its click goes to its own component: infoButton must be set
    // before OnClick reads it below.
    const Node info = IconButton("Odds", Tone::Blue, "icons/info").At(440, 560);
    screen->infoButton = info.Add<MainMenuGachaInfoSummonButton>();
    // The negative x scale mirrors the right figure at the same size as the left one.
    return Layer("Offers")
        .As(screen->entryScreen)
        .Holds({
            Rays(1400, kGem).Alpha(0.6f).At(0, 200),
            Figure("Left", "heroes/chara7", 1.6f).At(-320, -40),
            Figure("Right", "heroes/chara13", 1.6f).Scale(-1.6f, 1.6f).At(320, -40),
            Bobbing(Figure("Middle", "heroes/chara12", 2.2f).At(0, -120)),
            Ribbon("Title", "Hero.Gatcha.Title").At(0, 760),
            info.OnClick(screen->infoButton, &MainMenuGachaInfoSummonButton::OnClick),
            Paragraph("About", "Hero.Gatcha.About").At(0, -330),
            Row("Summons").At(0, -650).Holds({
                Offer("SummonOne", Tone::Blue, screen->purchase1Button),
                Offer("SummonMany", Tone::Gold, screen->purchase3Button),
            }),
            IconButton("Back", Tone::Red, "icons/back", 150)
                .At(Anchor::BottomLeft, kGap, kMargin)
                .OnClick(screen, &GatchaScreen::Hide),
        });
}

}  // namespace

// GameAssets::Summons() is read while the tree is built, so the assets must be loaded before this
// is called.
Ref<GatchaScreen> BuildGatchaScreen() {
    // The tree starts inactive, and the backdrop takes taps so that they do not fall through to
    // whatever lies behind.
    const Node root = Backdrop("Summons", kViolet, kNight).PointerTarget().Inactive();
    const auto screen = root.Add<GatchaScreen>();
    root.Holds({
        Entry(screen),
        Machine(screen),
        Node(BuildSimpleCurrencyCounter(GameAssets::Summons()->gatchaCurrency))
            .At(Anchor::TopRight, -kMargin, -kTopBarHeight - kGap),
    });
    return screen;
}

}  // namespace zolvane
