/*
 * Builds the reward screen's nodes and hands them to the fields of LootScreen, with Chest and
 * Rewards making the two larger parts. The root starts inactive until LootScreen::Show turns it
 * on. The chest's tap is bound here, but Init isn't called.
 */
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// This caps how many rewards are shown, since ShownRewardCount goes by the cartels built. Nine
// fill three rows of the three-column grid.
constexpr int kRewardPlaces = 9;
constexpr float kRewardSide = 250;
constexpr float kChestSide = 620;

// The two halves and the closed picture share one size, so the swap in OpenLid doesn't change the
// chest's scale. The tap area is larger: 620 * 1.5 = 930 on a side.
Node Chest(Ref<LootScreen> screen) {
    return Node("Chest")
        .Size(kChestSide)
        .At(0, 60)
        .As(screen->giftCont)
        .Holds({
            Icon("Body", "props/chest_gift@body", kChestSide).As(screen->giftBottom),
            Icon("Lid", "props/chest_gift@lid", kChestSide).As(screen->giftTop),
            Icon("Closed", "props/chest_gift", kChestSide).As(screen->gift),
            Node("Open")
                .Size(kChestSide * 1.5f)
                .PointerTarget()
                .With<Button>()
                .OnClick(screen, &LootScreen::OnClickGift)
                .As(screen->giftButton),
        });
}

Node Rewards(Ref<LootScreen> screen) {
    const Node grid = Node("Rewards").Size(kDialogContentWidth).Grid(3, Vec2(kRewardSide), Vec2(40));
    // Each pass adds one cartel to the vector, and the screen fills them with rewards in that
    // order.
    for (int i = 0; i < kRewardPlaces; ++i)
        grid.Holds({Node(BuildGenericCurrencyCartel(kRewardSide)).As(screen->rewardsCartels)});
    return grid;
}

}  // namespace

Ref<LootScreen> BuildLootScreen(const std::string& titleKey) {
    const Node root = Layer("LootScreen");
    const auto screen = root.Add<LootScreen>();
    root.Inactive().Holds({
        Dimmer().As(screen->background),
        Icon("Rays", "fx/rays", 1300).At(0, 40).Tint(kGold).As(screen->ray),
        Node("Title")
            .At(0, 720)
            .As(screen->titleCont)
            .Holds({
                Icon("Left", "icons/star", 120).At(-460, 0).Rotate(15).As(screen->leftTitle),
                Icon("Right", "icons/star", 120).At(460, 0).Rotate(-15).As(screen->rightTitle),
                Caption("Label", titleKey, kTitle).Width(780).Tint(kGold).As(screen->titleText),
            }),
        Chest(screen),
        Rewards(screen),
        TextButton("Continue", Tone::Gold, "Common.Continue").At(0, -760).As(screen->buttonContinue),
    });
    return screen;
}

}  // namespace zolvane
