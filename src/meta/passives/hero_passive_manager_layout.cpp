#include "meta/passives/hero_passive_manager.h"

#include "foundation/sorting_layers.h"

namespace zolvane {

namespace {

/// As many as the knight's passive has stacks.
constexpr int kPips = 3;
constexpr float kPipSpacing = 0.25f;
/// The pips are drawn at this many pixels to a unit before their own scale.
constexpr float kPipPixelsPerUnit = 64;

}  // namespace

Ref<HeroPassiveManager> BuildHeroPassiveManager() {
    const Node root("Passive");
    const Node pips("Honor");
    const auto manager = root.Add<HeroPassiveManager>();
    const auto indicator = manager->fightForHonorIndicator = pips.Add<FightForHonorIndicator>();

    root.Holds({Node("HonorHolder").As(indicator->holder).Holds({pips.At(0, 1.85f)})});
    for (int index = 0; index < kPips; ++index) {
        const float x = (static_cast<float>(index) - (kPips - 1) / 2.0f) * kPipSpacing;
        pips.Holds({
            WorldSprite("Socket", "passives/honor_pip@empty").At(x, 0).Scale(0.8f).Sorted(layers::kEffects, 1),
            WorldSprite("Pip", "passives/honor_pip", kPipPixelsPerUnit)
                .At(x, 0)
                .Sorted(layers::kEffects, 2)
                .Inactive()
                .As(indicator->stacksIndicator),
        });
    }
    pips.Holds({WorldSprite("Flash", "fx/glow").Scale(1.3f, 0.7f).Sorted(layers::kEffects, 3).As(indicator->flash)});
    return manager;
}

}  // namespace zolvane
