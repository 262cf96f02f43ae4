/*
 * Tests what items do in a battle by setting them off by hand against enemies with a huge amount
 * of life. SetUp switches the battle on without starting a wave, Dummy places the targets, and
 * Record gives an action numbers that a test may change. Use or TryActions then sets the item off.
 * Results are read as life lost, or through Changes as the moments at which a value changed.
 */
#include "bag/bag_fixture.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle.h"
#include "bag/combat/items_buffs_manager.h"
#include "bag/combat/summon.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_brawler.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/fx.h"

namespace zolvane {

namespace {

// Enough for an enemy to outlast the hits here. Lost counts down from this same number, so Dummy
// must start an enemy's life at it.
constexpr int kLife = 1000000;

/// A battlefield on which enemies stand where a test puts them, and items act when it says so.
class Combat : public BagTest {
protected:
    void SetUp() override {
        StartEmpty();
        // A start below zero keeps critical hits out, which would upset exact sums such as lifted
        // + plain.
        SetStat(StatType::CritRate, -1);
        hero = run::Battle()->hero;
        // Set directly, so the phase does not change with it; a test that needs the battle phase
        // sets that too.
        run::Battle()->isOn = true;
    }

    Ref<Enemy> Dummy(float distance, bool flier = false) {
        const auto prefab = FindFirst(GameAssets::Enemies(), [flier](const Ref<Enemy>& enemy) {
            return enemy->type == EnemyType::Base && static_cast<bool>(enemy.As<EnemyFlier>()) == flier &&
                   !enemy->hasShield && !enemy->hasBarrier;
        });
        const Ref<Enemy> enemy = run::Battle()->SpawnEnemy(prefab);
        enemy->object->SetPosition(hero->object->Position() + Vec3(distance, 0, 0));
        // The three are set together because they part later: hiddenLife drops when a throw sets
        // off, currentLife when it lands.
        enemy->maxLife = enemy->currentLife = enemy->hiddenLife = kLife;
        return enemy;
    }

    /// With a record of its own, to change.
    template <class Action>
    static auto Record(Ref<Item> item) {
        const auto action = item->object->Get<Action>();
        // The action is pointed at the copy, which is also returned, so later edits take effect at
        // once and do not reach others that share the original record.
        const auto copy = MakeShared<std::remove_cvref_t<decltype(*action->ActionData())>>(*action->ActionData());
        action->Data = copy;
        return copy;
    }

    static Ref<ItemBattle> BattleSide(Ref<Item> item) { return item->itemBattle.As<ItemBattle>(); }
    static int Lost(Ref<Enemy> enemy) { return kLife - enemy->currentLife; }

    // Drops the result of TryActions; a test about a refusal calls that itself. The second of
    // waiting gives a throw time to land.
    void Use(Ref<Item> item) {
        item->itemBattle->TryActions();
        game->Wait(1);
    }

    /// The game seconds from now at which a value changes.
    std::vector<float> Changes(const std::function<int()>& value, float seconds) {
        std::vector<float> times;
        const double start = Time::Now();
        for (int last = value(); Time::Now() - start < seconds;) {
            game->Frames(1);
            // The exchange stores the new value and yields the old one for comparison. The value
            // is read twice here, so reading it must change nothing. Several changes within one
            // frame count as one.
            if (std::exchange(last, value()) != value()) times.push_back(static_cast<float>(Time::Now() - start));
        }
        return times;
    }

    Ref<Hero> hero;
};

TEST_F(Combat, CooldownsHaveAFloorAndAPauseAndAPartialHeadStart) {
    const Ref<Item> buckler = Put("buckler", 2, 1);
    // Each of the 200 starts must leave the cooldown at three quarters of its full length or less.
    for (int i = 0; i < 200; ++i) {
        buckler->StartBattle();
        ASSERT_LE(buckler->cooldown, 0.75f * buckler->computedCooldown);
    }
    buckler->maxCooldown = 0.1f;
    buckler->RefreshComputedCooldown();
    EXPECT_FLOAT_EQ(buckler->computedCooldown, 0.2f);

    const auto uses = Changes([this] { return hero->currentShield.Value(); }, 3);
    ASSERT_GE(uses.size(), 5u);
    // The floor of 0.2 plus a pause of 0.2 puts 0.4 seconds between uses, less a little for
    // rounding. Three seconds have room for about seven, so five is a modest demand.
    for (int i = 1; i < Count(uses); ++i) EXPECT_GE(uses[i] - uses[i - 1], 0.399f);
}

TEST_F(Combat, AFrozenItemStandsStillUntilFiveTapsOrFiveSeconds) {
    const Ref<Item> item = Put("dagger", 3, 2);
    R::get->game->phase = GamePhase::Battle;
    item->StartBattle();
    // The dagger is the one item in the bag, so the random choice must fall on it.
    run::PlayerBag()->FreezeRandomItem();
    const float cooldown = item->cooldown;
    for (int tap = 0; tap < 4; ++tap) game->Tap(item->object);
    EXPECT_TRUE(item->frozen);
    EXPECT_EQ(item->cooldown, cooldown);
    game->Tap(item->object);
    EXPECT_FALSE(item->frozen);

    item->Freeze();
    // Six seconds are watched, so that the thaw at five falls inside and a second change would
    // show up.
    EXPECT_THAT(Changes([item] { return item->frozen; }, 6), testing::ElementsAre(testing::FloatNear(5, 0.05f)));
}

TEST_F(Combat, AStraightThrowHurtsOnLandingAndCanBeMadeToMiss) {
    const Ref<Item> bow = Put("bow", 2, 1);
    BattleSide(bow)->duration = 0.5f;
    // Flight time is distance / 6 here: 2.4 gives 0.4 and 1.0 gives 0.167, but 0.5 would give
    // 0.083 and is held at 0.15. Each enemy stands nearer than the last, so Closest picks the new
    // one although the old ones remain.
    for (const auto& [distance, flight] : {std::pair(2.4f, 0.4f), {1.0f, 0.167f}, {0.5f, 0.15f}}) {
        const Ref<Enemy> enemy = Dummy(distance);
        BattleSide(bow)->targeting = TargetingType::Closest;
        bow->itemBattle->TryActions();
        EXPECT_LT(enemy->hiddenLife, kLife);
        // Allows a landing 0.002 seconds early to 0.02 late, as changes are seen once a frame.
        EXPECT_THAT(Changes([enemy] { return Lost(enemy); }, 1),
                    testing::ElementsAre(testing::FloatNear(flight + 0.009f, 0.011f)));
    }
    const Ref<Enemy> nearest = Dummy(0.3f);
    bow->itemBattle->ForceMissNextAttack();
    Use(bow);
    EXPECT_EQ(Lost(nearest), 0);
}

TEST_F(Combat, EachThrowKeepsItsOwnTargetAndRoll) {
    const Ref<Item> sword = Put("sword", 2, 1);
    const auto record = Record<ActionDamage>(sword);
    std::vector<Ref<Enemy>> enemies;
    for (const int damage : {100, 20, 3}) {
        // They stand at 3, 2.3 and 1.6, and the record changes between throws. Damage read on
        // landing would give the wrong losses.
        enemies.push_back(Dummy(3 - 0.7f * static_cast<float>(enemies.size())));
        record->damage = damage;
        sword->itemBattle->TryActions();
        game->Frames(2);
    }
    // Should the first throw look for a new target, its 100 would show up in one of the two losses
    // below.
    enemies[0]->AutoKill();
    game->Wait(1);
    EXPECT_EQ(Lost(enemies[1]), hero->GetComputedInt(StatType::Damage, sword, 20));
    EXPECT_EQ(Lost(enemies[2]), hero->GetComputedInt(StatType::Damage, sword, 3));
}

TEST_F(Combat, BlastsRepeatWithTheUpgradeButNotAroundAFlier) {
    const Ref<Item> bomb = Put("bomb", 2, 1);
    BattleSide(bomb)->targeting = TargetingType::Closest;
    for (int level = 0; level < 2; ++level) R::get->game->upgradesManager->AddUpgrade("AOERepeat");
    Dummy(2);
    const Ref<Enemy> bystander = Dummy(2.1f);

    bomb->itemBattle->TryActions();
    const auto blasts = Changes([bystander] { return Lost(bystander); }, 2);
    // Two upgrades add two blasts to the first, 0.15 seconds apart, so first and last are 0.3
    // apart.
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_NEAR(blasts[2] - blasts[0], 0.3f, 0.04f);

    const int lost = Lost(bystander);
    // At 1.9 the flier is now the closest and becomes the target, with the bystander only 0.2
    // behind it.
    const Ref<Enemy> flier = Dummy(1.9f, true);
    Use(bomb);
    EXPECT_GT(Lost(flier), 0);
    EXPECT_EQ(Lost(bystander), lost);
}

TEST_F(Combat, ACurseNeverKillsAndAShieldedHitStillStealsOneLife) {
    const Ref<Enemy> enemy = Dummy(2);
    const Ref<Item> cursed = Put("cursedsword", 2, 1);
    // A full 100 percent would take the hero's whole life, yet one point has to remain. The
    // lifesteal below counts up from that point.
    Record<ActionCursed>(cursed)->playerLifeDamagePercentage = 100;
    Use(cursed);
    EXPECT_EQ(hero->currentLife.Value(), 1);

    enemy->hasShield = true;
    enemy->maxShield = enemy->currentShield = kLife;
    Use(Put("fangs", 3, 1));
    game->Wait(2);
    EXPECT_EQ(hero->currentLife.Value(), 2);
}

TEST_F(Combat, ASummonDashesAtWhatComesInRangeAndHitsOnce) {
    const Ref<Item> lantern = Put("lantern", 2, 1);
    const Ref<Summon> prefab = Record<ActionSummon>(lantern)->summonTemplate;
    prefab->detectionRange = 3;
    // Held still, the summon cannot close the gap by itself. The template is shared even though
    // the record was copied, so the speed is kept and put back for the second half.
    const float speed = std::exchange(prefab->moveSpeed, 0);
    const Ref<Enemy> enemy = Dummy(3.1f);
    Use(lantern);
    EXPECT_THAT(Changes([enemy] { return Lost(enemy); }, 2), testing::IsEmpty());
    // Moves the enemy from 3.1 to 2.9, just inside the range of 3.
    enemy->object->Translate({-0.2f, 0, 0});
    EXPECT_EQ(Changes([enemy] { return Lost(enemy); }, 6).size(), 1u);
    prefab->moveSpeed = speed;
    EXPECT_THAT(run::Battle()->summons, testing::IsEmpty());

    enemy->targetable = false;
    Use(lantern);
    const Ref<Summon> stray = run::Battle()->summons.at(0);
    EXPECT_THAT(Changes([enemy] { return Lost(enemy); }, 8), testing::IsEmpty());
    // The reference turns false once the summon is destroyed, so it has to go away without having
    // hit anything.
    EXPECT_FALSE(stray);
}

TEST_F(Combat, BuffsStackAcrossCopiesWaitForOneRollOrRunOut) {
    const auto buffs = run::Battle()->itemsBuffsManager;
    const Ref<Item> first = Put("apple", 2, 1);
    const Ref<Item> second = Put("apple", 3, 1);
    const auto food = Record<ActionBuff>(first);
    // Both apples now share one record, so each edit to food below applies to both.
    second->object->Get<ActionBuff>()->Data = food;
    food->boostedStat = StatType::Damage;
    food->statBoostValue = 100;

    food->durationType = BuffDurationType::Wave;
    food->maxStacks = 3;
    for (const auto& copy : {first, second, first}) Use(copy);
    // Three uses across two copies have filled the three stacks, so a fourth is refused and the
    // bonus stays at 3 * 100.
    EXPECT_FALSE(second->itemBattle->TryActions());
    EXPECT_EQ(buffs->GetStatBonus(StatType::Damage), 300);
    buffs->OnWaveOver();

    food->durationType = BuffDurationType::NextItem;
    const Ref<Enemy> enemy = Dummy(2);
    const Ref<Item> sword = Put("sword", 4, 1);
    const int plain = hero->GetComputedInt(StatType::Damage, sword, sword->GetMainStatValue());
    Use(first);
    const int lifted = hero->GetComputedInt(StatType::Damage, sword, sword->GetMainStatValue());
    Use(sword);
    Use(sword);
    EXPECT_GT(lifted, plain);
    // The first swing uses up the buff and the second is plain. A buff that stayed would give
    // twice lifted.
    EXPECT_EQ(Lost(enemy), lifted + plain);

    food->durationType = BuffDurationType::Seconds;
    food->buffDuration = 2;
    for (int i = 0; i < 3; ++i) Use(first);
    // The uses are a second apart and the buff lasts two, so they overlap, yet they renew the
    // bonus and do not add to it.
    EXPECT_EQ(buffs->GetStatBonus(StatType::Damage), 100);
    game->Wait(2);
    EXPECT_EQ(buffs->GetStatBonus(StatType::Damage), 0);

    food->buffDuration = first->GetMaxCooldown();
    EXPECT_EQ(first->itemBattle->GetItemBuffMultiplierDPS(), 1);
}

}  // namespace

}  // namespace zolvane
