/*
 * Builds the ascension panel and the celebration screen as node trees and ties their parts to the
 * fields of the two menu components. Each component is added to its root before the children are
 * made, because the bindings write into it. The panel's state-dependent nodes are created first,
 * since they are needed twice: in the state table and in the column.
 */
#include "ui_ingame/widgets/generic_states_handler.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/heroes/hero_details_menu.h"
#include "ui_menu/heroes/hero_widgets.h"

namespace zolvane {

using namespace kit;

namespace {

/// Grows in, a while after each activation.
Node Entering(const Node& node, float delay) {
    // A part with a delay of 0.6 is invisible until then and has finished growing at 0.95. OutBack
    // carries it slightly past full size before it settles.
    return node.With<UIAnimation>([delay](UIAnimation& animation) {
        animation.Delay = delay;
        animation.Duration = 0.35f;
        animation.Animations = {
            {.type = AnimationType::Scale, .start = Vec3(0), .end = Vec3(1), .ease = Ease::OutBack}};
    });
}

}  // namespace

Ref<HeroDetailsMenu> BuildHeroDetailsMenu() {
    using State = GenericStatesHandler::State;
    const Node root("HeroDetails");
    const auto screen = root.Add<HeroDetailsMenu>();
    screen->genericStatesHandler = root.Add<GenericStatesHandler>();

    // The two hints have the same size and belong to different states, so they take turns in one
    // slot and the column does not shift.
    const Node lockedHint = Caption("Hint", "Hero.Ascend.HintLocked", kBody).Size(940, 140);
    const Node nextHint = Caption("Hint", "Hero.Ascend.HintNext", kBody).Size(940, 140);
    // Its height of 340 equals the hint (140) plus the button (200) that it replaces, so the panel
    // stays about as full when the hero is maxed.
    const Node maxed = Caption("Maxed", "Hero.Ascend.Maxed", kHeading).Size(940, 340).Tint(kGold);
    // The glow is held before the button and so lies behind it, wide enough to show around its
    // edges. The button has no label yet; RefreshAscendButton writes it together with the price.
    const Node ascend =
        Node("Purchase")
            .Size(720, 200)
            .Holds({
                Breathing(Picture("Glow", "fx/glow").Tint(kGold).Size(1000, 340), 1.04f).As(screen->purchaseGlow),
                TextButton("Ascend", Tone::Gold, {})
                    .Width(700)
                    .As(screen->purchaseButton)
                    .As(screen->ascendButtonText)
                    .OnClick(screen, &HeroDetailsMenu::OnAscendClicked),
            });
    // The button is listed under two states because both still allow an ascension. A new node that
    // depends on the state must be entered here as well as held in the column; nodes not listed,
    // such as the shard slider, are not tied to a state.
    screen->genericStatesHandler->StateObjects = {
        {State::Locked, {lockedHint.object, ascend.object}},
        {State::Available, {nextHint.object, ascend.object}},
        {State::Maxed, {maxed.object}},
    };

    // The back button is found by its path inside the shared frame, so renaming Strip or Back
    // there breaks this line.
    HeroSubScreen(root, screen->heroScrollMenu).Inner("Strip/Back").OnClick(screen, &HeroDetailsMenu::Hide);
    // The level handler is centred on the panel's top edge and ignores the layout, so it takes no
    // place in the column.
    root.Holds({
        Node(BuildHeroInfosCartel()).At(Anchor::Top, 0, -kTopBarHeight - kMargin).As(screen->heroInfosCartel),
        Panel("AscensionPanel")
            .Size(1045, 1090)
            .At(Anchor::Bottom, 0, kHeroStripHeight + 80)
            .Column(36, {0, 110, 0, 50})
            .Holds({
                Node(BuildAscendLevelHandler()).CenterAt(Anchor::Top).IgnoreLayout().As(screen->ascendLevelHandler),
                Caption("Passive", "Hero.Passive", kHeading),
                Node(BuildPassiveDescBox("Description")).As(screen->passiveDescBox),
                lockedHint,
                nextHint,
                Node(BuildHeroShardsSlider(640, 76)).As(screen->shardsSlider),
                ascend,
                maxed,
            }),
    });
    return screen;
}

Ref<HeroAscensionAnimMenu> BuildHeroAscensionAnimMenu() {
    const Node root = Dimmer("HeroAscension", 0.96f).Inactive();
    const auto screen = root.Add<HeroAscensionAnimMenu>();
    // Each pass appends one set of rays, so the order of the colours is the order of the levels:
    // kLeaf for level 1, kGold for level 4. A fifth level would need a fifth colour.
    for (const Color color : {kLeaf, kBlue, kGem, kGold})
        root.Holds({Rays(1300, color).At(0, 620).As(screen->elementPerLevel)});
    // The hint waits for clickDelay, the same field that OnClicked tests, so it appears about when
    // taps start to count. It is read once, here, so changing the field later does not move the
    // hint. Continue is held last to lie over everything and catch a tap anywhere.
    root.Holds({
        Entering(Node(BuildAscendLevelHandler()).At(0, 620), 0).As(screen->ascendLevelHandler),
        Entering(Label("Headline", kTitle).Width(kDialogWidth).At(0, 340).Tint(kGold), 0.3f).As(screen->firstInfoText),
        Entering(Node(BuildPassiveDescBox("Before")).At(0, 80), 0.6f).As(screen->prevPassive),
        Entering(Icon("Arrow", "icons/arrow", 110).Rotate(-90).At(0, -150), 0.9f),
        Entering(Node(BuildPassiveDescBox("After")).At(0, -380), 1.2f).As(screen->newPassive),
        Entering(Caption("Hint", "Common.TapToContinue").At(0, -800), screen->clickDelay),
        Layer("Continue").PointerTarget().With<Button>().OnClick(screen, &HeroAscensionAnimMenu::OnClicked),
    });
    return screen;
}

}  // namespace zolvane
