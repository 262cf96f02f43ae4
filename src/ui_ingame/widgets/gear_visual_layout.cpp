/*
 * Lays out the gear card once for both kinds of visual. The shiny kind then gets a light sweep on
 * its card and another on its icon, which stay off until Shine starts them.
 */
#include "ui_ingame/widgets/gear_visual.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

void LayOut(Ref<GearVisual> visual, float side) {
    // The badge takes a third of the side but never less than 64: a side of 190 would give 62.7
    // and so gets 64, while 280 gives 92.4.
    const float badge = std::max(side * 0.33f, 64.0f);
    Node(visual).Size(side).Holds({
        Card("Background", Tone::Gray).Stretch().As(visual->bgImage),
        Icon("Glow", "fx/glow", side * 0.95f).Alpha(0.45f),
        Icon("Icon", {}, side * 0.72f).At(0, side * 0.02f).As(visual->gearIcon),
        Badge("Level", Tone::Gray, badge)
            .CenterAt(Anchor::BottomLeft, badge * 0.36f, badge * 0.36f)
            .Edit<Text>([&](Text& level) { level.fontSize = StyleFor(badge * 0.58f).size; })
            .As(visual->levelCartelBGImage)
            .As(visual->levelText),
    });
}

Ref<Shine> AddSweep(Ref<Image> image) {
    const auto sweep = image->object->Add<Shine>();
    // One pass per celebration; Shine enables the sweep again before playing it.
    sweep->loop = false;
    sweep->SetEnabled(false);
    return sweep;
}

}  // namespace

Ref<GearVisual> BuildGearVisual(float side) {
    const auto visual = Node("Gear").Add<GearVisual>();
    LayOut(visual, side);
    return visual;
}

Ref<GearVisualShiny> BuildGearVisualShiny(float side) {
    const auto visual = Node("Gear").Add<GearVisualShiny>();
    LayOut(visual, side);
    // Only after LayOut, which fills the two images that the sweeps are added to.
    visual->shine = AddSweep(visual->bgImage);
    visual->iconShine = AddSweep(visual->gearIcon);
    return visual;
}

}  // namespace zolvane
