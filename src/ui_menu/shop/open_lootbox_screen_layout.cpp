/*
 * Builds the lootbox screen for one type and wires its parts into the component. The closed and
 * the open stage are sibling layers that the screen switches between, while the wallet and the two
 * buttons lie outside both. The type chooses the root's name, the chest pictures and the first
 * counter of the wallet.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/shop/lootbox_button.h"
#include "ui_menu/shop/open_lootbox_screen.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kGroundY = -400;

// Both chests are built here, so the open one stands exactly where the closed one stood. The pivot
// near the bottom edge makes them tilt and scale about their base.
Node Chest(const std::string& picture) {
    return Icon("Chest", picture, 620).Pivot(0.5f, 0.06f).At(0, kGroundY);
}

// The rays and the tile share one group, so Open can fade, scale and raise them as one. The height
// set here is what Init records as the end of the rise.
Node Gear(Ref<MainMenuOpenLootboxScreen> screen) {
    const Node tile = Node(BuildGearVisualShiny(190)).As(screen->gearVisual);
    return Node("Prize")
        .Size(0)
        .At(0, 470)
        .With<CanvasGroup>()
        .As(screen->gearVisualCanvasGroup)
        .Holds({Rays(480, kGold.WithAlpha(0.8f)), tile});
}

}  // namespace

Ref<MainMenuOpenLootboxScreen> BuildOpenLootboxScreen(LootboxType type) {
    const Node root = Layer(EnumName(type) + "LootboxScreen");
    const auto screen = root.Add<MainMenuOpenLootboxScreen>();
    // Later rolls and prices go by this field, so a gold screen must not keep the silver default.
    screen->lootboxType = type;
    screen->baseAlphaBackground = 0.98f;
    root.Inactive().Holds({
        Dimmer().As(screen->overlay),
        Icon("Spotlight", "fx/glow", 1700).Tint(kViolet).At(0, kGroundY + 240).As(screen->spotlight),
        Layer("TapToOpen")
            .PointerTarget()
            .With<Button>()
            .OnClick(screen, &MainMenuOpenLootboxScreen::OnTap)
            .As(screen->lootboxCont)
            .Holds({
                Chest(LootboxPicture(type)).As(screen->closedLootbox),
                Caption("Hint", "Store.TapToOpen", kTitle).Width(kDialogWidth).At(0, -640).As(screen->tapText),
            }),
        Layer("Opened")
            .As(screen->lootboxOpenedCont)
            .Holds({
                Chest(LootboxPicture(type) + "@open").As(screen->openLootbox),
                Gear(screen),
                Label("Name", kTitle).Width(kDialogWidth).At(0, 800).As(screen->gearNameText),
            }),
        Row("Wallet")
            .CenterAt(Anchor::Top, 0, -kTopBarHeight / 2)
            .Holds({BuildSimpleCurrencyCounter(KeyOf(type)), BuildSimpleCurrencyCounter(CurrencyType::Hard)}),
        Node(BuildButtonPurchase("OneMore")).Height(220).At(0, -640).As(screen->oneMoreButton),
        TextButton("Back", Tone::Blue, "Common.Back")
            .At(0, -860)
            .As(screen->backButton)
            .OnClick(screen, &MainMenuOpenLootboxScreen::ClickBackButton),
    });
    // Still inactive, and Init has yet to record the resting heights.
    return screen;
}

}  // namespace zolvane
