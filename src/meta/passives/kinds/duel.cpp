/*
 * Runs one duel after another against the on-screen enemy with the highest maximum health.
 * WaitForDuels picks the target and Duel holds it in duelingEnemy until either side falls. The
 * damage queries read that field, giving a neutral 1 for everyone else.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

bool HeroPassiveManager::IsInDuel(Ref<Enemy>& enemy) const {
    enemy = duelingEnemy;
    return static_cast<bool>(enemy);
}

bool HeroPassiveManager::IsDuelingEnemy(Ref<Enemy> enemy) const {
    // The first test keeps an empty argument from matching when no duel is on.
    return duelingEnemy && enemy == duelingEnemy;
}

float HeroPassiveManager::GetDuelSelfDamageMultiplier(Ref<Enemy> enemy) const {
    // Also guards the next line: duelingEnemy is set only by Duel, so past this point the duel
    // data exists. An entry of 25 gives 1.25.
    if (!IsDuelingEnemy(enemy)) return 1;
    return 1 + InForce<CharacterPassiveDuelData>()->GetIncreasedSelfReceivedDamageReceived(heroAscensionLevel) / 100;
}

float HeroPassiveManager::GetDuelEnemyDamageReceivedMultiplier(Ref<Enemy> enemy) const {
    if (!IsDuelingEnemy(enemy)) return 1;
    return 1 + InForce<CharacterPassiveDuelData>()->GetIncreasedEnemyDamageReceived(heroAscensionLevel) / 100;
}

Sequence HeroPassiveManager::WaitForDuels() {
    const float delay = InForce<CharacterPassiveDuelData>()->Delay;
    while (true) {
        const Ref<BattleManager> battle = R::get->game->battleManager;
        if (battle->isOn) {
            if (const Ref<Enemy> target = battle->GetHighestMaxHPEnemyOnScreen(IsPlayer())) co_await Duel(target);
        }
        // Waits at least one frame even when the delay is over; without that, a battle with no
        // target would loop forever in one frame.
        do {
            co_await NextFrame();
        } while (timeSinceLastStartedDuel < delay);
    }
}

Sequence HeroPassiveManager::Duel(Ref<Enemy> target) {
    const Ref<BattleManager> battle = R::get->game->battleManager;
    duelingEnemy = target;
    // The delay runs from here, not from the end. With a delay of 4, a one-second duel is followed
    // by another at 4 seconds, and a six-second one at about 6.75.
    timeSinceLastStartedDuel = 0;
    Effects::PlayUnder(InForce<CharacterPassiveDuelData>()->eyeShineFX, object);
    battle->Run(battle->ShowDuel(target));

    while (target && !target->dead && !heroSource->dead) co_await NextFrame();
    duelingEnemy = nullptr;
    co_await Seconds(0.75f);
}

}  // namespace zolvane
