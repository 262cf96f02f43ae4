/*
 * Counts hits that did no damage and, once there are enough, releases a sword strike on all
 * opponents. OnGetHitButTakeNoDamage keeps the count and calls StrikeForHonor, which starts the
 * falling sword, the screen shake and one Punch per target. All three share the same delay, so
 * picture, shake and damage coincide. Thrown enemies stop attacking until CompleteJump puts them
 * back into motion.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/field/level_manager.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "foundation/sorting_layers.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

namespace {

/// A great sword appears high above a point, and drives into the ground there after that many seconds.
void DropSword(Sprite picture, Vec3 ground, float seconds) {
    const Node sword = WorldSprite("FallingSword", picture.Name()).Sorted(layers::kEffects).Alpha(0);
    const Ref<Object> object = sword.Under(Scenes::Root()).object;
    const Ref<SpriteRenderer> blade = sword.Get<SpriteRenderer>();
    object->SetPosition(ground + Vec3(0, 1.3f, 0));
    // With a delay of one second, the sword fades in over 0.3 while rising until 0.8, then drops
    // in the last 0.2. The impact thus falls on the moment of damage. It lingers for 0.7 more
    // before it is destroyed.
    Tween::Timeline(object)
        .Append(Tween::Fade(blade, 1, seconds * 0.3f))
        .Join(Tween::MoveY(object, ground.y + 1.8f, seconds * 0.8f))
        .Append(Tween::MoveY(object, ground.y, seconds * 0.2f).Eased(Ease::InCubic))
        .AppendCallback([ground] { Effects::Play("passive_sword_impact", ground); })
        .AppendInterval(0.4f)
        .Append(Tween::Fade(blade, 0, 0.3f))
        .OnComplete([object] { object->Destroy(); });
}

}  // namespace

bool HeroPassiveManager::ShouldShowHonorStacks() const {
    return static_cast<bool>(InForce<CharacterPassiveFightForHonorData>());
}

void HeroPassiveManager::OnGetHitButTakeNoDamage() {
    const auto honor = InForce<CharacterPassiveFightForHonorData>();
    if (!honor) return;
    // With a maximum of 3, the third such hit strikes. The count is cleared before UpdateValue, so
    // the pips go dark at once. The comparison also covers a restored count above the maximum.
    if (++honorStacks >= honor->maxHonorValue) {
        StrikeForHonor();
        fightForHonorIndicator->OnActivate();
        honorStacks = 0;
    }
    fightForHonorIndicator->UpdateValue(honorStacks);
}

// Sets the count without striking, even at the maximum; the next harmless hit then triggers it.
void HeroPassiveManager::RestoreHonorStacks(int amount) {
    if (!ShouldShowHonorStacks()) return;
    honorStacks = amount;
    fightForHonorIndicator->UpdateValue(amount);
}

void HeroPassiveManager::StrikeForHonor() {
    const auto honor = InForce<CharacterPassiveFightForHonorData>();
    const int damage = ComputeDamage(honor->GetDamage(heroAscensionLevel));
    const float delay = honor->swordAnimDurationBeforeImpact;

    // One unit in front of the hero: to the right for the player, to the left for an opponent.
    DropSword(honor->fallingSword, heroSource->object->Position() + Vec3(IsPlayer() ? 1 : -1, 0, 0), delay);
    After(delay, [this] { OnSwordHit(); });
    // Iterates over a copy, because starting the punches may change the battle's own list.
    for (const auto& target : CopyOf(R::get->game->battleManager->TargetsOf(IsPlayer()))) {
        Run(Punch(target, damage, static_cast<float>(honor->kickbackValue), delay));
    }
}

void HeroPassiveManager::OnSwordHit() {
    Tween::ShakePosition(R::get->levelManager->object, {0.2f, 0.2f, 0}, 0.5f);
}

Sequence HeroPassiveManager::Punch(Ref<Enemy> target, int damage, float throwback, float delay) {
    constexpr float kFlightSeconds = 0.5f;
    // Registered at once, before the wait, while the real hit follows when the sword lands.
    target->HiddenHit(damage, false, false);
    co_await Seconds(delay);
    // Other attacks may have killed or removed the target during the delay.
    if (!target || target->dead) co_return;

    // The other hero is hurt like any enemy, but must keep their place for the rest of the match.
    const bool isThrown = !target.As<EnemyHero>();
    // The spin below needs the sprite, so a throwable enemy without one is left out before
    // anything is changed.
    if (isThrown && !target->refHolder->spriteRenderer) co_return;
    target->ResetMovement();
    // Stays set through the flight and is lifted by CompleteJump. A hero opponent isn't thrown, so
    // for them it is false.
    target->attacksPaused = isThrown;
    R::get->game->battleManager->HitEnemy(target, damage, FloatingTextType::Normal, false, false, false);
    // Checked again because the hit itself may have killed the target.
    if (!isThrown || !target || target->dead) co_return;

    // The orientation gives the direction. A kickback of 3 moves the enemy three units for an
    // orientation of 1, in an arc one unit high.
    const Vec3 landing = target->object->Position() + Vec3(throwback * target->orientationMultiply(), 0, 0);
    Tween::Jump(target->object, landing, throwback / 3, 1, kFlightSeconds).Eased(Ease::OutCirc).OnComplete([target] {
        CompleteJump(target);
    });
    // One full clockwise turn relative to the current angle, so the sprite ends as it began.
    Tween::LocalRotate(target->refHolder->spriteRenderer->object, {0, 0, -360}, kFlightSeconds, Turn::Full)
        .Relative()
        .Eased(Ease::OutCirc);
}

void HeroPassiveManager::CompleteJump(Ref<Enemy> target) {
    target->attacksPaused = false;
    // An enemy can die in mid-air, and must not start walking again.
    if (!target->dead) target->StartMoving();
}

}  // namespace zolvane
