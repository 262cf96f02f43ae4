/*
 * Throws volleys of coins at random enemies for as long as the coroutine lives. Gold is only read,
 * to size each volley, and Throw does the rest.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

Sequence HeroPassiveManager::ThrowCoinVolleys() {
    const auto booty = InForce<CharacterPassiveBootyData>();
    while (true) {
        const Ref<BattleManager> battle = R::get->game->battleManager;
        const int gold = R::get->economyManager->GetValue(CurrencyType::Ingame);
        // Outside battle the volley is empty, but the loop keeps waiting and checking.
        const int coins = battle->isOn ? booty->GetCoinsPerVolley(gold, heroAscensionLevel) : 0;
        for (int coin = 0; coin < coins; ++coin) {
            // Each coin picks its own target. With nobody on screen it is skipped, though its
            // short pause still passes.
            if (const Ref<Enemy> target = battle->GetRandomEnemyOnScreen(IsPlayer())) {
                Throw(target, {.projectile = booty->coinThrowable,
                               .endEffect = booty->coinHitFX,
                               .baseDamage = booty->GetCoinDamage(heroAscensionLevel),
                               .height = Random::Range(1.25f, 1.65f),
                               .seconds = 0.3f});
            }
            co_await Seconds(Random::Range(0.1f, 0.3f));
        }
        // Counted from the end of a volley, so larger volleys lie further apart.
        co_await Seconds(booty->Delay);
    }
}

}  // namespace zolvane
