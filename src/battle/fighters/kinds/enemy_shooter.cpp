/*
 * Builds projectile templates and flies clones of them to the hero. An attack runs ShotSequence,
 * which animates the flight, waits for its duration and then calls the virtual HeroHit, where the
 * freezer adds its effect to the damage. The landing is timed, not detected by collision.
 */
#include "battle/fighters/kinds/enemy_shooter.h"

#include "bag/combat/throwable.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy_build.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"

namespace zolvane {

void EnemyThrower::Equip(const Entry& entry, const EnemyBuild& build) {
    // This is a template: it is kept here, and each shot clones it. Bosses pass 1.3 instead of 1.
    prefabThrowable = BuildThrowable(Sprite(entry.prefabThrowable), build.type == EnemyType::Boss ? 1.3f : 1);
    prefabThrowable->SetEndFX("battle_splat");
    EnemyBuild::Kept(prefabThrowable);
    rotationBounds = entry.rotationBounds;
    duration = entry.duration;
}

void EnemyShooter::Equip(const Entry& entry, const EnemyBuild& build) {
    EnemyThrower::Equip(entry, build);
    build.anchors.Holds({Node("ShootFrom").At(entry.shootFrom.x, entry.shootFrom.y).As(shootFrom)});
}

Sequence EnemyThrower::ShotSequence(Vec3 from) {
    const Ref<Throwable> projectile = Clone(prefabThrowable, Scenes::Root());
    // Listed for exactly as long as it flies: it is removed after the wait, before its object is
    // destroyed.
    run::Battle()->currentlyOnScreenThrowables.push_back(projectile);
    DoAttackAnimation();

    const Ref<Object> shot = projectile->object;
    shot->SetPosition(from);
    shot->SetLocalScale(0);
    shot->SetLocalRotation({0, 0, rotationBounds.x});
    Tween::Scale(shot, 1, 0.15f);
    Tween::LocalRotate(shot, {0, 0, rotationBounds.y}, duration, Turn::Full).Eased(Ease::Linear);
    // The aim point is read once, at the throw. A hero that moves during the flight is still hit,
    // since HeroHit checks no position.
    Tween::Jump(shot, heroTarget->object->Position() + Vec3(0, 0.3f, 0), Random::Range(1.0f, 1.5f), 1, duration);
    co_await Seconds(duration);

    Remove(run::Battle()->currentlyOnScreenThrowables, projectile);
    projectile->OnHitEvent();
    shot->Destroy();
    HeroHit();
}

void EnemyThrower::HeroHit() {
    heroTarget->Hit(GetDamage(), this);
}

void EnemyShooter::Attack() {
    Run(ShotSequence(shootFrom->Position()));
}

// Each call draws a new distance, so shooters with the same settings spread out instead of lining
// up.
float EnemyShooter::GetIdealStandingDistance() const {
    const EnemiesGlobalSettings& settings = run::EnemySettings();
    return settings.shootersAttackMinDistance * Random::Range(1.0f, settings.shootersAttackDistanceRandomFactorMax);
}

// The damage comes first, then the freeze, in the bag of whichever side the target fights for.
void EnemyFreezer::HeroHit() {
    EnemyShooter::HeroHit();
    const Ref<BagZone> bags = run::Game()->bagZone;
    (heroTarget->isPlayer ? bags->bag : bags->opponentBag)->FreezeRandomItem();
}

}  // namespace zolvane
