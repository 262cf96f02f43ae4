/*
 * Builds the portrait's frame with an effects layer behind a hero that has no picture until Setup.
 */
#include "ui_ingame/widgets/hero_portrait.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<HeroPortrait> BuildHeroPortrait(float side) {
    const Node root("HeroPortrait");
    const auto portrait = root.Add<HeroPortrait>();
    // The canvas group sits on the root, so a fade takes the effects along with the hero.
    root.Size(side)
        .With<CanvasGroup>()
        .As(portrait->canvasGroup)
        .Holds({
            Layer("Effects").As(portrait->FXParent),
            Figure("Hero", {}).CenterAt(Anchor::Bottom).As(portrait->currentSkeleton),
        });
    return portrait;
}

}  // namespace zolvane
