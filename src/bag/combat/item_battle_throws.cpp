/*
 * Carries a use of an item through time: a projectile is cloned, set moving by tweens, announced
 * to the actions at launch and at impact, then destroyed. Immediate effects take the same steps in
 * one go, without a projectile. The sequences wait out the flight and then check again what is
 * left, since the projectile, the enemy or the battle may be gone by then. What belongs to one
 * flight stays in local variables, so flights can overlap.
 */
#include "bag/actions/item_action.h"
#include "bag/combat/item_battle.h"
#include "bag/combat/throwable.h"
#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/items_settings.h"
#include "foundation/effects/effects.h"

namespace zolvane {

namespace {

// Heights above the hero's feet.
constexpr float kHandHeight = 0.5f;
constexpr float kTossHeight = 0.3f;
/// Enemies walk on during the flight.
constexpr float kLead = 0.3f;
constexpr float kGrowSeconds = 0.15f;
constexpr float kShortestFlight = 0.15f;
/// The distance that a straight throw covers in its item's `duration`.
constexpr float kStraightDistance = 3;

float RandomArcHeight() {
    return Random::Range(1.0f, 1.5f);
}

/// The sequence that would destroy a projectile stops with its item; this is for that case.
void LimitLife(Ref<Throwable> projectile, float flightSeconds) {
    // The margin lets the sequence finish first: a flight of 0.5 seconds is cut off at 0.75.
    projectile->object->DestroyAfter(flightSeconds + 0.25f);
}

}  // namespace

Vec3 ItemBattle::AboveHero(float height) const {
    return parentItem->heroSource->object->Position() + Vec3(0, height, 0);
}

void ItemBattle::AnnounceThrow() const {
    run::PlaySound(soundOnThrow);
    if (!startFX.empty()) Effects::Play(startFX, AboveHero(kHandHeight));
}

void ItemBattle::StartActions(Ref<Throwable> projectile, Ref<Enemy> enemy) const {
    for (const auto& action : GetActions()) {
        action->throwable = projectile;
        action->OnAnimationStart(enemy);
    }
}

void ItemBattle::EndActions(Ref<Throwable> projectile, Ref<Enemy> enemy) const {
    for (const auto& action : GetActions()) {
        // Set again at impact, because another throw may have left in the meantime and put its own
        // projectile here.
        action->throwable = projectile;
        action->OnAnimationEnd(enemy);
    }
    // Comes after the actions, so that marks they put on the projectile, such as the boost of a
    // curse, are in place.
    if (projectile) projectile->OnHitEvent();
}

void ItemBattle::ActAtOnce() {
    if (!run::Battle()->isOn) return;
    AnnounceThrow();
    // Actions get neither projectile nor enemy here and must cope with both being empty.
    StartActions({}, {});
    EndActions({}, {});
    run::PlaySound(soundOnAnimationEnd);
}

Ref<Throwable> ItemBattle::Launch(Vec3 from) {
    // Placed under the scene's root and not under the item, so that it does not move or scale with
    // the item.
    const auto projectile = Clone(throwableTemplate, Scenes::Root());
    projectile->object->SetPosition(from);
    projectile->Init();
    if (useOwnSprite) projectile->SetSprite(parentItem->spriteRenderer->sprite);
    projectile->spriteRenderer->flipX = flipSprite;
    projectile->SetEndFX(endFX);
    AnnounceThrow();
    return projectile;
}

float ItemBattle::Fly(Ref<Object> projectile, Vec3 destination, float distance) const {
    projectile->SetLocalScale(0);
    Tween::Scale(projectile, 1, kGrowSeconds);

    // Checked first, so an ArcPerfect throw ignores `aimAtDestination`.
    if (animType == ItemAnimType::ArcPerfect) {
        projectile->SetLocalRotation({0, 0, rotationBounds.x});
        Tween::LocalRotate(projectile, {0, 0, rotationBounds.y}, duration, Turn::Full).Eased(Ease::Linear);
    } else if (aimAtDestination) {
        // Needs the position that `Launch` has set. A course of (1, 1) gives 45 degrees.
        const Vec3 course = destination - projectile->Position();
        projectile->SetLocalRotation({0, 0, std::atan2(course.y, course.x) / kDegreesToRadians});
    } else {
        const float spin = Random::Range(rotationBounds.x, rotationBounds.y);
        // One turn by `spin` takes a second and each loop continues from the last angle, so it
        // goes on until the projectile is destroyed. The minus makes positive values turn
        // clockwise.
        Tween::LocalRotate(projectile, {0, 0, -spin}, 1, Turn::Full)
            .Eased(Ease::Linear)
            .Loops(kEndless, LoopType::Incremental);
    }

    // Arcs take the full `duration` at any distance; only straight throws depend on it.
    if (animType != ItemAnimType::Straight) {
        Tween::Jump(projectile, destination, RandomArcHeight(), 1, duration);
        return duration;
    }
    // With a duration of 0.5, 6 units take 0.5 * 6 / 3 = 1 second, while 0.6 units would take 0.1
    // and are raised to 0.15.
    const float seconds = std::max(kShortestFlight, duration * distance / kStraightDistance);
    Tween::Move(projectile, destination, seconds).Eased(Ease::Linear);
    return seconds;
}

Sequence ItemBattle::ThrowAt(Ref<Enemy> enemy) {
    const bool misses = forcedToMissNextAttack;
    const auto hero = parentItem->heroSource;
    // Fixed at launch, 0.3 to the left of the enemy's hit point. The projectile does not follow
    // the enemy, and the hit counts wherever the enemy has gone.
    const Vec3 destination = enemy->refHolder->targetForHit->Position() - Vec3(kLead, 0, 0);
    const auto projectile = Launch(AboveHero(kHandHeight));
    hero->DoAttackAnimation();
    const float seconds =
        Fly(projectile->object, destination, BattleManager::Get2DDistance(enemy->object, hero->object));
    LimitLife(projectile, seconds);
    if (!misses) StartActions(projectile, enemy);

    co_await Seconds(seconds);
    if (!projectile) co_return;
    // An enemy that is dead or gone silences the impact, yet the actions are still told. Each
    // decides for itself: a freeze does nothing, while gold without a target pays out at the item.
    const bool alive = enemy && !enemy->dead;
    if (!misses) {
        if (alive) run::PlaySound(soundOnAnimationEnd);
        EndActions(projectile, enemy);
    } else if (alive) {
        run::Battle()->ShowFloatingText(destination, "Miss", FloatingTextType::Normal);
    }
    projectile->object->Destroy();
}

void ItemBattle::StartSelfAnimation() {
    if (run::Battle()->isOn) Run(SelfAnimation());
}

Sequence ItemBattle::SelfAnimation() {
    const bool misses = forcedToMissNextAttack;
    // Start and landing are the same point, so the jump goes straight up and comes back down.
    const Vec3 destination = AboveHero(kTossHeight);
    const auto projectile = Launch(destination);
    const auto turn = static_cast<float>(Random::Range(30, 45));
    Tween::Jump(projectile->object, destination, RandomArcHeight(), 1, duration)
        .Eased(run::Catalogue()->throwItemOnSelfEaseCurve);
    Tween::LocalRotate(projectile->object, {0, 0, -turn}, duration).Eased(Ease::Linear);
    LimitLife(projectile, duration);
    if (!misses) StartActions(projectile, {});

    co_await Seconds(duration);
    if (!projectile) co_return;
    // If the battle ended during the toss, neither the actions nor the miss text follow, and the
    // projectile is just removed.
    if (run::Battle()->isOn && misses) {
        run::Battle()->ShowFloatingText(destination, "Miss", FloatingTextType::Normal);
    } else if (run::Battle()->isOn) {
        EndActions(projectile, {});
        run::PlaySound(soundOnAnimationEnd);
    }
    projectile->object->Destroy();
}

}  // namespace zolvane
