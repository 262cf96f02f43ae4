/*
 * Checks how a slime hops to its spot and starts to attack, how a freeze or a slow changes that,
 * and how life and damage follow from level and wave. The movement tests overwrite the gait's
 * numbers, so positions and times can be worked out by hand. The formula tests change the prefab
 * first and spawn afterwards.
 */
#include "battle/battle_fixture.h"
#include "battle/field/level.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/run/boosters_manager.h"
#include "foundation/config/remote_configs_loader.h"
#include "meta/league/social_mode_manager.h"

namespace zolvane {

namespace {

class EnemyMovement : public BattleTest {
protected:
    /// A slime that has just set off from 2 units beyond its spot.
    Ref<Enemy> SetOff(float timeMultiplier = 1) {
        OpenArena();
        const Ref<Enemy> enemy = Place("Slime");
        // Two units take three hops of 0.7, 0.7 and a shortened 0.6, each lasting 0.6 s with a
        // pause of 0.05 s.
        enemy->object->SetPosition(enemy->destination + Vec3(2, 0, 0));
        enemy->attacksEveryXSeconds = 2;
        EnemyAnimation& gait = *enemy->enemyAnimation;
        gait.jumpLength = 0.7f;
        gait.jumpTime = 0.6f;
        gait.delayBetweenJumps = 0.05f;
        gait.moveSpeedMultiplier = timeMultiplier;
        enemy->StartGame();
        return enemy;
    }

    // What is left of the way along x; 0 means that the enemy is on its spot.
    static float ToGo(Ref<Enemy> enemy) { return enemy->object->Position().x - enemy->destination.x; }

    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(game->WaitFor(condition));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(EnemyMovement, ItHopsOntoItsSpotThenAttacksAtOnceAndOnItsInterval) {
    const Ref<Enemy> enemy = SetOff();
    game->Wait(0.55f);
    for (const float left : {1.3f, 0.6f}) {
        EXPECT_NEAR(ToGo(enemy), left, 0.001f);
        // One hop and its pause, so the next reading comes at the same point of the following hop.
        game->Wait(0.65f);
    }
    EXPECT_NEAR(ToGo(enemy), 0, 0.001f);

    ASSERT_TRUE(game->WaitFor([&] { return !enemy->moving; }));
    // The first blow falls one frame after the arrival, not on it.
    EXPECT_EQ(LifeLost(), 0);
    game->Frames(1);
    EXPECT_EQ(LifeLost(), enemy->GetDamage());
    EXPECT_NEAR(SecondsUntil([&] { return LifeLost() == 2 * enemy->GetDamage(); }), 2, 0.04f);
}

TEST_F(EnemyMovement, AFreezeHoldsItInMidHop) {
    const Ref<Enemy> enemy = SetOff();
    game->Wait(0.2f);
    const float frozenAt = ToGo(enemy);
    enemy->Freeze(1, {});
    // Still inside the one-second freeze, so the position must be exactly the same.
    game->Wait(0.9f);
    EXPECT_EQ(ToGo(enemy), frozenAt);
    // The waits add up to 1.55 s. Less the second spent frozen, that is 0.55 s of hopping, where
    // an undisturbed slime has 1.3 to go: the hop resumes and does not start over.
    game->Wait(0.45f);
    EXPECT_NEAR(ToGo(enemy), 1.3f, 0.001f);
}

TEST_F(EnemyMovement, ASlowedHopAndItsPauseTakeLonger) {
    const Ref<Enemy> enemy = SetOff(2);
    // The multiplier stretches time, so 2 turns the hop of 0.6 s into 1.2 and the pause of 0.05 s
    // into 0.1. Three of them take 3.9 s.
    EXPECT_NEAR(SecondsUntil([&] { return !enemy->moving; }), 3 * (1.2f + 0.1f), 0.07f);
}

class EnemyFormulas : public BattleTest {
protected:
    static Ref<Enemy> Spawn(int level, int wave, int life = 20) {
        R::get->currentLevelGlobal = level;
        run()->currentWave = wave;
        // Written to the shared prefab before the spawn, so that the new enemy starts from these
        // base values.
        Prefab("Slime")->maxLife = life;
        Prefab("Slime")->damage = 5;
        return battle()->SpawnEnemy(Prefab("Slime"));
    }
};

TEST_F(EnemyFormulas, LifeAndDamageGrowWithTheLevelAndTheWave) {
    struct Case {
        bool league;
        bool newDifficulty;
        int level, wave, life, damage;
    };
    OpenArena();
    for (const Case& test : {Case{false, false, 5, 3, 96, 10}, Case{true, false, 15, 3, 192, 20},
                             Case{true, true, 15, 9, 336, 29}, Case{true, true, 15, 12, 490, 36}}) {
        // Both switches are set in each round, so no case inherits them from the one before.
        R::get->socialModeManager->isOn = test.league;
        RemoteConfigsLoader::SocialModeConfig.isNewDifficulty = test.newDifficulty;
        const Ref<Enemy> enemy = Spawn(test.level, test.wave);
        EXPECT_EQ(enemy->maxLife, test.life);
        EXPECT_EQ(enemy->GetDamage(), test.damage);
    }
}

TEST_F(EnemyFormulas, TheSoftPowerBoosterTakesAQuarterOfTheStartingLife) {
    // Has to come before the run starts. A modifier of 1 leaves the base life as it is, so the
    // booster's effect can be seen alone.
    SetRemoteConfig(R"({"DifficultyEnemiesGlobalSettings": {"enemiesHPModifierExtra": 1}})");
    OpenArena();
    R::get->boostersManager->RestoreActiveBoosters({BoosterType::SoftPower});
    const Ref<Enemy> enemy = Spawn(0, 0, 101);
    // Three quarters of 101 is 75.75, rounded to 76. Only the current life is cut; the maximum
    // stays whole.
    EXPECT_EQ(enemy->currentLife, 76);
    EXPECT_EQ(enemy->maxLife, 101);
}

}  // namespace

}  // namespace zolvane
