/*
 * Drives whole runs through waves, loot, deaths, revives, restarts and rewards, and checks what
 * each step leaves behind. WinWave and WalkToLoot carry a run from one wave to the next, while
 * tests of a single moment open an arena and place the enemies themselves. Wallets, bag and save
 * state are read before and after a step and compared. Resuming depends on order: the save is made
 * as a wave begins, so the tests wait for the battle to be on before they note what a restart has
 * to bring back.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/battle_fixture.h"
#include "battle/field/chests.h"
#include "battle/field/level.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/run/boosters_manager.h"
#include "battle/specials/special_attacks_manager.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/save/run_save.h"
#include "foundation/save/save_manager.h"
#include "meta/gear/gear_manager.h"
#include "meta/quests/quest.h"
#include "meta/quests/quests_manager.h"
#include "playtest/player.h"
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

class RunFlow : public BattleTest {
protected:
    /// A run whose waves are two slimes each.
    void BeginShortWaves(int level, int waves = 15) {
        BeginRun(level);
        SetWaves({.blockDatas = {Block({"Slime"}, 2, 1)}}, waves);
    }

    static int Wallet(CurrencyType currency) { return R::get->economyManager->GetValue(currency); }
    static bool IsShown(Ref<Component> screen) { return screen->object->IsActiveInScene(); }
    static void KillHero() { hero()->ApplyDamage(Life(), "test"); }

    // Describes each item by its ID and its place in the bag to one decimal. Text can be compared
    // across a restart, when the items themselves are new objects.
    static std::vector<std::string> BagContents() {
        std::vector<std::string> contents;
        for (const Ref<Item>& item : run()->bagZone->bag->currentItems) {
            const Vec3 at = item->object->LocalPosition();
            contents.push_back(fmt::format("{} {:.1f} {:.1f}", item->ID, at.x, at.y));
        }
        return contents;
    }
};

TEST_F(RunFlow, ShopsAndTiersComeAtTheirWavesAndTheFurthestLevelEndsWithAGift) {
    BeginShortWaves(6);
    std::vector<int> shops;
    std::vector<int> tiers;
    // Stops after 14 of the 15 waves, because winning the last one ends the level and leaves no
    // loot to walk to.
    for (int cleared = 1; cleared < 15; ++cleared) {
        WinWave();
        if (WalkToLoot()) shops.push_back(cleared);
        tiers.push_back(run()->GetCurrentTier());
    }
    EXPECT_EQ(shops, (std::vector{3, 6, 9, 12}));
    // The entry at index n is the tier after n + 1 cleared waves: the second tier comes after the
    // fifth and the third after the tenth.
    EXPECT_EQ(tiers, (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));

    // Counted just before the last wave, so the difference of 2 is the level's gift alone.
    const int keys = Wallet(CurrencyType::SilverKey);
    WinWave();
    ASSERT_TRUE(game->WaitFor([] { return IsShown(R::get->ui->lootScreen); }));
    EXPECT_EQ(Wallet(CurrencyType::SilverKey), keys + 2);
    playtest::PlayUntil(*game, [] { return IsShown(R::get->ui->menuWin); });
    EXPECT_EQ(R::get->maxLevelGlobal, 7);
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
}

TEST_F(RunFlow, AReplayedLevelEndsWithoutAGiftAndLeavesTheBestWaveAlone) {
    BeginShortWaves(6, 2);
    // Raising the furthest level above 6 is what makes this run a replay.
    R::get->maxLevelGlobal = 7;
    WinWave();
    WalkToLoot();
    run()->StartBattle();
    ASSERT_TRUE(game->WaitFor([] { return battle()->isOn; }));
    EXPECT_EQ(SaveManager::get->GetBestWaveProgress(), 0);
    ASSERT_TRUE(SlayUntil([] { return run()->currentWave == 2; }));
    // The win menu must be up as soon as the wave number reaches 2; a gift would have put the loot
    // screen in front of it.
    EXPECT_TRUE(IsShown(R::get->ui->menuWin));
}

TEST_F(RunFlow, TheGiftHoldsKeysAndBlueprints) {
    BeginRun(0);
    R::get->economyManager->LootsEconomy()->blueprintsPerLevelComplete = 10;
    // The number of keys changes between these neighbouring levels: 2 at level 9, 1 at level 10.
    for (const auto& [level, keys] : {std::pair{9, 2}, {10, 1}}) {
        R::get->currentLevelGlobal = level;
        const auto gift = run()->GetFirstCompletionRewards();
        EXPECT_EQ(gift.at(0), (CurrencyWithAmount{CurrencyType::SilverKey, keys}));
        int blueprints = 0;
        // Blueprints may be spread over several currencies, so they are summed. The total may pass
        // the configured 10 by up to 2.
        for (const CurrencyWithAmount& entry : gift) blueprints += IsBlueprint(entry.currency) ? entry.amount : 0;
        EXPECT_THAT(blueprints, testing::AnyOf(10, 11, 12));
    }
}

TEST_F(RunFlow, TheSoftBetBoosterStillCountsWhenTheRunEnds) {
    BeginShortWaves(1, 1);
    R::get->boostersManager->RestoreActiveBoosters({BoosterType::SoftBet});
    const LootsEconomyData& loots = *R::get->economyManager->LootsEconomy();
    const int plain = loots.GetSoftGainedAtLevel(1) + loots.softBonusForLevelCompletion;
    WinWave();
    game->Wait(6);
    // Read after the wait, so that the difference holds what the button pays and not what the win
    // has already brought in.
    const int before = Wallet(CurrencyType::Soft);
    R::get->ui->menuWin->GetSmallReward();
    game->Frames(2);
    // A reward without the booster would stay near `plain`, so passing 1.6 times that amount shows
    // that the booster was counted before the end of the run cleared it.
    EXPECT_GT(Wallet(CurrencyType::Soft) - before, plain * 1.6);
    EXPECT_TRUE(R::get->boostersManager->GetActiveBoosters().empty());
}

TEST_F(RunFlow, ADeathPausesTheWaveARevivePutsItRightAndASecondDeathEndsTheRun) {
    BeginRun(1);
    // Without minions of its own, the boss adds nobody to the field, and the counts below depend
    // on the wave's blocks alone.
    Prefab("BossToad").As<EnemyBoss>()->minionsPrefabs.clear();
    SetWaves({.blockDatas = {Block({"BossToad"}, 1), Block({"Bomb", "Slime"}, 30, 0.5f)}});
    hero()->maxLife = 50;
    run()->StartBattle();
    ASSERT_TRUE(game->WaitFor([] { return Count(battle()->enemies) >= 4; }));

    KillHero();
    // A copy of the list. If the wave went on during the revive menu, spawns or deaths would make
    // the two differ.
    const auto field = battle()->enemies;
    game->Wait(2);
    EXPECT_EQ(battle()->enemies, field);
    EXPECT_TRUE(IsShown(R::get->ui->menuRevive));

    run()->OnPlayerRevive();
    EXPECT_EQ(Life(), 50);
    // The revive clears the bombs and slimes but spares the boss. The wave then has to go on, with
    // another enemy arriving within 2 seconds.
    ASSERT_EQ(Count(battle()->enemies), 1);
    EXPECT_TRUE(battle()->enemies[0]->isBoss());
    ASSERT_TRUE(game->WaitFor([] { return Count(battle()->enemies) > 1; }, 2));

    // The revive has been used, so this death must lead to the lose menu without offering another.
    KillHero();
    game->Wait(6);
    EXPECT_FALSE(IsShown(R::get->ui->menuRevive));
    ASSERT_TRUE(IsShown(R::get->ui->menuLose));
    const int before = Wallet(CurrencyType::Soft);
    R::get->ui->menuLose->GetSmallReward();
    game->Frames(2);
    EXPECT_EQ(Wallet(CurrencyType::Soft) - before, 5);
}

// The first wave writes no save to resume, and a revive during it must not create one.
TEST_F(RunFlow, TheFirstWaveLeavesNothingToResumeEvenAfterARevive) {
    BeginRun(1);
    run()->StartBattle();
    game->Wait(3);
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
    KillHero();
    run()->OnPlayerRevive();
    Restart();
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
}

TEST_F(RunFlow, AReviveMakesTheRunResumableAgainUnlessItsBlastsEndIt) {
    OpenArena();
    // Puts the run past its first wave, where it can be resumed.
    run()->currentWave = 1;
    for (const bool bombed : {false, true}) {
        // The loop kills the hero twice in one run, so the used revive has to be given back before
        // each pass.
        run()->revivedInThisGame = false;
        KillHero();
        EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
        // The bomb goes off in the revive's own blasts with ten times the hero's life as damage.
        // The hero is dead again when the call returns, and the run must not be marked as
        // resumable.
        if (bombed) Place("Bomb")->damage = 10 * hero()->maxLife;
        run()->OnPlayerRevive();
        EXPECT_EQ(run()->playerDead, bombed);
        EXPECT_EQ(SaveManager::get->GetLeftDuringAGame(), !bombed);
    }
}

TEST_F(RunFlow, InTheLeagueABossThatWasStoppedOutOfReachComesOnAfterARevive) {
    OpenArena();
    run()->inSocialMode = true;
    // At distance 5 the boss is still walking when the death stops it, so it reaches the hero
    // later only if the revive sets it moving again.
    const Ref<Enemy> boss = Place("BossToad", 5);
    boss->StartGame();
    KillHero();
    game->Wait(1);
    run()->OnPlayerRevive();
    EXPECT_TRUE(game->WaitFor([&] { return boss->IsCloseEnoughToAttack(); }));
}

TEST_F(RunFlow, StoppingTheFieldReachesEveryoneThoughBombersDieOfIt) {
    OpenArena();
    // Bombs die while the field is being stopped, which takes them out of the list in the middle
    // of the pass. With bombs placed before slimes and next to each other, a pass that skipped the
    // neighbour of a removed enemy would leave a slime moving.
    for (const char* id : {"Bomb", "Slime", "Bomb", "Bomb", "Slime"}) Place(id, 3)->StartGame();
    battle()->OnPlayerDeath();
    ASSERT_EQ(Count(battle()->enemies), 2);
    for (const Ref<Enemy>& enemy : battle()->enemies) EXPECT_FALSE(enemy->moving);
}

TEST_F(RunFlow, AResumedRunStartsInBattleAsItWasLeft) {
    BeginShortWaves(1);
    for (int cleared = 0; cleared < 3; ++cleared) {
        WinWave();
        WalkToLoot();
    }
    Buy("MaxHealth", 2);
    hero()->RefreshMaxHealth();
    // Three below the maximum, so that a resume which simply filled the life would be noticed.
    hero()->currentLife.Set(hero()->maxLife - 3);
    R::get->boostersManager->RestoreActiveBoosters({BoosterType::Banker});
    // Gives the bag an item that differs from the one a fresh run starts with, so a bag rebuilt
    // from scratch would not match.
    run()->UpgradeItemWithoutMerge(run()->bagZone->bag->currentItems.at(0), {});
    run()->StartBattle();
    ASSERT_TRUE(game->WaitFor([] { return battle()->isOn; }));
    const auto snapshot = [] {
        return std::tuple(run()->currentWave, Life(), hero()->maxLife, BagContents(), Wallet(CurrencyType::Ingame),
                          run()->upgradesManager->GetUpgradeLevel("MaxHealth"),
                          R::get->boostersManager->GetActiveBoosters());
    };
    // Taken once the battle is on, after the bag, life and coins have settled for this wave.
    const auto left = snapshot();
    EXPECT_EQ(SaveManager::get->GetBestWaveProgress(), 3);

    Restart();
    ASSERT_TRUE(game->WaitFor([&] { return game->CanPress("Resume"); }));
    game->Tap("Resume");
    game->Until("Start");
    game->Tap("Start");
    ASSERT_TRUE(game->WaitFor([] { return battle()->isOn; }));
    EXPECT_EQ(snapshot(), left);
    EXPECT_EQ(run()->phase, GamePhase::Battle);
}

// What a resume finds is the run as the last wave from the second on began: its bag after the leftover loot was sold,
// its life and its coins. A run closed while packing for its second wave was never saved, like one closed in its first.
TEST_F(RunFlow, ClosedBetweenWavesARunGoesOnFromTheStartOfTheLastWaveItBegan) {
    BeginShortWaves(1);
    WinWave();
    WalkToLoot();
    Restart();
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());

    BeginShortWaves(1);
    WinWave();
    WalkToLoot();
    run()->StartBattle();
    ASSERT_TRUE(game->WaitFor([] { return battle()->isOn; }));
    const auto snapshot = [] {
        return std::tuple(run()->currentWave, Life(), BagContents(), Wallet(CurrencyType::Ingame));
    };
    const auto atItsStart = snapshot();
    ASSERT_TRUE(SlayUntil([] { return run()->currentWave == 2; }));
    WalkToLoot();
    // Shows that the second wave and its loot did change the run; without this the last comparison
    // could pass with nothing restored.
    EXPECT_NE(snapshot(), atItsStart);

    Restart();
    ASSERT_TRUE(game->WaitFor([&] { return game->CanPress("Resume"); }));
    game->Tap("Resume");
    game->Until("Start");
    game->Tap("Start");
    ASSERT_TRUE(game->WaitFor([] { return battle()->isOn; }));
    EXPECT_EQ(snapshot(), atItsStart);
}

TEST_F(RunFlow, TheBoostersChestOpensByItselfAndTheFirstLootHasNoCoins) {
    BeginRun(8);
    // The test never starts the battle: the run is in that phase from the beginning, and the
    // boosters screen comes up without a tap on the chest.
    EXPECT_EQ(run()->phase, GamePhase::Battle);
    game->Until("BoostersScreen");
    game->Until("BoostersScreen/Continue");
    game->Tap("BoostersScreen/Continue");
    WalkToLoot();
    EXPECT_EQ(Count(run()->LootZone()->currentLoot), 3);
    EXPECT_EQ(Wallet(CurrencyType::Ingame), 0);
}

// Adds loose twins to the run tests, so that merging can be tried at exact distances without
// dragging items about.
class Merges : public RunFlow {
protected:
    /// A loose copy of an item, at a distance from it.
    static Ref<Item> TwinOf(Ref<Item> item, float distance) {
        const Ref<Item> twin = Clone(R::get->GS->FindItem(item->ID, ""), Scenes::Root());
        twin->Init(hero(), false);
        twin->object->SetPosition(item->object->Position() + Vec3(distance, 0, 0));
        return twin;
    }
};

TEST_F(Merges, APartnerMustBeNearerInTheBagThanInTheLoot) {
    BeginRun(1);
    const Ref<Item> packed = run()->bagZone->bag->currentItems.at(0);
    // The loot item must differ from the packed one, or its twin might find its partner in the
    // bag.
    const Ref<Item> loose =
        FindFirst(run()->LootZone()->currentLoot, [&](auto item) { return item->ID != packed->ID; });
    // A twin at 0.4 finds the packed item and one at 0.6 does not, yet 0.6 is still near enough
    // for an item in the loot.
    EXPECT_EQ(run()->GetMergeableItemWith(TwinOf(packed, 0.4f)), packed);
    EXPECT_FALSE(run()->GetMergeableItemWith(TwinOf(packed, 0.6f)));
    EXPECT_EQ(run()->GetMergeableItemWith(TwinOf(loose, -0.6f))->ID, loose->ID);
}

TEST_F(Merges, AMergeLeavesTheNextLevelInPlaceAndCountsOnce) {
    BeginRun(5);
    const auto quest = R::get->questsManager->currentDailyQuests.at(0);
    // Turns the first daily quest into one that counts merges, whichever kind it was, and starts
    // it at zero.
    quest->questType = QuestType::MergeXTimes;
    quest->currentValue = 0;
    const Ref<Item> packed = run()->bagZone->bag->currentItems.at(0);
    // Copied beforehand, because the merge destroys both items and puts a new one of the next
    // level in the same slots.
    const auto slots = packed->currentBagSlots;
    const Ref<Item> twin = TwinOf(packed, 0);

    run()->MergeItems(packed, twin);
    EXPECT_FALSE(packed || twin);
    ASSERT_EQ(Count(run()->bagZone->bag->currentItems), 1);
    EXPECT_EQ(run()->bagZone->bag->currentItems[0]->level, 1);
    EXPECT_EQ(run()->bagZone->bag->currentItems[0]->currentBagSlots, slots);
    EXPECT_EQ(quest->currentValue, 1);
}

}  // namespace

}  // namespace zolvane
