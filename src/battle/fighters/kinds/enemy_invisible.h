#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Blinks out of sight, and cannot be aimed at meanwhile.
class EnemyInvisible : public EnemyBrawler {
public:
    float visiblePeriodTime = 2;
    float invisiblePeriodTime = 1.5f;

    using Enemy::Init;
    void Init(Ref<Hero> target) override;
    void SetVisible();
    void SetInvisible();

private:
    Sequence BlinkSequence();
};

}  // namespace zolvane
