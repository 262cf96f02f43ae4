/*
 * Builds the switch from overlapping on and off images and a knob, records the knob's two places,
 * and leaves it switched off.
 */
#include "ui_menu/widgets/toggle_button.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<ToggleButton> BuildToggleButton(std::string name) {
    constexpr float kTravel = 56;
    const Node root = Tappable(Node(std::move(name)).Size(230, kTouchSize));
    const auto toggle = root.Add<ToggleButton>();
    toggle->buttonPosNo = {-kTravel, 0};
    toggle->buttonPosYes = {kTravel, 0};
    root.Holds({
        Node("Switch")
            .Size(210, 92)
            .As(toggle->toggle)
            .Holds({
                Pill("Edge", kInk).Stretch(),
                Pill("On", kLeaf).Stretch(8).As(toggle->backgroundYes),
                Pill("Off", kPanel).Stretch(8).As(toggle->backgroundNo),
                Icon("Yes", "icons/check", 56).At(-46, 0).As(toggle->iconYes),
                Icon("No", "icons/close", 48).At(46, 0).Alpha(0.5f).As(toggle->iconNo),
                Icon("Knob", "fx/disc", 104)
                    .Tint(kInk)
                    .As(toggle->knob)
                    .Holds({Icon("Face", "fx/disc", 86).Tint(kPaper)}),
            }),
    });
    // Must come after the tree above, which fills in the references that SetInstant uses. It
    // leaves one background and one icon of each pair enabled, and puts the knob at -56.
    toggle->SetInstant(false);
    return toggle;
}

}  // namespace zolvane
