#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/run_save.h"
#include "foundation/save/save_manager.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

void GameManager::SaveState() {
    // The map shows the best wave under the furthest story level, so no other run may set it.
    const bool isFurthestStoryLevel =
        !run::IsPvp() && !inSocialMode && R::get->currentLevelGlobal == R::get->maxLevelGlobal;
    if (isFurthestStoryLevel) R::get->ReachWaveProgress(currentWave);
    R::get->economyManager->SaveAllCurrencyValues();

    SaveManager& save = *SaveManager::get;
    const HeroSave hero = battleManager->hero->GetCurrentState();
    save.SaveGameState(currentWave, hero, bagZone->bag->GetBagState(), upgradesManager->GetUpgradesState(),
                       R::get->economyManager->GetSavableCurrencyValues(), bagZone->bag->RVOrHardUnlockedSlots,
                       fastForwardUnlocked, inSocialMode);
    save.SavePvpWave(run::IsPvp(), pvpManager->healthLeft, pvpManager->tierUpgradeLevel,
                     pvpManager->lastTierUpgradeWave);
    if (LootZone() == pvpLootZone) save.SaveStashState(pvpLootZone->GetStashState());
    save.SaveCurrentHeroState(hero);
    save.SaveBoosters(R::get->boostersManager->GetActiveBoostersToSave());
}

void GameManager::RestorePreviousGame() {
    const SaveManager& save = *SaveManager::get;
    R::get->boostersManager->RestoreActiveBoosters(save.GetActiveBoosters());
    currentWave = save.GetCurrentWave();
    fastForwardUnlocked = save.GetHadAcceleratedMode();
    upgradesManager->RestoreUpgrades(save.GetUpgradesSave());
    bagZone->bag->Restore(save.GetSavedBagInfo(), save.GetRVUnlockedSlotsIndex());
    if (LootZone() == pvpLootZone) pvpLootZone->RestoreStash(save.GetSavedStashInfo());
    save.LoadPvpWave(pvpManager->healthLeft, pvpManager->tierUpgradeLevel, pvpManager->lastTierUpgradeWave);

    // Last, because the upgrades and the PvP round decide how much life the hero can have.
    battleManager->hero->RefreshMaxHealth();
    battleManager->hero->SetCurrentState(save.GetCurrentHeroSave());
    if (run::IsPvp()) battleManager->ReplaceOpponent();
}

}  // namespace zolvane
