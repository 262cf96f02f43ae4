/*
 * Fights waves on the battle fixture and checks how many enemies come, how strong and fast they
 * are, and that a wave ends whatever its data or the effects on its enemies. The first tests go
 * through CountSpawns, which starts a wave and kills what appears until the battle is off. Others
 * ask the spawn block and the power and difficulty helpers directly, without a fight. A second
 * fixture swaps the enemies text and reads the prefabs back.
 */
#include "battle/battle_fixture.h"
#include "battle/field/level.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/waves/spawn_block.h"
#include "battle/waves/wave_difficulty.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/level_data.h"
#include "foundation/content/world_data.h"

namespace zolvane {

namespace {

class Waves : public BattleTest {
protected:
    void SetUp() override {
        OpenArena();
        hero()->GiveLotsOfLife();
    }

    /// Fights one wave to its end, and gives how many enemies it had.
    int CountSpawns(const NewWaveData& wave) {
        SetWaves(wave);
        run()->currentWave = 0;
        battle()->StartBattle();
        int spawned = 0;
        EXPECT_TRUE(game->WaitFor([&] {
            spawned += Count(battle()->enemies);
            // The loop walks a copy because Die may change the list it came from. Every poll adds
            // up the whole list, so the sum is right only while a killed enemy is gone from it by
            // the next poll.
            for (const Ref<Enemy>& enemy : CopyOf(battle()->enemies)) enemy->Die();
            return !battle()->isOn;
        }));
        // No walk to the loot: the next wave follows at once.
        run()->StopAllSequences();
        return spawned;
    }
};

TEST_F(Waves, ABlockSpawnsUntilOneOfItsCapsIsReached) {
    Prefab("Slime")->powerLevel = 10;
    Prefab("Mushroom")->powerLevel = 0;
    BlockData boss = Block({"BossToad"}, 5);
    boss.isBoss = true;
    // At a powerLevel of 10 a maxPower of 25 gives 3 Slimes, since 20 is still short of it and 30
    // passes it.
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Slime"}, 0)}, .maxPower = 25}), 3);
    // A powerLevel of 0 must still use up the cap, or the block would never reach it.
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Mushroom"}, 0)}, .maxPower = 25}), 3);
    // The cap holds for a block, not for the wave: 2 Slimes stop at their count, then 4 more reach
    // 40, which makes 6.
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Slime"}, 2), Block({"Slime"}, 0)}, .maxPower = 40}), 6);
    EXPECT_EQ(CountSpawns({.blockDatas = {boss}}), 1);
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Slime", "Slime"}, 0, 0)}}), 300);
    EXPECT_EQ(battle()->totalWaveProgress, 600);
    EXPECT_EQ(battle()->currentWaveProgress, 600);
}

TEST_F(Waves, HugeCapsDoNotOverflowTheWaveBar) {
    const int huge = 1'000'000'000;
    // The two caps add up to 2,000,000,000, close to the largest int of 2,147,483,647, so the
    // total must stop at that limit instead of wrapping round to a negative number.
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Slime"}, 1), Block({"Slime"}, 1)}, .maxPower = huge}), 2);
    EXPECT_EQ(battle()->totalWaveProgress, std::numeric_limits<int>::max());
}

TEST_F(Waves, ABrokenPresetSpawnsWhatItCanAndTheWaveEnds) {
    // The unknown name costs no spawn: all 4 come as Slimes. With nothing usable in any block the
    // count is 0, and the wait in CountSpawns still has to see the battle go off.
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Nobody", "Slime"}, 4)}}), 4);
    EXPECT_EQ(CountSpawns({.blockDatas = {Block({"Nobody"}, 4), Block({}, 4)}}), 0);
}

TEST_F(Waves, HardWavesComeFasterAndLaterLoopsBringMore) {
    const BlockData block = Block({"Slime"}, 10, 2);
    EXPECT_FLOAT_EQ(SpawnBlock({.isHard = true}, block).minSpawnDelay, 1.4f);
    EXPECT_FLOAT_EQ(SpawnBlock({.isHard = false}, block).maxSpawnDelay, 2);
    run()->currentWave = 14;
    EXPECT_EQ(SpawnBlock({}, block).maxSpawnCount, 10);
    R::get->gameLoop = 1;
    EXPECT_EQ(SpawnBlock({}, block).maxSpawnCount, 40);
}

TEST_F(Waves, PowerRisesThroughALevelAndEveryThirdWaveIsHard) {
    // The values lie on a line from 20 to 180 in 14 steps, rounded to the nearest whole: wave 1 is
    // 20 + 160 / 14 = 31.4, so 31, and wave 13 is 168.6, so 169.
    for (const auto& [wave, power] : {std::pair{0, 20}, {1, 31}, {7, 100}, {13, 169}, {14, 180}}) {
        EXPECT_EQ(WavePowerLevelCalculator::Calculate(0, wave, 15), power);
    }
    EXPECT_EQ(WavePowerLevelCalculator::Calculate(4, 14, 15), 200);
    // A level of one wave has no steps to divide by, and stays at the start of the line.
    EXPECT_EQ(WavePowerLevelCalculator::Calculate(0, 0, 1), 20);

    LevelData level;
    level.waveThresholds = {{0, MakeShared<WaveData>()}};
    WaveDifficultyController difficulty;
    std::vector<int> hard;
    for (int wave = 0; wave < 15; ++wave) {
        difficulty.CheckIfNextIsHard(15, 0, wave, level);
        if (!difficulty.IsNextHard) continue;
        hard.push_back(wave);
        // A hard wave has the power of the wave after it: wave 2 gets the 54 of wave 3 in place of
        // its own 43.
        EXPECT_EQ(difficulty.GetDifficultyData(wave, 15, 0, level).PowerLevel,
                  WavePowerLevelCalculator::Calculate(0, wave + 1, 15));
    }
    // Waves count from 0, so these are the third, sixth, ninth and twelfth. The last, 14, is not
    // hard although its turn has come.
    EXPECT_EQ(hard, (std::vector{2, 5, 8, 11}));
}

TEST_F(Waves, EveryEnemyComesWithinReachAttacksAndCanBeKilled) {
    for (const Ref<Enemy>& prefab : GameAssets::Enemies()) {
        SCOPED_TRACE(prefab->typeID);
        SetWaves({.blockDatas = {Block({prefab->typeID}, 1)}});
        run()->currentWave = 0;
        battle()->StartBattle();
        const int life = Life();
        ASSERT_TRUE(game->WaitFor([] { return static_cast<bool>(battle()->GetClosestEnemyOnScreen(true)); }));
        ASSERT_TRUE(game->WaitFor([life] { return Life() < life; }));
        ASSERT_TRUE(game->WaitFor([] {
            if (const Ref<Enemy> target = battle()->GetClosestEnemyOnScreen(true)) Hit(target, 100);
            return !battle()->isOn;
        }));
        run()->StopAllSequences();
    }
}

// Leaps, kickbacks, freezes and collapses all interrupt one another's tweens.
TEST_F(Waves, NoMixOfEffectsLeavesAnEnemyStuck) {
    const std::vector<std::function<void(Enemy&)>> effects{
        [](Enemy& enemy) { enemy.Freeze(1, {}); },
        [](Enemy& enemy) { enemy.Kickback(1); },
        [](Enemy& enemy) { enemy.ResetMovement(); },
        [](Enemy& enemy) { enemy.Slow(); },
        [](Enemy& enemy) { enemy.AddDOTEffect(20, 4, 0.3f, DOTType::Poison); },
        [](Enemy& enemy) { enemy.Hit(15, false, false, true, false); },
    };
    NewWaveData wave;
    for (const Ref<Enemy>& prefab : GameAssets::Enemies()) wave.blockDatas.push_back(Block({prefab->typeID}, 1));
    SetWaves(wave);
    battle()->StartBattle();
    for (int applied = 0; applied < 500; ++applied) {
        game->Frames(2);
        // The hits among the effects can kill, so the list may be empty before the 500 rounds are
        // over.
        if (!battle()->enemies.empty()) Random::Pick(effects)(*Random::Pick(battle()->enemies));
    }
    EXPECT_TRUE(game->WaitFor(
        [] {
            if (const Ref<Enemy> target = battle()->GetClosestEnemyOnScreen(true)) Hit(target, 100);
            return !battle()->isOn;
        },
        60));
}

// What the tests above show on one battlefield then holds on all of them.
TEST_F(Waves, EveryBattlefieldHasTheSameSpawnPoints) {
    for (const Shared<WorldData>& world : R::get->GS->worldDatas) {
        for (const LevelTimeOfDay time : {LevelTimeOfDay::Morning, LevelTimeOfDay::Sunset, LevelTimeOfDay::Night}) {
            const Ref<Level> field = world->GetDecorPrefab(time);
            EXPECT_EQ(field->heroSpawn->Position(), run::Field()->heroSpawn->Position());
            EXPECT_EQ(field->enemiesSpawn->Position(), run::Field()->enemiesSpawn->Position());
        }
    }
}

class EnemiesText : public BattleTest {
protected:
    void SetUp() override { Start(); }

    static void Load(std::string text) {
        RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.enemiesConfigString = std::move(text);
        R::get->GS->LoadEnemiesFromJSON();
    }
};

TEST_F(EnemiesText, ARowDescribesItsEnemyInFullAndABadRowSparesTheRest) {
    const auto boss = Prefab("BossToad").As<EnemyBoss>();
    const int bossLife = boss->maxLife;
    const auto mole = Prefab("Mole")->enemyAnimation.As<EnemyTunnelerAnimation>();
    const float tunnelSpeed = mole->tunnelSpeed;
    // The second Slime row replaces the first as a whole, so the shield goes too, and its member
    // is matched whatever the case. A member that is left out, or a TunnelSpeed of 0, keeps the
    // value of the prefab.
    Load(R"([{"Id": "Nobody"},
             {"Id": "BossToad", "IsBoss": true, "MinionsEveryXAttacks": 9, "MinionsSummonedUnprocessedString": "Slime, Bee"},
             {"Id": "Slime", "HpBase": 1, "ShieldValue": 5}, {"Id": "Slime", "hpbase": 77},
             {"Id": "Mole", "HpBase": 3, "TunnelSpeed": 0}])");
    EXPECT_EQ(boss->minionsEveryXattack, 9);
    EXPECT_EQ(boss->maxLife, bossLife);
    EXPECT_EQ(Prefab("Slime")->maxLife, 77);
    EXPECT_FALSE(Prefab("Slime")->hasShield);
    EXPECT_EQ(Prefab("Mole")->maxLife, 3);
    EXPECT_EQ(mole->tunnelSpeed, tunnelSpeed);
}

TEST_F(EnemiesText, AnUnusableTextGivesWayToTheBuiltInOne) {
    const int builtIn = Prefab("Slime")->maxLife;
    for (const char* text : {"{", "null", R"([{"Id": "Slime"}, null])", R"([{"Id": "Slime"}, {"HpBase": 1}])"}) {
        // A mark that the built-in text does not hold, so that only a load of that text can bring
        // the old value back.
        Prefab("Slime")->maxLife = -1;
        Load(text);
        EXPECT_EQ(Prefab("Slime")->maxLife, builtIn) << text;
    }
}

}  // namespace

}  // namespace zolvane
