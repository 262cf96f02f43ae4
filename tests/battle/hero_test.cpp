/*
 * Checks how the hero's life, shield, dodges and poison answer to hits and heals in an open arena.
 * Each test opens the arena, sets the hero's numbers by hand, causes one kind of event and reads
 * the life lost. Effects that need time are read after a wait.
 */
#include "bag/shop/upgrades_manager.h"
#include "battle/battle_fixture.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/stats/stat_data.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

namespace {

class HeroTest : public BattleTest {
protected:
    void SetUp() override { OpenArena(); }

    /// Gives the hero that bonus to a stat, through one level of its upgrade.
    static void SetBonus(StatType stat, float percent) {
        // The bonus is written into the stat before its upgrade is bought, so one purchase is
        // worth exactly that percentage.
        R::get->stats->GetStat(stat)->upgradeValue = percent;
        R::get->stats->GetStat(stat)->capValue = 0;
        Buy(EnumName(stat));
    }
};

// The shield absorbs 4 of the 10, leaving 6 for life; the mirror returns 50% of the absorbed 4, so
// the slime drops from 100 to 98.
TEST_F(HeroTest, TheShieldTakesWhatItCanAndTheMirrorSendsAShareOfThatBack) {
    Buy("DefMirror");
    run()->upgradesManager->dicoUpgrades.at("DefMirror")->listParams.at(0).value = 50;
    const Ref<Enemy> enemy = Place("Slime");
    hero()->currentShield.Set(4);
    hero()->Hit(10, enemy);
    EXPECT_EQ(LifeLost(), 6);
    EXPECT_EQ(hero()->currentShield.Value(), 0);
    EXPECT_EQ(enemy->currentLife, 98);
}

// With 20% more defense each 2 is worth 2.4, so the running sums 2.4, 4.8 and 7.2 show as 2, 4 and
// 7. The shield stops at 999.
TEST_F(HeroTest, FractionsOfAShieldAddUp) {
    SetBonus(StatType::Defense, 20);
    for (const int total : {2, 4, 7}) {
        hero()->Shield(2, {});
        EXPECT_EQ(hero()->currentShield.Value(), total);
    }
    hero()->Shield(5000, {});
    EXPECT_EQ(hero()->currentShield.Value(), 999);
}

TEST_F(HeroTest, ACurseNeverKills) {
    hero()->CurseHit(2, {});
    EXPECT_EQ(Life(), 1);
    hero()->CurseHit(0.5f, {});
    EXPECT_EQ(Life(), 1);
}

// Healing 5% of 50 gives 2.5, which counts as 3.
TEST_F(HeroTest, HealsRoundUpAndStolenLifeArrivesAfterItsFlight) {
    hero()->maxLife = 50;
    hero()->currentLife.Set(10);
    hero()->Heal(5);
    EXPECT_EQ(Life(), 13);
    hero()->StealLife(100, Place("Bat"));
    EXPECT_EQ(Life(), 13);
    game->Wait(0.6f);
    EXPECT_EQ(Life(), 50);
}

TEST_F(HeroTest, AHitOnAFallenHeroEndsItsFallAtOnce) {
    hero()->ApplyDamage(Life(), "test");
    ASSERT_TRUE(hero()->dead);
    ASSERT_NE(hero()->visual->LocalRotation(), Vec3(-90, 0, 0)) << "still falling";
    hero()->Hit(1, Place("Slime"));
    EXPECT_EQ(hero()->visual->LocalRotation(), Vec3(-90, 0, 0));
}

TEST_F(HeroTest, DodgesMakeStreaksAndKillOnlyACommonAttacker) {
    SetBonus(StatType::Dodge, 100);
    Buy("DodgeKill");
    int streaks = 0;
    battle()->OnDodge3TimeInARow.Add([&] { ++streaks; });
    const Ref<Enemy> common = Place("Slime");
    const Ref<Enemy> elite = Place("SlimeElite");
    // Four dodges make one streak, on the third. The empty source must be survived too, and the
    // elite outlives both of its dodged attacks.
    for (const Ref<Enemy>& source : {common, elite, Ref<Enemy>(), elite}) {
        hero()->Hit(10, source);
        game->Wait(0.5f);
    }
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_EQ(streaks, 1);
    EXPECT_EQ(battle()->dodgeKills, 1);
    EXPECT_EQ(battle()->enemies, std::vector{elite});
}

TEST_F(HeroTest, PoisonTicksOnlyWhileTheBattleIsOn) {
    hero()->AddDOTEffect(10, 3, 0.2f, DOTType::Poison);
    game->Wait(1);
    EXPECT_EQ(LifeLost(), 9);
    hero()->AddDOTEffect(10, 3, 0.2f, DOTType::Poison);
    battle()->isOn = false;
    game->Wait(1);
    EXPECT_EQ(LifeLost(), 9);
    EXPECT_FALSE(hero()->poisonFX->IsActiveSelf());
}

}  // namespace

}  // namespace zolvane
