#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Explodes as soon as its walk stops: in full on its spot, for half when it is near the hero, and not at all further
/// off.
class EnemyBomber : public EnemyBrawler {
public:
    Ref<FX> explosionFX;

    void Equip(const Entry& entry, const EnemyBuild& build);

    void StopMoving() override;
    void Die() override;
    void Explode(float damagePart);

private:
    bool exploded = false;
};

}  // namespace zolvane
