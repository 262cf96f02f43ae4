/*
 * Builds the boosters screen as a tree of nodes on a canvas of its own. As the tree is declared,
 * `As` hands its nodes to the fields of BoostersScreen and BoosterPanel, which later drive them.
 * The root starts inactive, and the panels still need BoostersScreen::Init to learn their screen
 * and hook up their purchase buttons.
 */
#include "ui_ingame/boosters/boosters_screen.h"

#include "foundation/effects/effects.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

/// A booster in its bubble, with its words and button below.
Node Offer(std::string name) {
    // Shared by the bubble, the pop effect and the icon to keep them centred on each other. They
    // are siblings because Pop switches the bubble off, with its glow and sheen, while the icon
    // must stay.
    constexpr float kBubbleY = 190;
    const Node root(std::move(name));
    const auto panel = root.Add<BoosterPanel>();
    const auto button = BuildButtonPurchase("Take", Tone::Green);
    CaptionPurchaseButton(button, "Boosters.Take");
    return root.Size(500, 700)
        .With<CanvasGroup>()
        .As(panel->canvasGroup)
        .Holds({
            Icon("Bubble", "fx/disc", 330)
                .At(0, kBubbleY)
                .As(panel->background)
                .Holds({
                    Icon("Glow", "fx/glow", 420).Alpha(0.7f),
                    Icon("Sheen", "fx/bubble", 356),
                }),
            Node(Effects::Template("booster_pop")).At(0, kBubbleY).Inactive().As(panel->popFX),
            Icon("Icon", {}, 220).At(0, kBubbleY).As(panel->icon),
            Label("Title", kHeading).Width(500).At(0, -30).Tint(kGold).As(panel->titleText),
            Label("Description", kSmall).Size(490, 150).At(0, -148).As(panel->descriptionText),
            Node(button).Size(360, 140).At(0, -304).As(panel->purchaseButton),
        });
}

}  // namespace

Ref<BoostersScreen> BuildBoostersScreen() {
    const Node root = Layer("BoostersScreen");
    const auto screen = root.Add<BoostersScreen>();
    root.Add<Canvas>(Canvas::Space::Overlay, kPopupOrder);
    // Show fills the panels by index, so the order of the offers here decides which one gets which
    // booster. The upper panel stands 815 above the lower two and each is 700 tall, which leaves
    // 115 between them: enough for two panels bobbing 50 towards each other.
    root.Inactive().Holds({
        Dimmer().As(screen->background),
        Column("Title", 0)
            .At(0, 940)
            .With<CanvasGroup>()
            .As(screen->titleCanvasGroup)
            .Holds({
                Ribbon("Ribbon", "Boosters.Title"),
                Caption("Hint", "Boosters.Hint").Width(kDialogWidth).Tint(kMuted),
            }),
        Offer("Booster1").At(-275, -430).As(screen->panels),
        Offer("Booster2").At(275, -430).As(screen->panels),
        // The third offer is the one that may be rare.
        Offer("Booster3").At(0, 385).As(screen->panels),
        TextButton("Continue", Tone::Blue, "Common.Continue")
            .At(Anchor::Bottom, 0, 130)
            .OnClick(screen, &BoostersScreen::ClickSkipButton)
            .As(screen->continueButton),
    });
    return screen;
}

}  // namespace zolvane
