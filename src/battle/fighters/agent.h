#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Fighters stand under spawn points of this scale, so an offset local to one is six times its size in the world.
inline constexpr float kFighterScale = 1.0f / 6;

/// What each tick of damage over time deals: an even share, but never nothing.
inline int DOTTickDamage(int totalAmount, int ticsAmount) {
    return std::max(1, RoundToInt(static_cast<float>(totalAmount) / static_cast<float>(ticsAmount)));
}

/// Anything that fights on the battlefield: a hero, an enemy, a summon or a turret. It carries only what the wave
/// engine needs to draw them all in the right order.
class Agent : public Component {
public:
    Ref<SortingGroup> sortingGroup;

    virtual void Init() {}
    void SetLayerOrder(int order) { sortingGroup->sorting.order = order; }
};

}  // namespace zolvane
