/*
 * Fires special attacks in a controlled arena and checks when they strike, whom they strike and
 * for how much. A test overwrites an attack's upgrade values through Data, builds the attack with
 * Give, and then casts it directly or lets the wave start its cooldown. HitTimes turns the falling
 * life of one sturdy enemy into a list of moments, which Near compares with the expected ones.
 * Upgrade values have to be set before Give, since the attack is initialised there with its data
 * and level.
 */
#include "battle/battle_fixture.h"
#include "battle/specials/kinds/special_attack_hex.h"
#include "battle/specials/kinds/special_attack_lightning.h"
#include "battle/specials/kinds/special_attack_sniper.h"
#include "battle/specials/kinds/special_attack_wave.h"
#include "battle/specials/kinds/turret.h"
#include "battle/specials/special_attack_data.h"
#include "battle/specials/special_attacks_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/stats/gear_global_settings.h"

namespace zolvane {

namespace {

class SpecialAttacks : public BattleTest {
protected:
    static Shared<SpecialAttackData> Data(const std::string& id) {
        return FindFirst(GameAssets::Gear()->specialAttackDatas, [&](const auto& data) { return data->ID == id; });
    }

    /// An attack that waits for a wave; `tune` changes its template's values first.
    template <class Kind = SpecialAttack>
    static Ref<Kind> Give(const std::string& id, int level, const std::function<void(Kind&)>& tune = {},
                          Ref<Hero> to = {}) {
        const Ref<Kind> attack = Clone(Data(id)->gameplayPrefab, battle()->object).As<Kind>();
        // The template's values are changed before Init, so whatever Init works out from them uses
        // the changed ones.
        if (tune) tune(*attack);
        attack->Init(Data(id), level, to ? to : hero());
        // Listed by hand, so that the manager knows the attack when a wave starts.
        battle()->specialAttacksManager->specialAttacksList.push_back(attack);
        return attack;
    }

    /// Lets the attack hit a wall of life, and gives the time of each hit from now.
    std::vector<float> HitTimes(Ref<Enemy> enemy, float seconds) {
        std::vector<float> times;
        const double start = Time::Now();
        int life = enemy->currentLife;
        game->WaitFor(
            [&] {
                // The exchange stores the present life and hands back the previous one, so a
                // difference means a hit since the last look. Two hits between looks count as one,
                // and the enemy has to survive them all.
                if (std::exchange(life, enemy->currentLife) != enemy->currentLife)
                    times.push_back(static_cast<float>(Time::Now() - start));
                // Never satisfied, so the wait lasts the full time and later hits are recorded
                // too.
                return false;
            },
            seconds);
        return times;
    }
};

auto Near(std::vector<float> times) {
    // Pointwise also demands equal lengths, so a missing or extra hit fails as well as a late one.
    return testing::Pointwise(testing::FloatNear(0.05f), times);
}

TEST_F(SpecialAttacks, TheCooldownRunsOnlyDuringAWave) {
    OpenArena();
    // Behind the hero, so that the wave hits it on its first frame.
    const Ref<Enemy> enemy = Place("Slime", -0.1f, 1000);
    const auto wave = Give<SpecialAttackWave>("Wave", 1, [](auto& attack) { attack.baseCooldown = 5; });
    // If the counter ran before the wave, a hit would come within the first 4 seconds. Once
    // started, it strikes at 3.2 and then every 5 seconds; the next hit, at 18.2, lies beyond the
    // 14 watched.
    wave->cooldownCounter = 3.2f;
    EXPECT_TRUE(HitTimes(enemy, 4).empty());
    battle()->specialAttacksManager->OnWaveStart();
    EXPECT_THAT(HitTimes(enemy, 14), Near({3.2f, 8.2f, 13.2f}));
}

TEST_F(SpecialAttacks, ADoubleWaveHitsEveryoneTwiceEvenAsSomeDie) {
    OpenArena();
    // The value for level n sits at index n - 1: the one for level 4 makes the second wave
    // certain, and the one for level 2 is taken out of the sum. The tough slime then loses 10
    // twice, from 100 to 80.
    Data("Wave")->upgradeParams.at(3).floatValue = 100;
    Data("Wave")->upgradeParams.at(1).floatValue = 0;
    for (int placed = 0; placed < 3; ++placed) Place("Slime", 1, 1);
    const Ref<Enemy> tough = Place("Slime", 1);
    Give<SpecialAttackWave>("Wave", 4, [](auto& attack) { attack.baseDMG = 10; })->DoSpecialAttack();
    game->Wait(4);
    EXPECT_EQ(battle()->enemies, std::vector{tough});
    EXPECT_EQ(tough->currentLife, 80);
}

TEST_F(SpecialAttacks, AHexSlowsAndBurnsForItsRoundedDuration) {
    OpenArena();
    Data("Hex")->upgradeParams.at(1).floatValue = 50;
    const auto hex = Give<SpecialAttackHex>("Hex", 2, [](auto& attack) { attack.baseDuration = 3; });
    hex->DoSpecialAttack();
    const Ref<Enemy> frail = Place("Slime", 1, 1);
    const Ref<Enemy> inside = Place("Slime", 1, 1000);
    const Ref<Enemy> outside = Place("Slime", -0.5f, 1000);
    // The spot is known only after the cast, so the enemies are moved onto it afterwards.
    frail->object->SetPosition(hex->hexCollider->Position());
    inside->object->SetPosition(hex->hexCollider->Position());

    const std::vector<float> times = HitTimes(inside, 6);
    ASSERT_FALSE(times.empty());
    // Half as long again makes 4.5 seconds from 3, which is rounded to 4; the last burn falls near
    // that time.
    EXPECT_NEAR(times.back(), 4, 0.35f);
    EXPECT_EQ(outside->currentLife, 1000);
    EXPECT_FALSE(frail);
    EXPECT_FALSE(hex->hexCollider->IsActiveSelf());
}

TEST_F(SpecialAttacks, LightningRepeatsWithItsUpgrade) {
    OpenArena();
    Buy("AOERepeat", 2);
    const Ref<Enemy> enemy = Place("Slime", 2, 1000);
    Give<SpecialAttackLightning>("Lightning", 1, [](auto& attack) { attack.baseBlastRadius = 5; })->DoSpecialAttack();
    // Two levels of the upgrade add two strikes to the first, 0.05 seconds apart.
    EXPECT_THAT(HitTimes(enemy, 2), Near({0.3f, 0.35f, 0.4f}));
}

TEST_F(SpecialAttacks, APunchThrowsOnlyAnEnemyInReach) {
    OpenArena();
    const Ref<SpecialAttack> punch = Give("Punch", 1);
    // Placed alone at first, so the first punch finds nobody in reach and must leave the slime at
    // 3.1 unharmed.
    const Ref<Enemy> far = Place("Slime", 3.1f);
    punch->DoSpecialAttack();
    const Ref<Enemy> near = Place("Slime", 1, 1000);
    punch->DoSpecialAttack();
    game->Wait(0.79f);
    EXPECT_EQ(far->currentLife, 100);
    EXPECT_LT(near->currentLife, 1000);
    EXPECT_GT(DistanceOf(near), 2.5f);
    // At 0.79 seconds the slime is still thrown back beyond 2.5; by 0.89 it has to be walking and
    // attacking again.
    game->Wait(0.1f);
    EXPECT_TRUE(near->moving && !near->attacksPaused);
}

TEST_F(SpecialAttacks, TheSniperShootsTheHealthiestUnlessItDiesWhileHeAims) {
    OpenArena();
    Data("Sniper")->upgradeParams.at(1).floatValue = 50;
    const auto sniper = Give<SpecialAttackSniper>("Sniper", 2, [](auto& attack) { attack.dmg = 20; });
    const Ref<Enemy> elite = Place("SlimeElite", 1, 200);
    const Ref<Enemy> giant = Place("Slime", 2, 300);
    sniper->DoSpecialAttack();
    // The target is chosen at the cast. With the giant dead, the shot is lost instead of passing
    // to the elite, which keeps its 200.
    giant->Die();
    game->Wait(1);
    EXPECT_EQ(elite->currentLife, 200);
    sniper->DoSpecialAttack();
    game->Wait(1);
    // The second shot does 20 and half as much again, so 200 - 30 = 170.
    EXPECT_EQ(elite->currentLife, 170);
}

TEST_F(SpecialAttacks, TurretsAreLimitedInNumberAndLeaveTheBattleWhenDestroyed) {
    OpenArena();
    // A limit of 2.4 counts as 2, so four casts leave two turrets standing.
    Data("Turrets")->upgradeParams.at(0).floatValue = 2.4f;
    const Ref<SpecialAttack> turrets = Give("Turrets", 1);
    for (int used = 0; used < 4; ++used) turrets->DoSpecialAttack();
    EXPECT_EQ(Count(battle()->turrets), 2);
    const Ref<Enemy> enemy = Place("Slime", 2, 1000);
    EXPECT_FALSE(HitTimes(enemy, 2).empty());

    battle()->OnPlayerDeath();
    game->Wait(0.5f);
    EXPECT_TRUE(HitTimes(enemy, 5).empty());
    EXPECT_TRUE(battle()->turrets.empty());
    // Called with the turrets gone, to show that the ordering no longer depends on them.
    battle()->UpdateAgentsOrder();
}

TEST_F(SpecialAttacks, HexAndLightningLandOnScreenForBothSides) {
    OpenPvp();
    run()->MoveViewUp();
    game->Wait(1);
    const Rect view = R::get->mainCamera->View();
    for (const Ref<Hero>& side : {hero(), battle()->opponent}) {
        const auto hex = Give<SpecialAttackHex>("Hex", 1, {}, side);
        // Landing spots are drawn at random, hence many casts for each side.
        for (int cast = 0; cast < 50; ++cast) {
            hex->DoSpecialAttack();
            EXPECT_TRUE(view.Contains(hex->hexCollider->Position()));
            EXPECT_TRUE(view.Contains(battle()->GetRandomPosOnBattleField(side->isPlayer)));
        }
    }
    // With nothing of the field in view, the draw still ends.
    R::get->mainCamera->object->SetLocalY(-100);
    EXPECT_GT(battle()->GetRandomPosOnBattleField(true).y, 0);
}

TEST_F(SpecialAttacks, ADescriptionShowsItsValue) {
    Start();
    Data("Hex")->upgradeParams.at(1).floatValue = 25;
    EXPECT_EQ(Data("Hex")->GetUpgradeDesc(2), "Hex lasts 25% longer");
    // Level 7 is past the last entry and falls back to the value of level 3.
    EXPECT_EQ(Data("Hex")->GetUpgradeValue(7), Data("Hex")->GetUpgradeValue(3));
    for (const auto& data : GameAssets::Gear()->specialAttackDatas) {
        for (int level = 1; level <= data->GetMaxLevel(); ++level) EXPECT_FALSE(data->GetUpgradeDesc(level).empty());
    }
}

}  // namespace

}  // namespace zolvane
