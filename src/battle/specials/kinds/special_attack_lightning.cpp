/*
 * Drops lightning on a random spot, first as a growing mark and then as a bolt with area damage.
 * The effect and the damage run side by side, timed by the same fxDuration, so the hits land as
 * the bolt appears. The effect object cleans itself up, while the attack goes on to its repeated
 * hits.
 */
#include "battle/specials/kinds/special_attack_lightning.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

void LightningStrike::Play(float delay) {
    // Grows the mark from nothing to its own size in the time before the bolt.
    Tween::Scale(mark->object, Vec3(0), delay).From();
    After(delay, [this] {
        SoundManager::get->Play("item_zap");
        bolt->object->SetActive(true);
        burst->SetActive(true);
        Tween::Fade(bolt, 0, 0.3f).Eased(Ease::InCubic);
        Tween::PunchScale(bolt->object, {0.5f, 0, 0}, 0.3f, 20);
        Tween::Fade(mark, 0, 0.4f);
        // Leaves time for the longest fade, 0.4 seconds, to finish.
        object->DestroyAfter(1);
    });
}

void SpecialAttackLightning::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    processedDMG = Raised(baseDMG, 1);
    // Without the upgrade the base radius keeps its exact value.
    processedBlastRadius = Has(3) ? static_cast<float>(Raised(baseBlastRadius, 3)) : baseBlastRadius;
}

void SpecialAttackLightning::OnWaveStart() {
    Log::Info("Lightning wave start !");
    SpecialAttack::OnWaveStart();
}

void SpecialAttackLightning::OnWaveOver() {
    Log::Info("Lighting wave end !");
    SpecialAttack::OnWaveOver();
}

Sequence SpecialAttackLightning::ShootLighting() {
    const Vec3 spot = run::Battle()->GetRandomPosOnBattleField(IsPlayer());
    const Ref<LightningStrike> strike = Clone(lightingPrefab, EnemySpawn());
    strike->object->SetPosition(spot);
    // Scales the effect by the growth of the radius: 1 raised to 1.5 gives 1.5 times the size. The
    // base radius must not be 0.
    strike->object->SetLocalScale(processedBlastRadius / baseBlastRadius);
    strike->Play(fxDuration);
    co_await Seconds(fxDuration);

    const int damage = ComputeDamage(processedDMG);
    // An upgrade level of 2 gives three hits on the same spot, 0.05 seconds apart.
    const int strikes = 1 + run::Game()->upgradesManager->GetUpgradeLevel("AOERepeat");
    for (int struck = 0; struck < strikes; ++struck) {
        const float radius = heroSource->GetComputedFloat(StatType::AOESize, {}, processedBlastRadius);
        // Searched anew for each hit, so enemies that walk in between hits are struck too, while
        // the damage stays that of the first.
        for (const Ref<Enemy>& enemy : run::Battle()->GetEnemiesAroundPos(IsPlayer(), spot, radius)) {
            Strike(enemy, damage, true);
        }
        co_await Seconds(0.05f);
    }
}

}  // namespace zolvane
