/*
 * Drives one enemy from its spawn to its removal. Init scales its life and works out where it
 * should stand, StartGame sends it walking, and Update then runs its attack timer, its freeze and
 * its expected death. Flags such as moving, frozen and hiddenDead are shared by all of these, and
 * CanAttack combines them. Die starts a sequence that reports the kill at once but keeps the
 * object for a while, so that its effects and projectiles can finish.
 */
#include "battle/fighters/enemy.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/fighters/hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/fx.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/sound_manager.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/bars/enemy_ui.h"

namespace zolvane {

namespace {

constexpr float kSoftPowerLifeShare = 0.75f;
// In world units, either way from attackDistance.
constexpr float kStandingTolerance = 0.05f;
/// The last hit's flash is seen before the body goes.
constexpr float kDeathDelay = 0.09f;
/// Long enough for its projectiles to land.
constexpr float kLingerTime = 1.5f;

/// The story level that enemies are as strong as.
int StrengthLevel() {
    // The cast yields nothing for a level that is not the league's, and the global story level is
    // used instead. It reads the field's data, which Level::Init sets.
    const auto league = run::Field()->data.As<SocialModeLevelData>();
    return league ? league->GetDifficultyValue() : R::get->currentLevelGlobal;
}

int SecondsIntoWave() {
    return TruncateToInt(run::Battle()->ElapsedTime());
}

bool IsWeakenedByBooster() {
    return R::get->boostersManager->HasActiveBooster(BoosterType::SoftPower);
}

}  // namespace

// Enemies stand to the right of the player's hero and to the left of the opponent's.
float Enemy::orientationMultiply() const {
    return heroTarget->isPlayer ? 1 : -1;
}

float Enemy::DistanceToHero() const {
    return BattleManager::Get2DDistance(object, heroTarget->object);
}

void Enemy::PlaySound(Sound sound) const {
    // The suffixes are in the order of the Sound values, which index them. Each name is put
    // together at its first use and then kept, so enemySoundName has to be set before that and a
    // later change would not be heard.
    static constexpr std::array<std::string_view, 3> kSuffixes = {"_touche", "_critique", "_mort"};
    std::string& name = soundNames.at(static_cast<std::size_t>(sound));
    if (name.empty()) name = enemySoundName + std::string(kSuffixes.at(static_cast<std::size_t>(sound)));
    SoundManager::get->Play(name);
}

void Enemy::Release(Ref<FX> effect) {
    // Moved out to the scene root first, so that the effect outlives the enemy, and with its world
    // placement kept so that it doesn't jump.
    effect->object->SetParent(Scenes::Root(), Keep::World);
    ShowEffect(effect);
    effect->DestroyAfterParentDeath();
}

void Enemy::ShowEffect(Ref<FX> effect) {
    // The holder waits inactive until its effect is first shown, and is woken before the effect is made under it.
    effect->object->SetActive(true);
    effect->Show();
}

void Enemy::Init(Ref<Hero> target) {
    Agent::Init();
    heroTarget = target;
    bodyRenderer = refHolder->spriteRenderer;
    hitTarget = refHolder->targetForHit;
    ID = object->InstanceId();
    localY = object->LocalPosition().y;
    // Run Init once per enemy: InitLife reads maxLife as the base value and overwrites it with the
    // scaled one, so a second run would scale it again.
    InitLife();
    attacksEveryXSeconds = GetAttackEveryXSeconds();
    // Has to be known before GetDestination, which adds it to the hero's position.
    attackDistance = GetIdealStandingDistance();
    destination = GetDestination();

    ui->Init(this);
    // The opponent's monsters are mirrored, and their numbers must not be.
    if (!target->isPlayer) ui->object->SetLocalRotation({0, 180, 0});
    TintBody(run::Field()->Tint());
    enemyAnimation->Init(this);
    UnFreeze();
    InitProtections();
    for (const DOTFXRef& entry : refHolder->dotFXs) dotFXs[entry.type] = entry.fx;
    // Shown from the start, because a weakened enemy's bar is not full.
    if (IsWeakenedByBooster()) {
        ui->Show();
        ui->UpdateLifebar(static_cast<float>(currentLife) / static_cast<float>(maxLife), false, false);
    }
}

void Enemy::InitLife() {
    const int wave = run::Game()->currentWave;
    maxLife = run::IsPvp() ? run::EnemySettings().PVPComputeHP(maxLife, SaveManager::get->GetPvpRankIndex(), wave,
                                                               SecondsIntoWave())
                           : run::EnemySettings().ComputeHP(maxLife, StrengthLevel(), wave);
    // With the booster, an enemy with a maximum of 200 starts at 150. maxLife itself stays at 200,
    // so the bar shows the missing quarter.
    currentLife = IsWeakenedByBooster() ? RoundToInt(static_cast<float>(maxLife) * kSoftPowerLifeShare) : maxLife;
    hiddenLife = maxLife;
}

void Enemy::InitProtections() {
    // A protection counts only if its flag is set, and a negative maximum is taken as 0, which
    // also keeps its picture hidden.
    currentShield = hasShield ? std::max(maxShield, 0) : 0;
    refHolder->shieldCont->SetActive(currentShield > 0);
    ui->SetValue(UIEffectType::Shield, currentShield);

    currentBarrier = hasBarrier ? std::max(maxBarrier, 0) : 0;
    refHolder->barrierSpriteRenderer->object->SetActive(currentBarrier > 0);
    ui->SetValue(UIEffectType::Barrier, currentBarrier);
}

void Enemy::StartGame() {
    StartMoving();
    gameStarted = true;
}

void Enemy::Update() {
    // There is no target until Init has run.
    if (!heroTarget) return;
    if (CanAttack()) UpdateAttack();
    if (frozen) {
        freezeTimer -= Time::Delta();
        if (freezeTimer <= 0) UnFreeze();
    }
    // The enemy is expected to die from something already on its way, and doesn't attack
    // meanwhile. If it is still here when the countdown runs out, its expected life is set back to
    // its real life.
    if (hiddenDead) {
        if (hiddenDeadCounter > 0) {
            hiddenDeadCounter -= Time::Delta();
        } else {
            // What was to kill it has missed.
            hiddenDead = false;
            hiddenLife = currentLife;
        }
    }
}

// Attacking.

bool Enemy::CanAttack() const {
    // The attack timer counts down only while this holds, so freezing, walking or a kickback
    // pauses the cooldown rather than using it up.
    return gameStarted && !moving && !hiddenDead && !dead && !frozen && !attacksPaused && !inKickback &&
           !run::Game()->playerDead;
}

bool Enemy::IsCloseEnoughToAttack() const {
    // Works both ways: at an attackDistance of 2, standing at 1.9 is as wrong as at 2.1, and the
    // enemy walks to its place again.
    return std::abs(DistanceToHero() - attackDistance) <= kStandingTolerance;
}

void Enemy::UpdateAttack() {
    if (attackTimer <= 0) {
        if (IsCloseEnoughToAttack()) {
            Attack();
        } else {
            StartMoving();
        }
        // Refilled after a walk order too. An interval of 2 seconds with a multiplier of 1.5 makes
        // 3 seconds between attacks.
        attackTimer = attacksEveryXSeconds * enemyAnimation->moveSpeedMultiplier;
    }
    attackTimer -= Time::Delta();
}

int Enemy::GetDamage() const {
    const float duelFactor = heroTarget->passiveManager->GetDuelSelfDamageMultiplier(object->Get<Enemy>());
    // Rounded here and again after the growth, which can shift the result: 9 * 0.7 becomes 6, and
    // a growth of 2 then gives 12, where a single rounding would give 13.
    const int base = RoundToInt(static_cast<float>(damage) * duelFactor);
    const int wave = run::Game()->currentWave;
    if (run::IsPvp()) {
        return run::EnemySettings().PvpComputeDamage(base, SaveManager::get->GetPvpRankIndex(), wave,
                                                     SecondsIntoWave());
    }
    return run::EnemySettings().ComputeDamage(base, StrengthLevel(), wave);
}

void Enemy::DoAttackAnimation() {
    enemyAnimation->DoAttackAnimation();
}

void Enemy::MeleeAttack() {
    // The hit lands as the animation starts, not at its moment of impact.
    DoAttackAnimation();
    heroTarget->Hit(GetDamage(), this);
}

// Moving.

Vec3 Enemy::GetDestination() const {
    // Changes x alone, so the enemy stays in its own lane. For a hero at -1.57 and a distance of 2
    // it is 0.43 on the player's side and -3.57 if mirrored.
    Vec3 spot = object->Position();
    spot.x = heroTarget->object->Position().x + attackDistance * orientationMultiply();
    return spot;
}

void Enemy::StartMoving() {
    Log::Info("<color=green>Start moving</color>{}", object->name);
    moving = true;
    ContinueMovement();
}

void Enemy::ContinueMovement() {
    enemyAnimation->ContinueMovement(destination);
}

void Enemy::StopMoving() {
    enemyAnimation->StopMoving();
    moving = false;
}

void Enemy::ResetMovement() {
    if (frozen) UnFreeze();
    StopMoving();
    enemyAnimation->ResetMovement();
    // A leap that was cut short has just sent it walking again.
    if (moving) StopMoving();
}

void Enemy::OnPlayerDeath() {
    // Attacks need no handling, since CanAttack already checks playerDead.
    if (moving) StopMoving();
}

void Enemy::ShowDuelHat() {
    const Ref<SpriteRenderer> hat = refHolder->hat;
    if (!hat) return;
    const Ref<Object> worn = hat->object;
    // Finishes an earlier showing first. The From tweens below end at the scale and height found
    // now, so values taken halfway through a fall would become the hat's resting place.
    Tweens(worn).Complete();
    worn->SetActive(true);
    hat->SetAlpha(0);
    Tween::Fade(hat, 1, 0.3f).Unscaled();
    Tween::Scale(worn, worn->LocalScale() * 2.0f, 0.3f).From().Unscaled();
    Tween::LocalMoveY(worn, worn->LocalPosition().y + 4, 0.4f).From().Unscaled();
}

// Dying.

void Enemy::AutoKill() {
    // With the protections gone, a hit of maxLife reaches the life itself and covers all that Init
    // can have given.
    currentShield = 0;
    currentBarrier = 0;
    Hit(maxLife, false, false, false, false);
}

void Enemy::Die() {
    // Keeps a second fatal hit from counting the kill and rolling for its drop again once the
    // sequence has set dead.
    if (dead) return;
    PlaySound(Sound::Death);
    Run(DeathSequence());
}

Sequence Enemy::DeathSequence() {
    // Set before the battle and the quests are told, so that they already see a dead enemy. They
    // hear of it without waiting for the body to vanish.
    dead = true;
    currentLife = 0;
    run::Battle()->OnEnemyDeath(this);
    R::get->questsManager->OnEnemyKilled(this);
    RollKillDrop();
    StopMoving();
    co_await Seconds(kDeathDelay);

    SpreadPoison();
    Vanish();
    if (run::UsesPaidItems()) run::Battle()->lastEnemyKilledPosition = object->Position();
    co_await Seconds(kLingerTime);
    object->Destroy();
}

void Enemy::RollKillDrop() {
    if (run::IsPvp() || isBoss()) return;
    // The chance is in percent: at 5, about one kill in twenty drops a gem.
    if (Random::Range(0.0f, 100.0f) <= heroTarget->GetComputedFloat(StatType::DropGemOnKillChance, {}, 1)) {
        run::Battle()->GainSoftOnKill(1, this);
    }
}

void Enemy::SpreadPoison() {
    if (run::Game()->upgradesManager->GetUpgradeLevel("PoisonSpread") <= 0) return;
    const auto poison = dotCharges.find(DOTType::Poison);
    if (poison == dotCharges.end() || poison->second <= 0) return;

    // Each charge passes on an equal share. With 3 charges, 7 ticks and 31 damage left, that is 2
    // ticks and 10 damage, given out three times. Victims are drawn anew for each charge, so one
    // enemy may get several. The check above also rules out a division by zero.
    const int charges = poison->second;
    const auto share = [&](int total) { return RoundToInt(static_cast<float>(total) / static_cast<float>(charges)); };
    const int ticks = share(dotTicksRemaining.at(DOTType::Poison));
    // A single tick left among 3 charges rounds to 0, and nothing spreads.
    if (ticks <= 0) return;
    const int damageLeft = share(dotDamageRemaining.at(DOTType::Poison));
    const float interval = R::get->GS->itemsSettings->GetDOTTicsEveryXSeconds(DOTType::Poison);
    for (int spread = 0; spread < charges; ++spread) {
        if (const Ref<Enemy> victim = run::Battle()->GetRandomEnemyOnScreen(heroTarget->isPlayer)) {
            victim->AddDOTEffect(damageLeft, ticks, interval, DOTType::Poison);
        }
    }
}

void Enemy::Vanish() {
    ui->Hide();
    // The status effects hang under the visual, and go with it.
    refHolder->visual->SetActive(false);
    R::get->haptics->Haptic(HapticForce::Medium);
    // Comes after the visual is switched off: Release moves the effect to the scene root and wakes
    // it there, so it shows without the body.
    Release(refHolder->deathFX);
}

}  // namespace zolvane
