/*
 * Declares an enemy whose blink loop starts in Init and is timed by two periods that Equip copies
 * from its data.
 */
#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Blinks out of sight, and cannot be aimed at meanwhile.
class EnemyInvisible : public EnemyBrawler {
public:
    // Both periods are in seconds, and the defaults match those of the fields below.
    struct Entry {
        float visiblePeriodTime = 2;
        float invisiblePeriodTime = 1.5f;

        JSON_FIELDS(visiblePeriodTime, invisiblePeriodTime);
    };

    float visiblePeriodTime = 2;
    float invisiblePeriodTime = 1.5f;

    void Equip(const Entry& entry, const EnemyBuild& build);
    using Enemy::Init;
    void Init(Ref<Hero> target) override;
    void SetVisible();
    void SetInvisible();

private:
    Sequence BlinkSequence();
};

}  // namespace zolvane
