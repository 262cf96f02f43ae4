/*
 * Gives item uses a chance to throw a random projectile at an enemy on screen. One coroutine
 * waits, draws the chance and picks the target; it then starts a second one that makes the throw.
 * A success also calls OnUseItem again, so throws can chain until a draw fails or no enemy is
 * found.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/fighters/enemy.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

void HeroPassiveManager::OnUseItem() {
    if (InForce<CharacterPassiveHoloWeaponsData>()) Run(AnimOnUseItem());
}

Sequence HeroPassiveManager::AnimOnUseItem() {
    const auto holo = InForce<CharacterPassiveHoloWeaponsData>();
    co_await Seconds(0.3f);
    // The chance is in percent: 25 becomes 0.25, so a draw of 0.1 goes on and one of 0.4 ends the
    // chain.
    if (!(Random::Value() < holo->GetHoloWeaponChance(heroAscensionLevel) / 100)) co_return;
    const Ref<Enemy> target = R::get->game->battleManager->GetRandomEnemyOnScreen(IsPlayer());
    if (!target) co_return;

    Run(ThrowHoloWeapon(target));
    Effects::PlayUnder(holo->followUpFX, object);
    OnUseItem();
}

Sequence HeroPassiveManager::ThrowHoloWeapon(Ref<Enemy> target) {
    const auto holo = InForce<CharacterPassiveHoloWeaponsData>();
    co_await Seconds(0.1f);
    // The target was picked before this wait and may have died or gone since.
    if (!target || target->dead) co_return;
    Throw(target, {.projectile = holo->GetRandomHoloWeapon(),
                   .endEffect = holo->holoHitFX,
                   .baseDamage = holo->GetDamage(heroAscensionLevel),
                   .height = Random::Range(1.25f, 1.75f),
                   .seconds = 0.7f,
                   .spin = Random::Range(480.0f, 720.0f)});
}

}  // namespace zolvane
