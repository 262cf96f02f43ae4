/*
 * Checks the behaviour peculiar to single kinds of enemy, such as revival, minions, blasts,
 * blinking, burrowing and leaping, and how the data file that describes the kinds is read. The
 * battle tests share an arena without waves: Place gives an idle enemy to act upon, and Engage or
 * StartGame one that acts by itself. The data tests need no game and point the asset root at a
 * temporary folder instead.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/battle_fixture.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_skeleton.h"
#include "battle/fighters/kinds/enemy_tunneler.h"
#include "battle/run/boosters_manager.h"
#include "engine/platform/assets.h"
#include "foundation/content/content_builders.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "support/temp_folder.h"

namespace zolvane {

namespace {

class EnemyKinds : public BattleTest {
protected:
    void SetUp() override { OpenArena(); }
};

TEST_F(EnemyKinds, ASkeletonRisesTwiceAndDiesAtItsThirdFall) {
    hero()->GiveLotsOfLife();
    int achievements = 0;
    battle()->OnSkeleRevivedTwice.Add([&] { ++achievements; });
    const auto skeleton = Engage("Skeleton").As<EnemySkeleton>();
    // With 100 life these give a skull that starts at 25 and gains 20 a tick, hence 25, 45, 65 and
    // 85. The next tick would make 105, but life stops at 100 as the skeleton rises.
    skeleton->healRatioPerTick = 0.2f;
    skeleton->skullStartingHealthRatio = 0.25f;
    skeleton->maxRevive = 2;

    for (int fall = 0; fall < 2; ++fall) {
        Hit(skeleton, 100);
        // For a moment after the fall nothing can hit it, so a blow landing together with the
        // deadly one cannot finish the skull.
        EXPECT_EQ(Hit(skeleton, 1).type, HitReturnType::Miss);
        game->Wait(0.5f);
        for (const int life : {25, 45, 65, 85}) {
            EXPECT_EQ(skeleton->currentLife, life);
            // Slightly longer than the tick, so that each reading falls after the healing it
            // checks and not on its edge.
            game->Wait(1.02f);
        }
        ASSERT_TRUE(game->WaitFor([&] { return !skeleton->onGround; }, 1.2f));
        EXPECT_EQ(skeleton->currentLife, 100);
    }
    Hit(skeleton, 100);
    EXPECT_TRUE(skeleton->dead);
    EXPECT_EQ(achievements, 1);
}

TEST_F(EnemyKinds, ASkullCanBeFinishedOff) {
    const Ref<Enemy> skeleton = Place("Skeleton");
    Hit(skeleton, 100);
    game->Wait(0.5f);
    Hit(skeleton, 100);
    // The skull leaves the list of enemies at once, while its object goes only later, as the empty
    // reference shows.
    EXPECT_TRUE(battle()->enemies.empty());
    game->Wait(3);
    EXPECT_FALSE(skeleton);
}

TEST_F(EnemyKinds, ABossCallsThreeMinionsOnEveryThirdAttack) {
    hero()->GiveLotsOfLife();
    const auto boss = Engage("MiniBossSlimeShooter").As<EnemyBoss>();
    boss->minionsEveryXattack = 3;
    boss->attacksEveryXSeconds = 2;
    game->Wait(1.5f);
    // The boss calls on its first attack and then on each third one after it, so on attacks 1, 4
    // and 7. With two seconds between attacks, each count is seen three times.
    for (const int minions : {3, 3, 3, 6, 6, 6, 9}) {
        // The boss is in the list too, so it is taken off the count.
        EXPECT_EQ(Count(battle()->enemies) - 1, minions);
        game->Wait(2);
    }
}

TEST_F(EnemyKinds, ABossThatDiesPaysAndCallsOffItsMinionsButItsShotStillHoldsTheWave) {
    const int gems = R::get->economyManager->GetValue(CurrencyType::Hard);
    const auto boss = Engage("MiniBossSlimeShooter").As<EnemyBoss>();
    // Zero turns the calling of minions off, which leaves the boss with its shot alone.
    boss->minionsEveryXattack = 0;
    game->Wait(0.3f);
    boss->Die();
    // The second death must do nothing: the gems checked at the end are those of one kill.
    boss->Die();
    EXPECT_EQ(Count(battle()->currentlyOnScreenThrowables), 1);
    // The shot outlives its boss, still hurts the hero, and only then leaves the list.
    game->Wait(2);
    EXPECT_GT(LifeLost(), 0);
    EXPECT_TRUE(battle()->currentlyOnScreenThrowables.empty());
    EXPECT_TRUE(battle()->enemies.empty());
    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Hard),
              gems + R::get->economyManager->LootsEconomy()->hardPerBossKilled);
}

TEST_F(EnemyKinds, ABombersBlastDependsOnWhereItDies) {
    // From 2.5 away the blast does not reach the hero, from 1.7 it deals half, and at the hero's
    // side all of it.
    const Ref<Enemy> far = Place("Bomb", 2.5f);
    const int full = far->GetDamage();
    far->Die();
    EXPECT_EQ(LifeLost(), 0);

    Place("Bomb", 1.7f)->Die();
    // Dividing by 2.0 keeps the fraction, so that an odd damage is rounded and not cut off.
    const int half = RoundToInt(full / 2.0);
    EXPECT_EQ(LifeLost(), half);

    const Ref<Enemy> walker = Place("Bomb", 2.5f);
    walker->StartGame();
    // Nobody kills this one: it walks up from out of reach and sets itself off.
    ASSERT_TRUE(game->WaitFor([&] { return walker->dead; }));
    EXPECT_EQ(LifeLost(), half + full);
}

TEST_F(EnemyKinds, ABomberWhoseBlastCostsAnExtraLifeExplodesOnce) {
    R::get->boostersManager->RestoreActiveBoosters({BoosterType::ExtraLife});
    // With 1 life left the blast is deadly and uses up the extra life, which brings the hero back
    // to full. A second explosion would show as life lost.
    hero()->currentLife.Set(1);
    Engage("Bomb")->Die();
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_FALSE(R::get->boostersManager->HasActiveBooster(BoosterType::ExtraLife));
    EXPECT_TRUE(battle()->enemies.empty());
}

TEST_F(EnemyKinds, BlastsMissAFlierButAnyFreezeKillsIt) {
    int achievements = 0;
    battle()->On3SeagullFrozen.Add([&] { ++achievements; });
    // Four seagulls and a bee are frozen, yet the achievement comes once: the third seagull earns
    // it and the fourth does not earn it again.
    for (const char* id : {"Seagull", "Bee", "Seagull", "Seagull", "Seagull"}) {
        const Ref<Enemy> flier = Place(id);
        EXPECT_EQ(flier->Hit(10, false, false, true, false).type, HitReturnType::Miss);
        // A barrier swallows a freeze for other enemies, but two charges do not save a flier.
        flier->currentBarrier = 2;
        flier->Freeze(0.1f, {});
    }
    game->Wait(0.3f);
    EXPECT_TRUE(battle()->enemies.empty());
    EXPECT_EQ(achievements, 1);
}

TEST_F(EnemyKinds, AGhostDoesNotBlinkAwayFromAShotOnItsWay) {
    const Ref<Enemy> ghost = Place("Ghost");
    // As long as this announced hit has not landed, the ghost stays a target, even after 2.5 s.
    ghost->HiddenHit(10, false, false);
    game->Wait(2.5f);
    EXPECT_TRUE(ghost->targetable);
    // The announced damage has now arrived, so the ghost is free to vanish within two frames. It
    // is back after 1.6 s.
    Hit(ghost, 10);
    game->Frames(2);
    EXPECT_FALSE(ghost->targetable);
    game->Wait(1.6f);
    EXPECT_TRUE(ghost->targetable);
}

TEST_F(EnemyKinds, ABlastBringsATunnellerUpWhereItIs) {
    const Ref<Enemy> mole = Place("Mole", 3.2f);
    mole->StartGame();
    game->Frames(3);
    // Three frames after it sets off the mole is underground and cannot be aimed at.
    EXPECT_FALSE(battle()->GetClosestEnemyOnScreen(true));
    const float distance = DistanceOf(mole);
    // The fourth argument marks the hit as a blast, the same flag that fliers dodge. Here it
    // reaches a target that aiming cannot find.
    EXPECT_EQ(mole->Hit(10, false, false, true, false).damageAmount, 10);
    // Coming up takes about 0.6 s: at 0.55 s the mole has not moved along, and at 0.65 s it can be
    // chosen again.
    game->Wait(0.55f);
    EXPECT_FLOAT_EQ(DistanceOf(mole), distance);
    game->Wait(0.1f);
    EXPECT_EQ(battle()->GetClosestEnemyOnScreen(true), mole);
}

TEST_F(EnemyKinds, ANinjaLeapsAwayAfterItsBlowAndComesBack) {
    const Ref<Enemy> ninja = Engage("Monkey");
    game->Wait(1);
    // The leap carries it 3 units beyond its attack distance, so a second blow proves that it has
    // returned.
    EXPECT_NEAR(DistanceOf(ninja), ninja->attackDistance + 3, 0.15f);
    EXPECT_TRUE(game->WaitFor([&] { return LifeLost() == 2 * ninja->GetDamage(); }));
}

TEST_F(EnemyKinds, AFreezersHitFreezesAnItem) {
    Engage("Snowman");
    ASSERT_TRUE(game->WaitFor([] { return LifeLost() > 0; }));
    EXPECT_TRUE(run()->bagZone->bag->currentItems.at(0)->frozen);
}

// An entry of the enemies data is read for the kind that it names: a member of another kind is as wrong as a misspelt
// one, and so is a kind that does not exist.
TEST(EnemyEntries, AreReadForTheirOwnKindAlone) {
    // Each case holds a name, the members of the entry, and the error expected, where an empty
    // text means that the entry must load.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"own", R"("kind": "EnemyTunneler", "tunnelFX": "fx/mound", "playerDistanceComeOut": 2)", ""},
        {"inherited", R"("kind": "EnemyFreezer", "prefabThrowable": "fx/ice", "shootFrom": [0, 1])", ""},
        {"other", R"("kind": "EnemyBrawler", "tunnelFX": "fx/mound")", "[0].tunnelFX: unknown member"},
        {"unknown", R"("kind": "EnemyDragon")", "[0].kind: not a kind of enemy"},
    };
    // The asset root is shared by the whole process, so it is kept here and put back after the
    // loop. The checks are EXPECTs, which do not leave the test early.
    const std::string previous = engine::Assets::Root();
    for (const auto& [id, entry, problem] : cases) {
        const TempFolder assets;
        assets.Write("data/enemies.json", R"({"templates": [{"typeID": "Slime", )" + entry + "}]}");
        engine::Assets::SetRoot(assets.Path());
        if (problem.empty()) {
            EXPECT_NO_THROW(LoadEnemiesGlobalSettings()) << id;
        } else {
            EXPECT_THAT([] { LoadEnemiesGlobalSettings(); },
                        testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)))
                << id;
        }
    }
    engine::Assets::SetRoot(previous);
}

}  // namespace

}  // namespace zolvane
