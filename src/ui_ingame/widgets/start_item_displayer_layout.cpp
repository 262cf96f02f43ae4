/*
 * Builds a patch picture that serves as the background, holding an icon without a sprite at 76% of
 * its side: 106.4 for 140.
 */
#include "ui_ingame/widgets/start_item_displayer.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<StartItemDisplayer> BuildStartItemDisplayer(float side) {
    const Node root = Icon("StartItem", "bag_skins/patch", side);
    const auto displayer = root.Add<StartItemDisplayer>();
    root.As(displayer->background).Holds({Icon("Icon", {}, side * 0.76f).As(displayer->icon)});
    return displayer;
}

}  // namespace zolvane
