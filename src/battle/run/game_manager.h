#pragma once

#include "battle/run/run_types.h"
#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/save/run_save.h"

namespace zolvane {

class AchievementsManager;
class BagZone;
class BattleManager;
class CharacterData;
class Controller;
class Item;
class LootZone;
class PaidItemsLootZone;
class PvpManager;
class PvpMatchmakingBags;
class UpgradesManager;
struct Vec2Int;

/// The controller of one run, reached as `R::get->game`. It owns the phase, the wave counter and the flags that the
/// bag, the HUD and the popups read. It has no per-frame work: a button, a chest or the end of a wave starts each step.
///
/// Its flow is in game_manager.cpp, with the run's end, its save and the merges each in a file beside it.
class GameManager : public Component {
public:
    Ref<Controller> controls;
    Ref<Object> winFX;
    Ref<BattleManager> battleManager;
    Ref<UpgradesManager> upgradesManager;
    Ref<zolvane::LootZone> defaultLootZone;
    Ref<PaidItemsLootZone> pvpLootZone;
    Ref<BagZone> bagZone;
    Ref<PvpMatchmakingBags> matchmakingBags;
    Ref<AchievementsManager> achievementManager;
    Ref<PvpManager> pvpManager;

    /// What the game-over reward and the growth of looped levels are measured against, whatever the level's own count.
    int maxWave = 15;
    /// Waves cleared, which is also the index of the next one.
    int currentWave = 0;
    GamePhase phase = GamePhase::Loot;
    Shared<CharacterData> characterData;
    int rerollCount = 0;
    int rerollCountThisWave = 0;
    bool playerDead = false;
    ChestBattleType nextChestType = ChestBattleType::Base;
    bool nextChestDoesntHaveCoins = false;
    bool revivedInThisGame = false;
    int rvLockedItemThisGame = 0;
    int rvCurrencyWatchedThisGame = 0;
    /// In real time.
    float lastRVCurrencyWatchedTime = -std::numeric_limits<float>::infinity();
    int freeRerollLeft = 0;
    bool fastForwardUnlocked = false;
    bool inFastForward = false;
    /// The boosters chest was already walked to.
    bool blessingsShown = false;
    bool inSocialMode = false;
    /// From 0 to 1: the chance that a loot phase offers a bag slot for a rewarded video.
    float currentRVAppearanceChance = 0;
    int slotsUnlockedWithRV = 0;

    /// The zone in use: the paid one in PvP and in the paid-items mode.
    Ref<zolvane::LootZone> LootZone() const;
    /// No wave is left to fight.
    bool WavesLastWave() const;
    /// Whether the wave just cleared is followed by the upgrade shop.
    bool IsShowUpgrades() const;
    bool IsGift() const;

    // The flow of a run.
    void Init();
    void StartGame();
    void StartBattle();
    Sequence CleanBeforeBattle();
    void EndBattle();
    /// The steps of a wave's end without its victory report.
    void CheckAirPlane();
    void UpdateWavesUntilAirplaneCheck();
    void MoveViewUp();
    void MoveViewDown(bool toShop);
    void GoToLoot(bool fromShop);
    void GoToScale();
    void GoToLootAfterBoosters();
    void ShowLoot(bool lucky, bool firstLoot);
    void OnRVSlotTaken();
    void RestoreRerolls();
    void ResetRerollCountThisWave() { rerollCountThisWave = 0; }

    // A PvP round.
    Sequence StartPvpBattle();
    Sequence OnPvpLootAnimDone();
    void EndBattlePvp();

    // The end of a run.
    void GoToGift();
    std::vector<CurrencyWithAmount> GetFirstCompletionRewards() const;
    void Win(bool fromLootScreen);
    void PlayerDeath();
    void OnPlayerRevive();
    void GameOver();
    void PvpEnd();

    // Merges and tiers.
    /// The item that `currentItem` would merge with if it were released now.
    Ref<Item> GetMergeableItemWith(Ref<Item> currentItem) const;
    void MergeItems(Ref<Item> baseItem, Ref<Item> itemToMerge);
    void UpgradeItemWithoutMerge(Ref<Item> baseItem, const std::vector<Vec2Int>& otherActivePins);
    /// The highest tier that the loot may offer now, from 1.
    int GetCurrentTier() const;

private:
    void SetPhase(GamePhase next);
    void GrantStartingCurrency();
    Sequence AnimStartBattle();
    void PlanNextReward();
    void StartBags();
    void EndBags();
    void HandlePlayerVictory();
    void CheckForLastWave();
    void HandleWaveReward();
    void OpenGameplayUpgrades();
    Sequence WalkToShop();
    Sequence AnimOpenShop();
    Sequence AnimGoToLoot(bool fromShop);
    void OfferRVSlot(bool lucky);

    void UnlockGearIfEligible();
    void HandlePostBattleChestOrWin();
    Sequence AnimGoToGift();
    void ShowLeagueResult(int reward);

    void SaveState();
    void RestorePreviousGame();
    UpgradesSave WithinUpgradeLevels(UpgradesSave save) const;
    void KeepPvpRoundInRange();
};

}  // namespace zolvane
