/*
 * Alternates between visible and half-transparent from Init until death, switching targetable
 * together with the alpha.
 */
#include "battle/fighters/kinds/enemy_invisible.h"

namespace zolvane {

void EnemyInvisible::Equip(const Entry& entry, const EnemyBuild& /*build*/) {
    visiblePeriodTime = entry.visiblePeriodTime;
    invisiblePeriodTime = entry.invisiblePeriodTime;
}

void EnemyInvisible::Init(Ref<Hero> target) {
    Enemy::Init(target);
    SetVisible();
    Run(BlinkSequence());
}

void EnemyInvisible::SetVisible() {
    targetable = true;
    refHolder->spriteRenderer->SetAlpha(1);
}

void EnemyInvisible::SetInvisible() {
    targetable = false;
    refHolder->spriteRenderer->SetAlpha(0.5f);
}

// With the default periods a round takes 2 + 1.5 = 3.5 seconds, plus any wait for hidden and
// current life to agree, that is, for pending hits to land.
Sequence EnemyInvisible::BlinkSequence() {
    while (!dead) {
        co_await Seconds(visiblePeriodTime);
        // It does not slip away from what has already been thrown at it.
        co_await Until([this] { return currentLife == hiddenLife; });
        SetInvisible();
        co_await Seconds(invisiblePeriodTime);
        SetVisible();
    }
}

}  // namespace zolvane
