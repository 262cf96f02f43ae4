#pragma once

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "support/game_fixture.h"

namespace zolvane {

/// The real game, with short ways to what the meta game's tests keep looking at.
class MetaTest : public GameTest {
protected:
    static Ref<SaveManager> Save() { return SaveManager::get; }
    static Ref<GameManager> Game() { return R::get->game; }
    static Ref<BattleManager> Battle() { return Game()->battleManager; }
    static Ref<Hero> Player() { return Battle()->hero; }

    static int Owned(CurrencyType currency) { return R::get->economyManager->GetValue(currency); }
    static void SetOwned(CurrencyType currency, int amount) {
        R::get->economyManager->AddCurrency(currency, amount - Owned(currency), PlacementTransaction::Cheat, false);
    }

    /// An enemy that stands still in range of the hero, and that nothing in a test kills by accident.
    static Ref<Enemy> Dummy(float x, int life = 100000, const std::string& id = "Slime") {
        const Ref<Enemy> enemy = Battle()->SpawnEnemy(R::get->GS->GetEnemyPrefabFromID(id));
        enemy->object->SetPosition({x, Player()->object->Position().y, 0});
        enemy->maxLife = enemy->currentLife = enemy->hiddenLife = life;
        return enemy;
    }

    std::string TextOf(std::string_view target) const {
        const Ref<Object> found = game->Find(target);
        return found ? found->GetInChildren<Text>()->GetText() : "(not on screen)";
    }
};

}  // namespace zolvane
