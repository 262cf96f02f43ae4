/*
 * Builds the hint bubble and the manager that clones it, with one inactive hint as the prefab.
 */
#include "ui_ingame/tutorial/tuto_tooltip.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kWidestText = 640;

// The bubble fits its text, which is at most 640 wide, so with 40 of padding on either side it
// reaches 720. The paper and the arrow ignore the layout and add nothing to that size.
Ref<TutoTooltip> BuildTutoTooltip() {
    const Node root = Layer("TutoTooltip");
    const auto tooltip = root.Add<TutoTooltip>();
    root.Inactive().Holds({
        Rounded("Bubble", kInk)
            .Column(0, {40, 30, 40, 34})
            .FitWidth()
            .FitHeight()
            .As(tooltip->bubble)
            .Holds({
                Rounded("Paper", kPaper).Stretch(8).IgnoreLayout().Edit<Image>([](Image& paper) {
                    paper.sliceScale = 0.8f;
                }),
                // Its top lies over the bubble's outline, so that the two are one shape.
                Picture("Arrow", "kit/pointer").Pivot(0.5f, 0.72f).IgnoreLayout().As(tooltip->arrow),
                Paragraph("Text", {}, kWidestText, kProse).FitWidth(kWidestText).As(tooltip->text),
            }),
    });
    return tooltip;
}

}  // namespace

Ref<TutoTooltipManager> BuildTutoTooltipManager() {
    const Node root = OverlayCanvas("TutoTooltips", kDropdownOrder);
    const auto manager = root.Add<TutoTooltipManager>();
    // The canvas root is itself the parent that Show gives to clones, so they land beside the
    // prefab.
    root.As(manager->canvasRect).Holds({Node(BuildTutoTooltip()).As(manager->tooltipPrefab)});
    return manager;
}

}  // namespace zolvane
