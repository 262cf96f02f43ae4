#pragma once

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "foundation/prelude.h"
#include "support/game_fixture.h"

namespace zolvane {

/// The real game, with ways to stage a fight.
class BattleTest : public GameTest {
protected:
    /// A story run of that level, past its start screen.
    void BeginRun(int level);
    /// The first level, seen from the battle view, in which no wave runs and no item acts.
    void OpenArena();
    /// A PvP match, up to its first loot phase.
    void OpenPvp();

    static Ref<Enemy> Prefab(const std::string& id);
    /// An enemy with that much life, which stands at that distance from the hero and does nothing until its StartGame.
    static Ref<Enemy> Place(const std::string& id, float distance = 1, int life = 100);
    /// The same, already on its own spot and fighting.
    static Ref<Enemy> Engage(const std::string& id, int life = 100);
    static HitReturnInfo Hit(Ref<Enemy> enemy, int damage) { return enemy->Hit(damage, false, false, false, false); }
    static float DistanceOf(Ref<Enemy> enemy);
    static int Life() { return hero()->currentLife.Value(); }
    static int LifeLost() { return hero()->maxLife - Life(); }
    static void Buy(const std::string& upgrade, int levels = 1);

    /// A block that draws from those enemies with equal weights, `every` seconds apart.
    static BlockData Block(const std::vector<std::string>& ids, int maxAmount, float every = 0.1f);
    /// Makes the level being played that many copies of one wave.
    static void SetWaves(const NewWaveData& wave, int count = 15);
    /// Kills every enemy as it comes, until the condition holds.
    bool SlayUntil(const std::function<bool()>& condition, float limitSeconds = 60);
    /// From a loot phase to the end of the wave.
    void WinWave();
    /// From the end of a wave to the next loot phase; says whether a shop came between.
    bool WalkToLoot();

    static Ref<GameManager> run() { return run::Game(); }
    static Ref<BattleManager> battle() { return run::Battle(); }
    static Ref<Hero> hero() { return battle()->hero; }
};

}  // namespace zolvane
