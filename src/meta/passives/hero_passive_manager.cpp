/*
 * Sets up a hero's passive and supplies the parts that several passives share. Init fixes the
 * ascension level and data, then starts the coroutine or buff icon of the passives that act from
 * the start; the rest wait for their hooks. Throw carries a projectile from hero to enemy and
 * deals its damage on landing.
 */
#include "meta/passives/hero_passive_manager.h"

#include "bag/combat/throwable.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/stats/character_data.h"
#include "meta/passives/character_passive_data.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

void HeroPassiveManager::Init(Ref<Hero> source) {
    heroSource = source;
    // The player's level comes from the hero's own data, and any other hero's from the PvP
    // manager.
    heroAscensionLevel = source->isPlayer ? source->data->AscendLevel() : R::get->game->pvpManager->GetAscendLevel();
    // Must come before the indicator's Init, which asks ShouldShowHonorStacks and so reads this
    // data. At level 0 it stays empty, which makes every InForce check fail.
    if (heroAscensionLevel > 0) currentPassiveData = source->data->passive;
    fightForHonorIndicator->Init(source);

    if (InForce<CharacterPassiveDuelData>()) {
        Run(WaitForDuels());
    } else if (InForce<CharacterPassiveBootyData>()) {
        Run(ThrowCoinVolleys());
    } else if (InForce<CharacterPassiveSicklyData>()) {
        const ItemBuffIconInfo icon = GetDoctorSicklyBuffIconInfo();
        source->ui->SetupDoctorSicklyBuff(icon, icon.duration);
    }
}

void HeroPassiveManager::OnDestroy() {
    // It hangs beside the hero, and would outlive a bot that is replaced.
    if (fightForHonorIndicator) fightForHonorIndicator->holder->Destroy();
}

void HeroPassiveManager::OnNewWave() {
    fightForHonorIndicator->Hide(false);
    // Each PvP round allows a new revival. Outside PvP the flag is left alone, so one revival
    // lasts the whole run.
    if (PvpManager::IsInPvp()) revivedAlready = false;
}

bool HeroPassiveManager::IsPlayer() const {
    return heroSource->isPlayer;
}

int HeroPassiveManager::ComputeDamage(float baseDamage) const {
    return heroSource->GetComputedInt(StatType::Damage, {}, baseDamage);
}

void HeroPassiveManager::Throw(Ref<Enemy> target, const Lob& lob) {
    // Under the battle, so that it is not carried along by the hero.
    const Ref<BattleManager> battle = R::get->game->battleManager;
    const Ref<Throwable> projectile = Clone(lob.projectile, battle->object);
    const Ref<Object> body = projectile->object;
    projectile->Init();
    projectile->SetEndFX(lob.endEffect);
    heroSource->DoAttackAnimation();

    body->SetPosition(heroSource->object->Position() + Vec3(0, 0.5f, 0));
    body->SetLocalScale(0);
    Tween::Scale(body, 1, 0.15f);
    // The landing point is fixed at launch, slightly left of the target, and does not follow an
    // enemy that moves.
    Tween::Jump(body, target->refHolder->targetForHit->Position() - Vec3(0.3f, 0, 0), lob.height, 1, lob.seconds);
    if (lob.spin != 0) {
        // Each loop adds one second's rotation, so a spin of 720 makes two clockwise turns a
        // second until the projectile is destroyed.
        Tween::LocalRotate(body, {0, 0, -lob.spin}, 1, Turn::Full)
            .Eased(Ease::Linear)
            .Loops(kEndless, LoopType::Incremental);
    }

    // Computed once, so HiddenHit at launch and HitEnemy on landing get the same amount even if
    // stats change in flight.
    const int damage = ComputeDamage(lob.baseDamage);
    target->HiddenHit(damage, false, false);
    projectile->After(lob.seconds, [battle, projectile, target, damage] {
        // The target may be gone by now. The projectile still plays its end and is destroyed.
        if (target) battle->HitEnemy(target, damage, FloatingTextType::Normal, false, false, false);
        projectile->OnHitEvent();
        projectile->object->Destroy();
    });
}

}  // namespace zolvane
