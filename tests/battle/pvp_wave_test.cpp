/*
 * Plays rounds of a match between the player's hero and an opponent, checking their clock, damage
 * count, lives, growth and duel effects. The fixture opens the match, and StartFight begins a
 * round and waits until the allies list is filled, which the tests that touch fighters or lists
 * rely on. RoundEnds then watches the wave number, the sign that a round is over. Tests that
 * change the wave by hand call ReplaceOpponent afterwards, so that the heroes are rebuilt for it.
 */
#include "battle/battle_fixture.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_settings.h"
#include "playtest/player.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/pvp/time_up_screen.h"

namespace zolvane {

namespace {

class PvpWave : public BattleTest {
protected:
    void SetUp() override { OpenPvp(); }
    void TearDown() override {
        // The flag is static and outlives the test, so it is cleared here even when an assertion
        // ended the test early.
        Hero::heroDoesNotGetHit = false;
        BattleTest::TearDown();
    }

    static Ref<PvpManager> pvp() { return run()->pvpManager; }
    static Ref<Hero> opponent() { return battle()->opponent; }
    void StartFight() {
        pvp()->StartRound();
        ASSERT_TRUE(game->WaitFor([] { return !battle()->allies.empty(); }));
    }
    bool RoundEnds() {
        // The wave is noted before waiting, so this must be called before the round has moved on;
        // otherwise it waits 5 seconds for yet another round and returns false.
        const int round = pvp()->GetPvpWave();
        return game->WaitFor([round] { return pvp()->GetPvpWave() > round; }, 5);
    }
};

TEST_F(PvpWave, AFightThatBothSurviveRunsItsTimeAndGoesToWhoeverDidMoreDamage) {
    Hero::heroDoesNotGetHit = true;
    StartFight();
    // Each side's list holds the other hero and the first monster.
    EXPECT_EQ(Count(battle()->enemies), 2);
    EXPECT_EQ(Count(battle()->allies), 2);

    // Gives the battle's own clock at the moment a condition first holds. The conditions must be
    // asked for in the order they occur, since each wait goes on from where the last one stopped.
    const auto timeOf = [&](const std::function<bool()>& condition) {
        EXPECT_TRUE(game->WaitFor(condition, 40));
        return battle()->ElapsedTime();
    };
    EXPECT_NEAR(timeOf([] { return run::Hud()->pvpApocalypseView->IsActiveInScene(); }), 30.1f, 0.15f);
    EXPECT_NEAR(timeOf([] { return run::Hud()->timeUpScreen->object->IsActiveInScene(); }), 55.1f, 0.15f);
    EXPECT_NEAR(timeOf([] { return !battle()->isOn; }), 60.1f, 0.15f);

    game->Wait(1);
    EXPECT_TRUE(battle()->enemies.empty() && battle()->allies.empty());
    // Levels the damage of both sides; the round must still end and take the run from wave 0 to 1.
    pvp()->playerDamageDone = pvp()->opponentDamageDone;
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(run()->currentWave, 1);
}

TEST_F(PvpWave, AHitOnAProxyLandsOnItsHeroAndADeathEndsTheRound) {
    StartFight();
    const int lives = pvp()->healthLeft;
    const int dealt = pvp()->playerDamageDone;
    // The proxy reports the hit as hidden, while the 10 comes off the opponent hero's life and is
    // added to the player's damage.
    EXPECT_EQ(Hit(opponent()->enemyHeroScript, 10), (HitReturnInfo{HitReturnType::Hidden, 10, 0}));
    EXPECT_EQ(opponent()->currentLife.Value(), opponent()->maxLife - 10);
    EXPECT_EQ(pvp()->playerDamageDone, dealt + 10);

    hero()->ApplyDamage(hero()->maxLife, "test");
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(pvp()->healthLeft, lives - 1);
    EXPECT_TRUE(hero()->IsMaxLife());
}

TEST_F(PvpWave, BothHeroesGrowWithTheRounds) {
    const int firstLife = hero()->maxLife;
    const float firstFactor = pvp()->GetPlayerHealthMultiplicator();
    run()->currentWave = 4;
    battle()->ReplaceOpponent();
    ASSERT_GT(pvp()->GetPlayerHealthMultiplicator(), firstFactor);
    // Dividing by the first round's factor gives the life without growth, which the new factor
    // then scales. The tolerance of 1 allows for rounding to whole life.
    EXPECT_NEAR(hero()->maxLife, firstLife / firstFactor * pvp()->GetPlayerHealthMultiplicator(), 1);
    EXPECT_TRUE(hero()->IsMaxLife());
}

TEST_F(PvpWave, AResumedMatchHasItsRoundLivesAndTier) {
    run()->currentWave = 2;
    pvp()->healthLeft = 2;
    pvp()->tierUpgradeLevel = 1;
    battle()->ReplaceOpponent();
    StartFight();
    // The values are read again after the restart, so the lambda captures nothing and looks up the
    // run afresh on each call.
    const auto snapshot = [] {
        return std::tuple(run()->currentWave, pvp()->healthLeft, run()->GetCurrentTier(), hero()->maxLife, Life());
    };
    const auto left = snapshot();

    Restart();
    playtest::PlayUntil(*game, [] { return R::get && R::get->game && !battle()->allies.empty(); });
    EXPECT_TRUE(run::IsPvp());
    EXPECT_EQ(snapshot(), left);
}

TEST_F(PvpWave, ADuelSlowsTimeOnlyForThePlayersOwnTarget) {
    StartFight();
    // The last ally is a target of the opponent's side: its hat must show, but the clock keeps its
    // normal speed.
    const Ref<Enemy> theirs = battle()->allies.back();
    battle()->Run(battle()->ShowDuel(theirs));
    game->Frames(36);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(theirs->refHolder->hat->object->IsActiveSelf());

    battle()->Run(battle()->ShowDuel(battle()->enemies.back()));
    game->Frames(36);
    EXPECT_FLOAT_EQ(Time::scale, 0.1f);
    game->Frames(20);
    EXPECT_EQ(Time::scale, 1);
}

TEST_F(PvpWave, AfterADuelOnlyTheStripesLeaveInRealTime) {
    StartFight();
    const Ref<LevelManager> field = R::get->levelManager;
    const Vec3 rest = field->object->Position();
    const float stripeAtRest = field->duelStripes.at(0)->Position().x;
    field->ShowDuelStripes(0.5f);
    game->Wait(0.6f);
    const Vec3 raised = field->object->Position();
    ASSERT_GT(raised.y, rest.y);

    // With the game's clock stopped, whatever still moves runs on real time. The stripes take 0.3
    // seconds: at 0.2 the field has not stirred, and at 0.35 the stripes are gone and the clock
    // runs again, which lets the field sink back.
    Time::scale = 0;
    field->HideDuelStripes(0.3f);
    game->Wait(0.2f);
    EXPECT_EQ(field->object->Position(), raised) << "the field waits for the game's clock";
    EXPECT_FLOAT_EQ(field->object->LocalScale().x, 1.05f);
    game->Wait(0.15f);
    EXPECT_NEAR(field->duelStripes.at(0)->Position().x, -stripeAtRest, 1e-3f) << "the stripes have left";
    EXPECT_EQ(Time::scale, 1) << "restored as the first stripe arrives";
    game->Wait(0.6f);
    EXPECT_NEAR(field->object->Position().y, rest.y, 1e-4f);
    EXPECT_FLOAT_EQ(field->object->LocalScale().x, 1);
}

}  // namespace

}  // namespace zolvane
