#include "battle/fighters/kinds/enemy_bomber.h"

#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy_build.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "foundation/services/fx.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

void EnemyBomber::Equip(const Entry& /*entry*/, const EnemyBuild& build) {
    build.anchors.Holds({build.BodyEffect("ExplosionFX", "battle_explosion").As(explosionFX)});
}

void EnemyBomber::StopMoving() {
    Enemy::StopMoving();
    if (!dead && !heroTarget->dead) Die();
}

void EnemyBomber::Die() {
    // The blast may set off a revive, which kills every enemy, this one included.
    if (!dead && !std::exchange(exploded, true)) {
        // Wide enough for what a round trip through its spawn point's scale does to a position.
        constexpr float kOnTheSpot = 1e-4f;
        if (Distance(object->Position(), destination) < kOnTheSpot) {
            Explode(1);
        } else if (DistanceToHero() <= run::EnemySettings().bomber50percentDamageDistance) {
            Explode(0.5f);
        }
    }
    Enemy::Die();
}

void EnemyBomber::Explode(float damagePart) {
    SoundManager::get->Play("bomber_explosion");
    Release(explosionFX);
    heroTarget->Hit(RoundToInt(static_cast<float>(GetDamage()) * damagePart), {});
}

}  // namespace zolvane
