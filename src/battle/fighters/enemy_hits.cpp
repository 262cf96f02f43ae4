/*
 * Decides what an enemy's damage and status effects do to it. A direct hit meets the barrier, then
 * the shield, then life, while a tick of damage over time meets only the barrier; both lower life
 * through ApplyRawDamage, which calls Die at zero. Beside the real life runs hiddenLife, which
 * HiddenHit lowers while damage is still on its way and which landing damage and healing bring
 * back into line. Poison, slow and the field's tint all write the one body colour, so the effect
 * that ends puts the field's tint back.
 */
#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/fx.h"
#include "foundation/services/localization.h"
#include "meta/passives/hero_passive_manager.h"
#include "ui_ingame/bars/boss_lifebar.h"
#include "ui_ingame/bars/enemy_ui.h"
#include "ui_ingame/hud/menu_ingame.h"

namespace zolvane {

namespace {

/// How long reserved damage may take to land.
constexpr float kPendingDeathTime = 1;
// In seconds. A freeze that comes out this short, or shorter, is shown as resisted.
constexpr float kShortestFreeze = 0.2f;
/// The share of its length that a freeze loses on an elite or a boss, for each earlier one.
constexpr float kFreezeResistance = 0.25f;
// The part of a kick's length that an elite still takes: 2 becomes 1.5.
constexpr float kEliteKickbackShare = 0.75f;
// Turns a kick's length into its flight time: a length of 1.5 takes 0.3 seconds.
constexpr float kKickbackSpeed = 5;
// Seconds from landing until inKickback is cleared.
constexpr float kKickbackRecovery = 0.5f;

const ItemsSettings& Items() {
    return *R::get->GS->itemsSettings;
}

Enemy::Sound HitSound(bool isCrit) {
    return isCrit ? Enemy::Sound::Crit : Enemy::Sound::Hit;
}

}  // namespace

// Hits.

void Enemy::HiddenHit(int dmg, bool piercingWeapon, bool) {
    // Nothing is reserved while a charge is left, as the barrier swallows a hit without loss of
    // life.
    if (currentBarrier > 0) return;
    // Unless the weapon pierces, the shield counts against the damage: with 50 left and a shield
    // of 20, a hit of 30 leaves 40. A hit of 10 would give 60, so the upper bound holds it at 50.
    hiddenLife = Clamp(hiddenLife - dmg + (piercingWeapon ? 0 : currentShield), 0, hiddenLife);
    if (hiddenLife > 0) return;
    hiddenDead = true;
    hiddenDeadCounter = kPendingDeathTime;
}

// Hit applies this before it looks at barrier or shield, so the shield is compared with the
// multiplied damage. Ticks do not pass through here.
int Enemy::WithDuelDamageReceived(int dmg) {
    const Ref<HeroPassiveManager> passive = heroTarget->passiveManager;
    if (!passive->IsDuelingEnemy(this)) return dmg;
    return RoundToInt(static_cast<float>(dmg) * passive->GetDuelEnemyDamageReceivedMultiplier(this));
}

HitReturnInfo Enemy::Hit(int dmg, bool isCrit, bool piercingWeapon, bool, bool fromPoison) {
    dmg = WithDuelDamageReceived(dmg);
    if (currentBarrier > 0) {
        HitBarrier();
        return {HitReturnType::BlockedByBarrier};
    }

    const bool meetsShield = !piercingWeapon && currentShield > 0;
    // Strictly greater: a shield of 20 takes a hit of 15 and keeps 5, but a hit of 20 shatters it
    // and the whole 20 goes on to life.
    if (meetsShield && currentShield > dmg) {
        PlaySound(HitSound(isCrit));
        currentShield -= dmg;
        ui->AnimOnValueChange(UIEffectType::Shield);
        ui->SetValue(UIEffectType::Shield, currentShield);
        return {HitReturnType::BlockedByShield};
    }
    if (meetsShield) ShatterShield();

    // Read before ApplyRawDamage lowers it, so that the result can tell the life really lost: a
    // hit of 30 on 12 life reports 12.
    const int lifeBefore = currentLife;
    DoHitFeedback(isCrit);
    if (ApplyRawDamage(dmg) && fromPoison) heroTarget->passiveManager->OnEnemyDeathFromPoison(this);
    return {isCrit ? HitReturnType::Crit : HitReturnType::Hit, std::min(dmg, lifeBefore), meetsShield ? 0 : dmg};
}

bool Enemy::ApplyRawDamage(int dmg) {
    // Damage to a dead enemy returns false, so it is not credited as another kill.
    if (dead) return false;
    currentLife = std::max(0, currentLife - dmg);
    ShowLife(false, false);
    // Damage that was reserved is already out of hiddenLife and is not taken twice. Damage that
    // never was, such as a tick, pulls it down here: with hiddenLife at 25, a fall to 10 life
    // makes it 10.
    hiddenLife = std::min(hiddenLife, currentLife);
    if (currentLife > 0) return false;
    Die();
    return true;
}

void Enemy::Heal(int amount, bool instant) {
    if (dead) return;
    // Both lives get the same value, which drops whatever was still reserved against the old one.
    currentLife = hiddenLife = std::min(maxLife, currentLife + amount);
    if (currentLife > 0) hiddenDead = false;
    ShowLife(instant, !instant);
}

void Enemy::ShowLife(bool instant, bool forceTweenRed) {
    if (type == EnemyType::Boss) {
        run::Hud()->bossLifeBar->UpdateEnemyLife(this, currentLife);
    } else {
        ui->UpdateLifebar(static_cast<float>(currentLife) / static_cast<float>(maxLife), instant, forceTweenRed);
    }
}

void Enemy::DoHitFeedback(bool isCrit) {
    PlaySound(HitSound(isCrit));
    // The old flash ends before its list is cleared, because its update callback writes to the
    // parts in that list.
    hitFlash.Complete();
    flashedParts.clear();
    bodyRenderer->flash = 1;
    hitFlash = Tween::Field(bodyRenderer, &Drawable::flash, 0, 0.2f).Eased(Ease::InCubic);
}

void Enemy::Flash(Ref<SpriteRenderer> part) {
    part->flash = 1;
    // Every part starts where the body does and fades alike, so each copies the body's value, to the end.
    if (flashedParts.empty()) {
        // Set by the first part only. The callback walks the list as it stands at each update, so
        // parts added later are carried along.
        hitFlash.OnUpdate([this] {
            for (const Ref<SpriteRenderer>& flashed : flashedParts) flashed->flash = bodyRenderer->flash;
        });
    }
    flashedParts.push_back(part);
}

void Enemy::TintBody(Color color) {
    Color& body = refHolder->spriteRenderer->color;
    body = color.WithAlpha(body.a);
}

// Callers check that a charge is left: from 0 the count would go to -1 and miss the test for the
// last charge.
void Enemy::HitBarrier() {
    const std::string tweenId = TweenId("BarrierFeedback", this);
    const Ref<Object> barrier = refHolder->barrierSpriteRenderer->object;
    // Ends a punch still running, so that the next one starts from the barrier's resting scale.
    Tweens(tweenId).Complete();
    if (--currentBarrier == 0) {
        barrier->SetActive(false);
        Release(refHolder->barrierShatterFX);
    } else {
        Tween::PunchScale(barrier, 0.3f, 0.3f).Eased(Ease::InBack).Id(tweenId);
    }
    ui->AnimOnValueChange(UIEffectType::Barrier);
    ui->SetValue(UIEffectType::Barrier, currentBarrier);
}

void Enemy::ShatterShield() {
    currentShield = 0;
    refHolder->shieldCont->SetActive(false);
    Release(refHolder->shieldShatterFX);
    ui->SetValue(UIEffectType::Shield, 0);
}

// Damage over time.

void Enemy::AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType) {
    Run(DOTSequence(totalAmount, ticsAmount, ticEveryXSeconds, dotType));
}

// Each effect runs its own loop, so several of one kind overlap and tick independently. Three
// ticks at 0.5 seconds land at 0.5, 1 and 1.5, and the effect ends with the last.
Sequence Enemy::DOTSequence(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType) {
    BeginDOT(totalAmount, ticsAmount, dotType);
    const int tick = DOTTickDamage(totalAmount, ticsAmount);
    for (int ticked = 0; ticked < ticsAmount; ++ticked) {
        co_await Seconds(ticEveryXSeconds);
        if (dead) co_return;
        TickDOT(tick, dotType);
    }
    // The last tick may itself have killed the enemy, so this is asked again after the loop.
    if (!dead) EndDOT(dotType);
}

void Enemy::BeginDOT(int totalAmount, int ticsAmount, DOTType dotType) {
    if (dotFXs.contains(dotType)) ShowEffect(dotFXs.at(dotType));
    // True only for the first effect of this kind on this enemy. The entry is made before the
    // count, so that this enemy is included in it.
    if (dotCharges.try_emplace(dotType, 0).second) {
        const Ref<BattleManager> battle = run::Battle();
        battle->enemiesCurrentlyPoisoned.Set(CountIf(
            battle->enemies, [](const Ref<Enemy>& enemy) { return enemy->dotCharges.contains(DOTType::Poison); }));
    }
    ++dotCharges[dotType];
    dotTicksRemaining[dotType] += ticsAmount;
    dotDamageRemaining[dotType] += totalAmount;
    if (dotType != DOTType::Poison) return;
    ui->SetValue(UIEffectType::Poison, 1);
    // A flash still running would go on writing its own colours over the filter set next.
    poisonFlash.Kill();
    TintBody(Items().poisonFilter);
}

// Goes past Hit, so a shield does not stop it. A tick that the barrier swallows still uses up one
// turn of the sequence.
void Enemy::TickDOT(int tick, DOTType dotType) {
    if (currentBarrier > 0) {
        HitBarrier();
        return;
    }
    DoHitFeedback(false);
    if (ApplyRawDamage(tick) && dotType == DOTType::Poison) heroTarget->passiveManager->OnEnemyDeathFromPoison(this);
    --dotTicksRemaining[dotType];
    dotDamageRemaining[dotType] -= tick;
    run::Battle()->ShowFloatingText(hitTarget->Position(), tick, FloatingTextType::Dot);
}

void Enemy::EndDOT(DOTType dotType) {
    // With two effects running, the first to end only brings the count from 2 to 1; the look is
    // cleared by the last.
    if (--dotCharges[dotType] > 0 || !dotFXs.contains(dotType)) return;
    // Swallowed ticks were never subtracted, so a remainder can be left to clear.
    dotTicksRemaining[dotType] = 0;
    dotDamageRemaining[dotType] = 0;
    poisonFlash.Kill();
    TintBody(run::Field()->Tint());
    dotFXs.at(dotType)->Hide();
    if (dotType == DOTType::Poison) ui->SetValue(UIEffectType::Poison, 0);
}

void Enemy::FlashPoison() {
    // A second flash would take the first one's colour for the one to go back to.
    poisonFlash.Complete();
    const Ref<SpriteRenderer> body = refHolder->spriteRenderer;
    // The first loop goes to the filter and the second comes back. The filter borrows the body's
    // alpha, so only the colour changes.
    poisonFlash = Tween::Tint(body, Items().poisonFilter.WithAlpha(body->color.a), 0.25f).Loops(2, LoopType::Yoyo);
}

// Freeze, slow and kickback.

void Enemy::Freeze(float duration, Ref<Item> source) {
    if (currentBarrier > 0) {
        HitBarrier();
        return;
    }
    const Ref<BattleManager> battle = run::Battle();
    if (type != EnemyType::Base) {
        const float resistance = heroTarget->GetComputedFloat(StatType::FreezeEliteBoss, source, kFreezeResistance);
        // At a resistance of 0.25, a freeze of 4 seconds after two earlier ones becomes 2, and
        // after four it becomes 0 and is resisted.
        duration -= resistance * duration * static_cast<float>(freezeCount);
        if (source) battle->ItemsBuffConsumeStackBonus(source->heroSource->isPlayer, StatType::FreezeEliteBoss);
    }
    // A new freeze replaces the timer only if it is longer than what the timer holds; the two are
    // never added.
    if (duration <= kShortestFreeze || duration <= freezeTimer) {
        battle->ShowFloatingText(object->Position() + Vec3(0, 0.15f, 0),
                                 Localization::GetTranslation("Gameplay.Resisted"), FloatingTextType::Normal);
        return;
    }

    freezeTimer = duration;
    // Only freezes that took hold are counted, and the equality keeps the fourth and later ones
    // from reporting again.
    if (++freezeCount == 3) battle->OnEnemyFrozen3Times();
    if (ContainsText(typeID, "Snake")) battle->OnSnakeFrozen();
    ui->SetValue(UIEffectType::Freeze, 1);
    ui->AnimOnApplyEffect(UIEffectType::Freeze);
    refHolder->freezeCont->SetActive(true);
    frozen = true;
    enemyAnimation->Freeze();
}

// Leaves freezeCount alone, so resistance keeps building from one freeze to the next.
void Enemy::UnFreeze() {
    refHolder->freezeCont->SetActive(false);
    frozen = false;
    enemyAnimation->Unfreeze();
    ui->SetValue(UIEffectType::Freeze, 0);
}

void Enemy::Slow() {
    enemyAnimation->MultiplySpeed(Items().slowMultiplier);
    if (refHolder->slowFX) ShowEffect(refHolder->slowFX);
    TintBody(Items().slowFilter);
    ui->SetValue(UIEffectType::Slow, 1);
    ui->AnimOnApplyEffect(UIEffectType::Slow);
}

void Enemy::Unslow() {
    enemyAnimation->RestoreSpeed();
    if (refHolder->slowFX) refHolder->slowFX->Hide();
    TintBody(run::Field()->Tint());
    ui->SetValue(UIEffectType::Slow, 0);
}

void Enemy::Kickback(float amount) {
    if (dead || type == EnemyType::Boss) return;
    // Ends the walk's tweens first, as they would pull the same object against the jump.
    ResetMovement();
    inKickback = true;
    const float height = Random::Range(0.1f, 0.2f);
    // Done before the jump is built, so it shortens both the distance and the flight time.
    if (type == EnemyType::Elite) amount *= kEliteKickbackShare;
    Tween::Jump(object, object->Position() + Vec3(amount * orientationMultiply(), 0, 0), height, 1,
                amount / kKickbackSpeed)
        .Eased(Ease::OutQuad)
        .Id(TweenId("Kickback", this))
        .OnComplete([this] { Run(EndKickback()); });
}

Sequence Enemy::EndKickback() {
    co_await Seconds(kKickbackRecovery);
    // Cleared even on a dead enemy; only the walk that may follow asks whether it lives.
    inKickback = false;
    if (!dead && BattleManager::Get2DDistance(object, run::Field()->heroSpawn) > attackDistance) StartMoving();
}

}  // namespace zolvane
