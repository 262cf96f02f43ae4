/*
 * Builds the fusion screen's node tree, storing the parts that the screen updates in its fields
 * and binding the back and fuse buttons to its methods. The input slots are made ahead of the
 * tree, in a loop that follows kPiecesToFuse.
 */
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/gear/gear_fusion_screen.h"
#include "ui_menu/gear/main_menu_gear.h"

namespace zolvane {

using namespace kit;

Ref<MainMenuGearFusionScreen> BuildMainMenuGearFusionScreen() {
    // Also the top margin of the inventory panel, which begins where the anvil's band ends.
    constexpr float kAnvilHeight = 1180;
    // The list keeps clear of the buttons by this much. Its panel runs 60 past the bottom of the
    // screen, so its margin adds 60.
    constexpr float kFooterHeight = 230;
    const Node root = Backdrop("Fusion", kViolet, kNight).PointerTarget().Inactive();
    const auto screen = root.Add<MainMenuGearFusionScreen>();
    const Node inputs = Row("Inputs", kMargin).At(0, -250);
    for (int slot = 0; slot < MainMenuGearFusionScreen::kPiecesToFuse; ++slot) {
        // The field is a vector and gains one slot with each pass; its size is what the screen
        // compares a selection with.
        inputs.Holds({Node(BuildMainMenuGearSlot("Input", 230)).As(screen->fusionSlots)});
    }
    root.Holds({
        Node("Anvil")
            .Band(Anchor::Top, kAnvilHeight)
            .Holds({
                Rays(820).Alpha(0.35f).At(0, 170),
                Ribbon("Title", "Gear.Fusion").At(Anchor::Top, 0, -60),
                Node(BuildMainMenuGearSlot("Result", 300, "icons/anvil")).At(0, 170).As(screen->resultSlot),
                Icon("Arrow", "icons/arrow", 90).Rotate(90).At(0, -58),
                inputs,
                Caption("Hint", "Gear.FusionHint").Size(kDialogWidth, 150).At(0, -480),
            }),
        Panel("Inventory")
            .Stretch({-30, kAnvilHeight, -30, -60})
            .Holds({
                GearList(screen->grid, "Gear.NoneOwned").Stretch({30, 24, 30, kFooterHeight + 60}),
            }),
        IconButton("Back", Tone::Red, "icons/back", 150)
            .At(Anchor::BottomLeft, kGap, kMargin)
            .OnClick(screen, &MainMenuGearFusionScreen::Hide),
        TextButton("Fuse", Tone::Gold, "Gear.Fuse", "icons/anvil")
            .CenterAt(Anchor::Bottom, 0, kFooterHeight / 2)
            .As(screen->fuseButton)
            .OnClick(screen, &MainMenuGearFusionScreen::OnClickButtonFuse),
    });
    return screen;
}

}  // namespace zolvane
