#include "ui_ingame/tutorial/tuto_tooltip.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kWidestText = 640;

Ref<TutoTooltip> BuildTutoTooltip() {
    const Node root = Layer("TutoTooltip");
    const auto tooltip = root.Add<TutoTooltip>();
    root.Inactive().Holds({
        Paper("Bubble").Column(0, {40, 28, 40, 38}).FitWidth().FitHeight().As(tooltip->bubble).Holds({
            // Its top lies over the bubble's outline, so that the two are one shape.
            Picture("Arrow", "kit/pointer").Pivot(0.5f, 0.78f).IgnoreLayout().As(tooltip->arrow),
            Paragraph("Text", {}, kWidestText, kProse).FitWidth(kWidestText).As(tooltip->text),
        }),
    });
    return tooltip;
}

}  // namespace

Ref<TutoTooltipManager> BuildTutoTooltipManager() {
    const Node root = OverlayCanvas("TutoTooltips", kDropdownOrder);
    const auto manager = root.Add<TutoTooltipManager>();
    root.As(manager->canvasRect).Holds({Node(BuildTutoTooltip()).As(manager->tooltipPrefab)});
    return manager;
}

}  // namespace zolvane
