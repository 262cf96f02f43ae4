#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/fighters/hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_upgrade_data.h"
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
    // The saved wave is one still to be fought, of this level.
    while (currentWave > 0 && run::Field()->data->WasThisLastWave(currentWave)) --currentWave;
    fastForwardUnlocked = save.GetHadAcceleratedMode();
    upgradesManager->RestoreUpgrades(WithinUpgradeLevels(save.GetUpgradesSave()));
    bagZone->bag->Restore(save.GetSavedBagInfo(), save.GetRVUnlockedSlotsIndex());
    if (LootZone() == pvpLootZone) pvpLootZone->RestoreStash(save.GetSavedStashInfo());
    save.LoadPvpWave(pvpManager->healthLeft, pvpManager->tierUpgradeLevel, pvpManager->lastTierUpgradeWave);
    KeepPvpRoundInRange();

    // Last, because the upgrades and the PvP round decide how much life the hero can have.
    const Ref<Hero> hero = battleManager->hero;
    hero->RefreshMaxHealth();
    HeroSave state = save.GetCurrentHeroSave();
    state.life = Clamp(state.life, 1, std::max(hero->maxLife, 1));
    hero->SetCurrentState(state);
    if (run::IsPvp()) battleManager->ReplaceOpponent();
}

/// Only the upgrades that this run sells, each at most at its last level.
UpgradesSave GameManager::WithinUpgradeLevels(UpgradesSave save) const {
    if (!save.dicoUpgradesLevel) return save;
    OrderedMap<std::string, int> levels;
    for (const auto& [id, level] : *save.dicoUpgradesLevel) {
        const Shared<ShopUpgradeData> upgrade = upgradesManager->dicoUpgrades.value_or(id, nullptr);
        if (upgrade) levels.emplace(id, Clamp(level, 0, upgrade->maxLevel));
    }
    save.dicoUpgradesLevel = std::move(levels);
    return save;
}

/// A match has lives left while it goes on, and a shop tier among those it sells.
void GameManager::KeepPvpRoundInRange() {
    const PvpSettings& settings = *pvpManager->settings;
    pvpManager->healthLeft = Clamp(pvpManager->healthLeft, 1, std::max(settings.healthCount, 1));
    pvpManager->tierUpgradeLevel = Clamp(pvpManager->tierUpgradeLevel, 0, Count(settings.upgradeLevelCosts));
    pvpManager->lastTierUpgradeWave = Clamp(pvpManager->lastTierUpgradeWave, 0, currentWave);
}

}  // namespace zolvane
