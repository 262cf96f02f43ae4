#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BattleManager;
class EnemiesGlobalSettings;
class GameManager;
class Level;
class MenuBank;
class MenuIngame;

/// Short ways to what nearly every file of the battle reaches through the registry. Only in the game scene.
struct The {
    static Ref<GameManager> Game();
    static Ref<BattleManager> Battle();
    static Ref<Level> Field();
    static Ref<MenuIngame> Hud();
    static Ref<MenuBank> Bank();
    static const EnemiesGlobalSettings& EnemySettings();
};

bool IsPvp();
/// Loot is bought with run coins in story levels too.
bool UsesPaidItems();

/// Plays an effect from its start, also when it is playing.
void Replay(Ref<Object> effect);

}  // namespace zolvane
