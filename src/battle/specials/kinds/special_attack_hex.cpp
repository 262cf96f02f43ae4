/*
 * Lays a circle on the field that, at a fixed interval, damages and slows the enemies inside it. A
 * cast starts one coroutine, which shows the circle, ticks until the duration is over and then
 * frees whoever is still slowed. The set of slowed enemies is shared between ticks, so that those
 * who walk out are released.
 */
#include "battle/specials/kinds/special_attack_hex.h"

#include "battle/fighters/enemy.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void SpecialAttackHex::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    // Without the upgrade the base is used as it is, fractions included.
    processedDuration = Has(1) ? static_cast<float>(Raised(baseDuration, 1)) : baseDuration;
    processedDMG = Raised(baseDMG, 2);

    hexCollider->SetActive(false);
    hexCollider->SetParent(EnemySpawn());
    // Uses the base damage, not the raised one, so damage levels don't widen the circle.
    hexCollider->SetLocalScale(areaScale * EnemySpawn()->WorldScale().x * Raise(3) * static_cast<float>(baseDMG));
}

// The circle hangs under the enemy spawn, so it would outlive this object if not destroyed here.
void SpecialAttackHex::OnDestroy() {
    if (hexCollider) hexCollider->Destroy();
}

void SpecialAttackHex::DoSpecialAttack() {
    // One circle at a time: a new cast cuts the old one short. The set is kept, so the new ticks
    // still release enemies slowed before.
    running.Stop();
    running = Run(HexSequence(ComputeDamage(processedDMG)));
}

void SpecialAttackHex::OnWaveOver() {
    SpecialAttack::OnWaveOver();
    running.Stop();
    enemiesInSlow.clear();
    hexCollider->SetActive(false);
}

Sequence SpecialAttackHex::HexSequence(int damage) {
    hexCollider->SetLocalPosition({run::Battle()->GetPosOnBattlefieldForHexCircle(IsPlayer()).x, 0, 0});
    hexCollider->SetActive(true);
    // A fade-out left from a cut cast would otherwise hide the new circle.
    Tweens(hexSprite).Kill();
    hexSprite->SetAlpha(0);
    Tween::Fade(hexSprite, 1, kFadeTime);
    Tween::Fade(hexSprite, 0, kFadeTime).Delay(processedDuration - kFadeTime);
    SoundManager::get->Play("item_magic");

    // The first tick is immediate: 1.1 seconds at 0.2 give six ticks. The interval must be above
    // 0, or the loop never ends.
    for (float time = 0; time <= processedDuration; time += ticsEveryXSeconds) {
        Tick(damage);
        co_await Seconds(ticsEveryXSeconds);
    }
    for (const Ref<Enemy>& enemy : Enemies()) {
        if (enemiesInSlow.contains(enemy->InstanceId())) enemy->Unslow();
    }
    enemiesInSlow.clear();
    hexCollider->SetActive(false);
}

void SpecialAttackHex::Tick(int damage) {
    for (const Ref<Enemy>& enemy : Enemies()) {
        if (enemy->dead) continue;
        if (Covers(enemy->object->Position())) {
            enemiesInSlow.insert(enemy->InstanceId());
            enemy->Slow();
            Strike(enemy, damage, true);
        } else if (enemiesInSlow.erase(enemy->InstanceId()) > 0) {
            enemy->Unslow();
        }
    }
}

bool SpecialAttackHex::Covers(Vec3 point) const {
    const Rect bounds = hexSprite->WorldBounds();
    // Dividing by the full size makes the ellipse a circle of radius 0.5. In a 4 by 2 sprite, an
    // offset of (1, 0.5) gives 0.35 and is inside; (1.8, 0.5) gives 0.51 and is outside.
    return Length((Vec2(point) - bounds.Center()) / bounds.Size()) <= 0.5f;
}

}  // namespace zolvane
