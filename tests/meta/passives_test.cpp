/*
 * Checks each hero's passive in a real battle that has no wave, so that damage on standing dummies
 * comes from the passive alone. Fight prepares the hero and the ascension level, and a test then
 * places enemies, triggers the passive by a hook or by waiting, and compares the life lost with
 * the damage expected. Expected values are read from the hero's passive data, which several tests
 * overwrite first to get round numbers or certain rolls. Waits are in game seconds and are tuned
 * to the passives' timing, so a change of delay in a passive can call for a change here.
 */
#include "bag/combat/throwable.h"
#include "foundation/content/content_builders.h"
#include "foundation/save/run_save.h"
#include "foundation/stats/stats_settings.h"
#include "meta/meta_fixture.h"
#include "meta/passives/character_passive_data.h"
#include "meta/passives/hero_passive_manager.h"

namespace zolvane {
namespace {

class Passives : public MetaTest {
protected:
    /// A run whose battle is on, with no wave and no item acting.
    void Fight(const std::string& heroID, int ascension) {
        // Hero and ascension level go into the save before StartRun, because the run builds its
        // hero from them. The battle is then switched on by hand rather than by a wave.
        Start();
        Save()->UnlockCharacter(heroID);
        Save()->SelectCharacter(heroID);
        Save()->SetCharacterAscendLevel(heroID, ascension);
        StartRun();
        Game()->MoveViewUp();
        game->Wait(1);
        Battle()->isOn = true;
    }

    static Ref<HeroPassiveManager> Passive() { return Player()->passiveManager; }
    // Gives the data the hero in play uses, not a copy, so a value written through it changes how
    // the passive acts from then on.
    template <class Kind>
    static Shared<Kind> Data() {
        return Player()->data->passive.As<Kind>();
    }
    static int Lost(Ref<Enemy> enemy) { return enemy->maxLife - enemy->currentLife; }
    // Passes a base damage through the hero's own damage stat, so expected hits include whatever
    // bonuses the hero has.
    static int Raised(float damage) { return Player()->GetComputedInt(StatType::Damage, {}, damage); }
};

TEST_F(Passives, DescriptionsShowTheLevelsValuesAndHighlightThemOnceAscended) {
    Start();
    const auto lucky = LoadHeroPassive("LuckyBoy").As<CharacterPassiveLuckyBoyData>();
    lucky->reviveChances = {10, 12.5f, 30};
    // Level 0 previews the values of level 1 without colour. From level 1 on, level n reads entry
    // n - 1, so level 2 shows 12.5, and levels past the end, such as 7, keep the last entry.
    EXPECT_THAT(lucky->GetDescription(0), testing::HasSubstr(" 10% "));
    EXPECT_THAT(lucky->GetDescription(2), testing::HasSubstr("<color=#FFDD00>12.5%</color>"));
    EXPECT_EQ(lucky->GetReviveChance(1), 10);
    EXPECT_EQ(lucky->GetReviveChance(7), 30);

    for (const HeroPassiveType type : EnumValues<HeroPassiveType>()) {
        const auto passive = LoadHeroPassive(EnumName(type));
        EXPECT_EQ(passive->GetPassiveType(), type);
        // A bracket left in the text would be a placeholder that was not filled in. Levels 3 and 4
        // must also read differently, or the last ascension would seem to bring nothing.
        EXPECT_EQ(passive->GetDescription(4).find_first_of("{}[]"), std::string::npos) << EnumName(type);
        EXPECT_NE(passive->GetDescription(4), passive->GetDescription(3)) << EnumName(type);
    }
}

TEST_F(Passives, BootyThrowsMoreCoinsWithMoreGoldAndSpendsNone) {
    Fight("Chara2", 1);
    const auto booty = Data<CharacterPassiveBootyData>();
    // The thresholds differ, so that reading one for the other fails.
    booty->ThrowCoinThreshold = 20;
    booty->ExtraCoinThreshold = 30;
    const Ref<Enemy> enemy = Dummy(0.5f);
    const int coin = Raised(booty->GetCoinDamage(1));
    // The first coin needs 20 gold and each further one 30 more: 49 gives 1, 50 gives 2, 80 gives
    // 3. Three is the cap, as 5000 shows.
    for (const auto [gold, coins] : {std::pair{19, 0}, {20, 1}, {49, 1}, {50, 2}, {80, 3}, {5000, 3}}) {
        SetOwned(CurrencyType::Ingame, gold);
        const int before = Lost(enemy);
        // The result is not asserted, because with 19 gold no coin comes and the wait just runs
        // out. The 1.5 seconds after it let the other coins of the same throw land before they are
        // counted.
        game->WaitFor([&] { return Lost(enemy) > before; }, 4);
        game->Wait(1.5f);
        EXPECT_EQ(Lost(enemy) - before, coins * coin) << gold;
        EXPECT_EQ(Owned(CurrencyType::Ingame), gold);
    }
}

TEST_F(Passives, NothingIsInForceBeforeTheFirstAscension) {
    Fight("Chara2", 0);
    const Ref<Enemy> enemy = Dummy(0.5f);
    SetOwned(CurrencyType::Ingame, 500);
    // Longer than the 4 seconds within which the tests with an ascended hero expect a throw.
    game->Wait(7);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Passives, ACoinWhoseTargetIsGoneStillDisappears) {
    Fight("Chara2", 1);
    const Ref<Enemy> enemy = Dummy(0.5f);
    SetOwned(CurrencyType::Ingame, 50);
    const auto inFlight = [] { return static_cast<bool>(Battle()->object->GetInChildren<Throwable>()); };
    ASSERT_TRUE(game->WaitFor(inFlight, 4));
    // The enemy leaves the battle's list before it is destroyed, so that the battle holds no dead
    // entry while the coin is still flying.
    Remove(Battle()->enemies, enemy);
    enemy->object->Destroy();
    game->Wait(0.4f);
    EXPECT_FALSE(inFlight());
}

TEST_F(Passives, HonorRestoredAtTwoStrikesEveryEnemyASecondAfterTheNextDodge) {
    Fight("Chara3", 1);
    const std::vector<Ref<Enemy>> enemies{Dummy(-0.6f), Dummy(0.4f)};
    // Starts from a restored state, which also shows that the stacks survive a restore and reach
    // the indicator.
    Player()->SetCurrentState({.life = 50, .knightPassiveStacks = 2});
    EXPECT_EQ(Passive()->fightForHonorIndicator->currentValue, 2);
    EXPECT_EQ(Count(Passive()->fightForHonorIndicator->stacksIndicator),
              Data<CharacterPassiveFightForHonorData>()->maxHonorValue);

    Passive()->OnGetHitButTakeNoDamage();
    // The honor is spent at the moment of the dodge, while the strike comes later: nothing at 0.9
    // seconds, both enemies hit by 1.48.
    EXPECT_EQ(Passive()->honorStacks, 0);
    game->Wait(0.9f);
    EXPECT_EQ(Lost(enemies.at(0)), 0);
    game->Wait(0.58f);
    for (const auto& enemy : enemies) {
        EXPECT_EQ(Lost(enemy), Raised(Data<CharacterPassiveFightForHonorData>()->GetDamage(1)));
    }
    // The strike also throws enemies back: this one stood at -0.6, left of the other. Its attacks
    // are paused meanwhile and must be released again soon after.
    EXPECT_NEAR(enemies.at(0)->object->Position().x, 2.4f, 0.1f);
    game->Wait(0.2f);
    EXPECT_FALSE(enemies.at(0)->attacksPaused);
}

TEST_F(Passives, LuckRevivesOnceARun) {
    Fight("Chara1", 1);
    // A chance above 100 wins whatever number is rolled, so the test doesn't depend on luck.
    Data<CharacterPassiveLuckyBoyData>()->reviveChances = {101};
    Player()->ApplyDamage(9999, "test");
    game->Wait(1);
    EXPECT_FALSE(Player()->dead);
    // A new wave does not give the revive back, so the second try fails even at a chance of 101.
    Passive()->OnNewWave();
    EXPECT_FALSE(Passive()->TryRevive());
}

TEST_F(Passives, ADuelSinglesOutTheToughestEnemyUntilItDies) {
    Fight("Chara12", 1);
    const Ref<Enemy> small = Dummy(0, 500);
    const Ref<Enemy> large = Dummy(0.6f, 1000);
    // The target is chosen some time into the battle, hence the wait. The enemy with 1000 life is
    // taken over the one with 500, though it was placed second.
    ASSERT_TRUE(game->WaitFor([] { return static_cast<bool>(Passive()->GetDuelTarget()); }, 5));
    EXPECT_EQ(Passive()->GetDuelTarget(), large);
    // The duel target takes half as much again, 150 for 100, and the other enemy takes the plain
    // amount.
    EXPECT_EQ(Battle()->HitEnemy(large, 100, FloatingTextType::Normal, false, false, false), 150);
    EXPECT_EQ(Battle()->HitEnemy(small, 100, FloatingTextType::Normal, false, false, false), 100);

    large->AutoKill();
    // Between two duels there is a pause in which the target is empty rather than the dead enemy;
    // about 3 seconds later the survivor is picked.
    game->Wait(3);
    EXPECT_FALSE(Passive()->GetDuelTarget());
    game->Wait(3);
    EXPECT_EQ(Passive()->GetDuelTarget(), small);
}

TEST_F(Passives, SicklyTradesLifeForHealingAndCriticalDamageWhileUnhurt) {
    Fight("Chara13", 1);
    EXPECT_EQ(Player()->maxLife, RoundToInt(Player()->data->baseMaxLife * 0.7));
    const float unhurt = R::get->stats->GetStatBonus(StatType::CritDmg);
    // The first wound takes away the whole bonus of 50. It also makes room for the heal below,
    // which a full life bar would cut short.
    Player()->ApplyDamage(40, "test");
    EXPECT_EQ(unhurt - R::get->stats->GetStatBonus(StatType::CritDmg), 50);
    const int life = Player()->currentLife.Value();
    Player()->Heal(10);
    // Heal takes a percentage of the maximum life, and this hero gets half as much again: 10
    // becomes 15%, rounded up. With a maximum of 70 that is 10.5, so 11.
    EXPECT_EQ(Player()->currentLife.Value() - life, CeilToInt(Player()->maxLife * 0.15));
}

TEST_F(Passives, ShatterHitsTheFrozenEnemyAndThoseNearIt) {
    Fight("Chara7", 1);
    Data<CharacterPassiveShatterData>()->blastDamage = {12};
    Data<CharacterPassiveShatterData>()->percentFreeze = {0};
    // Measured from the frozen enemy, near is 0.7 away and far 1.7, so the edge of the blast has
    // to lie between the two.
    const Ref<Enemy> frozen = Dummy(-0.5f);
    const Ref<Enemy> near = Dummy(0.2f);
    const Ref<Enemy> far = Dummy(1.2f);
    frozen->Freeze(5, {});
    Passive()->OnFrozenEnemyHitByNonFreezingItem(frozen);
    // The freeze was set for 5 seconds, so it is the shatter that ends it.
    EXPECT_FALSE(frozen->frozen);
    EXPECT_EQ(Lost(frozen), Raised(12));
    EXPECT_EQ(Lost(near), Raised(12));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Passives, APoisonBlastThatKillsSetsOffAnother) {
    Fight("Chara6", 1);
    const Ref<Enemy> first = Dummy(-0.5f, 1);
    // The middle enemy has 1 life, so the first blast kills it and it sets off the second one.
    Dummy(0, 1);
    const Ref<Enemy> tough = Dummy(0.5f);
    Battle()->HitEnemy(first, 1, FloatingTextType::Dot, false, false, true);
    // At this moment just the first blast may have landed. Its damage is the unit for the final
    // check, which expects exactly two of them on the tough enemy.
    game->Wait(0.4f);
    const int blast = Lost(tough);
    EXPECT_GT(blast, 0);
    game->Wait(2);
    EXPECT_EQ(Lost(tough), 2 * blast);
}

TEST_F(Passives, AHoloWeaponRollsForAnother) {
    Fight("Chara14", 1);
    const auto holo = Data<CharacterPassiveHoloWeaponsData>();
    const Ref<Enemy> enemy = Dummy(0.5f);
    // The roll is certain for 0.8 seconds and impossible afterwards, so the chain stops at two
    // weapons. Left at 101, each weapon would bring the next without end.
    holo->throwHoloWeaponChances = {101};
    Passive()->OnUseItem();
    game->Wait(0.8f);
    holo->throwHoloWeaponChances = {0};
    game->Wait(2);
    EXPECT_EQ(Lost(enemy), 2 * Raised(holo->GetDamage(1)));
}

}  // namespace
}  // namespace zolvane
