/*
 * Runs a hero's life, shield, hits, healing and death, for the player and for a PvP opponent
 * alike. An enemy's blow goes through Hit, which tries a dodge, then lets the shield absorb what
 * it can, and passes the rest to ApplyDamage; poison and curses go to ApplyDamage directly and so
 * bypass both. ApplyDamage calls Die at 0 life, and Die tries the revives before it ends the game.
 * Init or InitOpponent must come first, since they set the side that stats, skin and PvP damage
 * depend on.
 */
#include "battle/fighters/hero.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero_body.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/effects/effects.h"
#include "foundation/save/run_save.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/league/social_mode_manager.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

namespace {

constexpr int kMaxShield = 999;
constexpr int kDodgeStreak = 3;
constexpr int kUnhurtStreak = 30;
constexpr int kSpiderHitCount = 20;
constexpr Vec3 kChestHeight{0, 0.45f, 0};

float WithHealingBonuses(const Hero& hero, float amount) {
    return R::get->socialModeManager->GetHealingMultiplier() * amount * hero.passiveManager->GetHealingMultiplier();
}

// Healing counts towards quests only outside PvP.
void ReportHeal(int amount) {
    if (!run::IsPvp()) R::get->questsManager->OnPlayerHeal(amount);
}

const ShopUpgradeData& Upgrade(const std::string& id) {
    return *run::Game()->upgradesManager->dicoUpgrades.at(id);
}

void PlayUpgradeEffect(const std::string& id, Vec3 position) {
    // An effect's template bears its name.
    Effects::Play(Upgrade(id).fx.at(0)->name, position);
}

}  // namespace

void Hero::Init() {
    isPlayer = true;
    InitImpl();
}

void Hero::InitOpponent() {
    isPlayer = false;
    InitImpl();
    // Its spawn point is mirrored, and its numbers must not be.
    ui->object->SetLocalRotation({0, -180, 0});
}

// ComputeMaxLife and WearSkin choose their side by isPlayer, so both callers set it before coming
// here. Life is filled before the UI is initialised with this hero.
void Hero::InitImpl() {
    enemyHeroScript->Init();
    passiveManager->Init(this);
    maxLife = ComputeMaxLife();
    currentLife.Set(maxLife);
    ui->Init(this);
    ShowUI();
    WearSkin();
}

void Hero::WearSkin() {
    const Shared<CharacterSkinData> skin =
        isPlayer ? data->GetCurrentSkin() : run::Game()->pvpManager->GetCurrentSkin();
    body->Wear(Sprite(skin->GetRigName()), run::Field()->Tint());
    if (skin->gameplayFX) Clone(skin->gameplayFX, evolutionFXParent)->SetActive(true);
}

float Hero::GetComputedFloat(StatType stat, Ref<Item> sourceItem, float baseValue) const {
    return R::get->stats->GetComputedFloat(stat, isPlayer, sourceItem, baseValue);
}

int Hero::GetComputedInt(StatType stat, Ref<Item> sourceItem, float baseValue) const {
    return R::get->stats->GetComputedInt(stat, isPlayer, sourceItem, baseValue);
}

int Hero::ComputeMaxLife() const {
    const int life = GetComputedInt(StatType::MaxHealth, {}, static_cast<float>(data->baseMaxLife));
    if (!run::IsPvp()) return life;
    return RoundToInt(static_cast<float>(life) * run::Game()->pvpManager->GetPlayerHealthMultiplicator());
}

float Hero::GetLifePercent() const {
    return static_cast<float>(currentLife.Value()) / static_cast<float>(maxLife);
}

void Hero::RefreshMaxHealth() {
    // The share must be read before maxLife changes: 50 of 100 becomes 75 when the maximum rises
    // to 150.
    const float ratio = GetLifePercent();
    maxLife = ComputeMaxLife();
    currentLife.Set(RoundToInt(ratio * static_cast<float>(maxLife)));
    ui->UpdateLifebar(ratio, true);
}

HeroSave Hero::GetCurrentState() const {
    return {currentLife.Value(), passiveManager->honorStacks};
}

void Hero::SetCurrentState(const HeroSave& state) {
    // A saved life above the present maximum is cut down to it, so maxLife has to be computed
    // before a state is restored.
    currentLife.Set(std::min(state.life, maxLife));
    passiveManager->RestoreHonorStacks(state.knightPassiveStacks);
    ui->UpdateLifebar(GetLifePercent(), true);
    if (isPlayer && R::get->boostersManager->HasActiveBooster(BoosterType::ExtraLife)) ui->ShowBoosterRevive();
}

// Taking hits.

void Hero::Hit(int dmg, Ref<Enemy> source) {
    if (heroDoesNotGetHit) dmg = 0;
    const int lifeBefore = currentLife.Value();
    if (!TryDodge(source)) TakeBlow(dmg, source);
    // Comparing life before and after makes a dodge and a fully shielded blow both count as
    // unhurt.
    CountHit(currentLife.Value() != lifeBefore, source ? source->typeID : "");
}

bool Hero::TryDodge(Ref<Enemy> source) {
    // The stat is a chance in percent: at 20, a roll of 35 takes the blow and resets the streak,
    // while a roll of 12 dodges.
    if (Random::Range(0.0f, 100.0f) > GetComputedFloat(StatType::Dodge, {}, 1)) {
        dodgeInARowCount = 0;
        return false;
    }
    if (R::get->socialModeManager->isOn) ++R::get->socialModeManager->dodgesCount;
    // The equality reports a streak once, at its third dodge; a fourth or fifth in a row adds
    // nothing until a blow that is not dodged starts the count again.
    if (++dodgeInARowCount == kDodgeStreak) run::Battle()->OnDodge3TimeInARow();

    Tweens(TweenId("HeroDodge", this)).Kill();
    Tweens(TweenId("HeroDodgeKill", this)).Kill();
    SoundManager::get->Play("coups_esquive");
    Replay(dodgeFX);
    passiveManager->OnGetHitButTakeNoDamage();
    Tween::PunchPosition(visual, {-1, 0, 0}, 0.45f, 1, 1).Id(TweenId("HeroDodge", this)).OnComplete([this, source] {
        CheckAutoKill(source);
    });
    run::Battle()->ShowFloatingText(FloatingTextPosition(0.65f), "Miss", FloatingTextType::Normal);
    return true;
}

void Hero::CheckAutoKill(Ref<Enemy> source) {
    // This runs when the sidestep ends, 0.45 s after the dodge, so the source may be gone or dead
    // by now. Elites and bosses are spared.
    if (!source || source->dead || source->type != EnemyType::Base) return;
    if (run::Game()->upgradesManager->GetUpgradeLevel("DodgeKill") < 1) return;
    Tween::PunchPosition(visual, {1, 0, 0}, 0.3f, 1, 1).Id(TweenId("HeroDodgeKill", this));
    PlayUpgradeEffect("DodgeKill", source->refHolder->targetForHit->Position());
    source->AutoKill();
    ++run::Battle()->dodgeKills;
}

void Hero::TakeBlow(int dmg, Ref<Enemy> source) {
    // The full blow is credited before the shield takes its part, so PvP totals include absorbed
    // damage.
    if (source.As<EnemyHero>()) CreditPvpDamage(dmg);
    if (currentShield.Value() > 0) {
        dmg = AbsorbWithShield(dmg, source);
        if (dmg == 0) return;
    }
    SoundManager::get->Play("coups_recu");
    // Completing the running tweens brings the visual to their end state, so the new punch does
    // not start from a half-stretched scale.
    Tweens(visual).Complete();
    Tween::PunchScale(visual, 0.15f, 0.5f, 0, 0);
    body->Flinch();
    ApplyDamage(dmg, source ? source->typeID : "");
}

// A shield of 30 against a blow of 50 absorbs 30 and returns 20; a shield of 100 absorbs all 50
// and returns 0, which makes TakeBlow stop before the flinch and the loss of life.
int Hero::AbsorbWithShield(int dmg, Ref<Enemy> source) {
    const int absorbed = std::min(dmg, currentShield.Value());
    currentShield.Set(currentShield.Value() - absorbed);
    if (absorbed == dmg) {
        passiveManager->OnGetHitButTakeNoDamage();
        R::get->haptics->Haptic(HapticForce::Light);
    }
    SoundManager::get->Play("coup_recu_shield");
    Effects::Play("battle_shield_block", object->Position() + kChestHeight);
    if (source) MirrorDamage(absorbed, source);
    ui->RemoveShield(currentShield.Value());
    return dmg - absorbed;
}

void Hero::MirrorDamage(int absorbed, Ref<Enemy> source) {
    const int level = run::Game()->upgradesManager->GetUpgradeLevel("DefMirror");
    if (level < 1) return;
    PlayUpgradeEffect("DefMirror", object->Position() + Vec3(0.5f, 0.5f, 0));
    // The percentage grows with the level and applies to the absorbed part, not the whole blow.
    // With a parameter of 10 at level 2, an absorbed 30 sends back 6.
    const float percent = Upgrade("DefMirror").GetParam(0).value * static_cast<float>(level);
    const int reflected = RoundToInt(percent * static_cast<float>(absorbed) / 100);
    run::Battle()->ShowFloatingText(source->object->Position() + Vec3(0, 0.15f, 0), reflected,
                                    FloatingTextType::Normal);
    source->Hit(reflected, false, false, false, false);
}

// The unhurt streak is reported at its 30th hit and again at each further one until life changes.
// The spider count is never reset here and is reported once, at exactly 20, with dodged and
// shielded hits included.
void Hero::CountHit(bool lifeChanged, std::string_view sourceTypeID) {
    continuousHitNoDamage = lifeChanged ? 0 : continuousHitNoDamage + 1;
    if (continuousHitNoDamage >= kUnhurtStreak) run::Battle()->OnHit30TimeNoDamage();
    if (sourceTypeID.starts_with("Spider") && ++spiderHits == kSpiderHitCount) run::Battle()->OnSpiderHits();
}

// Damage is credited to the side that dealt it: a hurt player adds to the opponent's total, and
// the other way round.
void Hero::CreditPvpDamage(int dmg) const {
    if (isPlayer) {
        run::Game()->pvpManager->AddOpponentDamage(dmg);
    } else {
        run::Game()->pvpManager->AddPlayerDamage(dmg);
    }
}

bool Hero::ApplyDamage(int dmg, std::string_view source) {
    R::get->haptics->Haptic(HapticForce::Heavy);
    currentLife.Set(std::max(0, currentLife.Value() - dmg));
    ui->UpdateLifebar(GetLifePercent(), false);
    Log::Info("Applied {0} damage from {1} enemy", dmg, source);
    run::Battle()->ShowFloatingText(FloatingTextPosition(0.5f), dmg, FloatingTextType::Bad);
    if (currentLife.Value() <= 0) Die();
    // Life is read again after Die, so a revive that has already restored it gives false.
    return currentLife.Value() <= 0;
}

Vec3 Hero::FloatingTextPosition(float height) const {
    return object->Position() + Vec3(Random::Range(-0.1f, 0.1f), height, 0);
}

void Hero::CurseHit(float maxLifePart, Ref<Item>) {
    // A cursed item may still be in the air when its hero falls.
    if (dead) return;
    Replay(curseFX);
    // The cap leaves at least 1 life: with maxLife 100, a part of 0.3 and 20 life left, the damage
    // is 19 instead of 30. At 1 life it is 0.
    ApplyDamage(std::min(RoundToInt(static_cast<float>(maxLife) * maxLifePart), currentLife.Value() - 1), "some");
}

void Hero::AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType type) {
    // With hits turned off the sequence still runs on a total of 0, so the poison look still
    // appears.
    Run(DOTSequence(heroDoesNotGetHit ? 0 : totalAmount, ticsAmount, ticEveryXSeconds, type));
}

Sequence Hero::DOTSequence(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType type) {
    // Charges count overlapping effects of a type. With two poisons the count goes 1, 2, 1, 0, and
    // the look goes away only when the last one ends.
    const auto addCharge = [this, type](int change) {
        dotCharges[type] += change;
        const bool poisoned = dotCharges[DOTType::Poison] > 0;
        poisonFX->SetActive(poisoned);
        body->SetPoisoned(poisoned);
    };
    addCharge(1);
    const int tick = DOTTickDamage(totalAmount, ticsAmount);
    for (int ticked = 0; ticked < ticsAmount; ++ticked) {
        co_await Seconds(ticEveryXSeconds);
        // The hero may have died or the battle ended during the wait. It breaks instead of
        // returning, so the charge added above is still taken back.
        if (dead || run::Game()->playerDead || !run::Battle()->isOn) break;
        CreditPvpDamage(tick);
        ApplyDamage(tick, "some");
    }
    addCharge(-1);
}

// Healing and shielding.

void Hero::StealLife(int amount, Ref<Enemy> from) {
    const Ref<Object> trail = Effects::Play("battle_lifesteal", from->object->Position() + Vec3(0, 0.5f, 0));
    // The life arrives only when the trail lands, half a second later, so the hero is held by a
    // Ref and tested before use.
    Tween::Jump(trail, ui->GetLifeStealAnchorPos(), 0.5f, 1, 0.5f).OnComplete([hero = Ref(this), trail, amount] {
        trail->Destroy();
        if (hero) hero->ReceiveStolenLife(amount);
    });
    if (from->typeID == "Bat") OnStoleFromBat();
}

void Hero::ReceiveStolenLife(int amount) {
    const int heal = RoundToInt(WithHealingBonuses(*this, static_cast<float>(amount)));
    if (heal == 0 || IsMaxLife()) return;
    ReportHeal(heal);
    currentLife.Set(std::min(maxLife, currentLife.Value() + heal));
    DoHealAnimation();
    ui->HealLifeBar(GetLifePercent());
}

void Hero::Heal(float healPercent, bool) {
    // The percentage is of maxLife and is rounded up: 10 percent of 255, without bonuses, gives
    // 26.
    GainLife(CeilToInt(WithHealingBonuses(*this, healPercent) / 100 * static_cast<float>(maxLife)));
}

// Only missing life is filled: at 90 of 100, an amount of 25 gives 10. The event is sent before
// the test for full life, so its listeners also hear of a heal that gave 0.
void Hero::GainLife(int amount) {
    const int healed = std::min(amount, maxLife - currentLife.Value());
    OnHealAmount(healed);
    if (currentLife.Value() >= maxLife) return;
    currentLife.Set(currentLife.Value() + healed);
    DoHealAnimation();
    ui->HealLifeBar(GetLifePercent());
    ReportHeal(healed);
}

void Hero::Shield(int shieldAmount, Ref<Item> from) {
    const float exact = GetComputedFloat(StatType::Defense, from, static_cast<float>(shieldAmount));
    // Fractions are carried over instead of lost. Two gains of 2.6 give 2 with 0.6 kept, then 2 +
    // 1 with 0.2 kept: 5 points in all, where rounding each one down would give 4.
    shieldOverlow += exact - std::floor(exact);
    const int gained = FloorToInt(exact) + FloorToInt(shieldOverlow);
    shieldOverlow -= std::floor(shieldOverlow);

    currentShield.Set(std::min(kMaxShield, currentShield.Value() + gained));
    ui->AddShield(currentShield.Value());
    R::get->questsManager->OnPlayerShield(gained);
}

void Hero::ResetShield() {
    currentShield.Set(0);
    ui->HideShield();
}

// Dying.

void Hero::Die() {
    if (dead) return;
    if (R::get->boostersManager->HasActiveBooster(BoosterType::ExtraLife)) {
        // Spent first: the revive sets off every bomber nearby, which may be the end of this life too.
        R::get->boostersManager->ConsumeBooster(BoosterType::ExtraLife);
        ui->OnBoosterRevive();
        run::Battle()->OnPlayerRevive(this);
        return;
    }
    // The passive is tried only when no booster was active, so one death never spends both.
    if (passiveManager->TryRevive()) {
        run::Battle()->OnPlayerRevive(this);
        return;
    }
    // Set only once no revive applies. It also makes later calls return at the top, so the death
    // is announced once.
    dead = true;
    HideUI();
    body->SetLimp(true);
    Tween::LocalRotate(visual, run::IsPvp() ? Vec3(0, 0, 70) : Vec3(-90, 0, 0), 0.5f).Id(TweenId("HeroTopple", this));
    Effects::Play("battle_death", object->Position() + kChestHeight, 1.3f);
    run::Game()->PlayerDeath();
}

void Hero::Revive() {
    // This test has to precede GainLife, which refills the life it looks at.
    if (currentLife.Value() <= 0) Effects::Play("battle_revive", object->Position() + kChestHeight);
    dead = false;
    GainLife(maxLife);
    body->SetLimp(false);
    // A topple still in progress would fight the turn back upright.
    Tweens(TweenId("HeroTopple", this)).Kill();
    Tween::LocalRotate(visual, {}, 0.3f);
    ShowUI();
}

// Looks.

void Hero::DoAttackAnimation() {
    // Finishing the previous swing first keeps quick attacks from adding up to a lasting tilt.
    Tweens(TweenId("HeroAttack", this)).Complete();
    Tween::PunchRotation(visual, {0, 0, -20}, 0.25f, 0, 0).Id(TweenId("HeroAttack", this));
    body->Throw();
}

void Hero::DoHealAnimation() {
    Replay(passiveManager->ShouldHaveSpecialHealFX() ? healFXDoctor : healFX);
}

void Hero::SetOnWalk() {
    body->SetWalking(true);
}

void Hero::StopWalk() {
    body->SetWalking(false);
}

void Hero::ShowUI() {
    ui->Show();
}

void Hero::HideUI() {
    ui->Hide();
}

void Hero::TakeHitEditor() {
    ApplyDamage(20, "some");
}

void Hero::GiveLotsOfLife() {
    // Just below the int limit of 2,147,483,647. A later RefreshMaxHealth computes maxLife anew
    // and replaces it.
    maxLife = 2'000'000'000;
    currentLife.Set(maxLife);
}

}  // namespace zolvane
