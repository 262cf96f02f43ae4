/*
 * Turns the kit's gauge into a BetterFillBar that starts empty.
 */
#include "ui_ingame/widgets/better_fill_bar.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<BetterFillBar> BuildBetterFillBar(Tone tone, float width, float height) {
    const Node root = Gauge("Bar", tone, width, height);
    // Without the slider, only BetterFillBar sets the fill's width.
    root.Get<Slider>()->RemoveFromObject();
    const auto bar = root.Add<BetterFillBar>();
    root.Inner("Room/Fill").Pivot(0, 0.5f).As(bar->barFill);
    // Needs `barFill`, which the line above sets.
    bar->SetBarFill(0);
    return bar;
}

}  // namespace zolvane
