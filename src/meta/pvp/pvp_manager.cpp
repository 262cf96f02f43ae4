/*
 * Holds the state of one match and derives the round's values from it. InitInGame resets lives,
 * tier and damage, and GetPvpWave gives the round index on which currency, health factor and
 * upgrade price are based.
 */
#include "meta/pvp/pvp_manager.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "meta/pvp/pvp_ranking_manager.h"

namespace zolvane {

bool PvpManager::IsInPvp() {
    return ReloadSceneSettings::pvpMode;
}

void PvpManager::InitInGame() {
    healthLeft = settings->healthCount;
    tierUpgradeLevel = 0;
    lastTierUpgradeWave = 0;
    forceLastTierUpgradeItem = false;
    playerDamageDone = 0;
    opponentDamageDone = 0;
}

Shared<NewLevelData> PvpManager::GetRandomLevel() const {
    const Shared<PvpLevelData> level = settings->levelDatas.at(0);
    level->SetupNewLevelDataFromLegacyPVP();
    return level->newLevelData;
}

int PvpManager::GetPvpWave() const {
    // With 3 lives at the start, 2 left and currentWave at 4, the index is 4 + 3 - 2 = 5.
    return R::get->game->currentWave + settings->healthCount - healthLeft;
}

int PvpManager::GetRoundCurrency() const {
    return settings->baseCurrencyPerRound + settings->currencyIncreasePerRound * GetPvpWave();
}

float PvpManager::GetPlayerHealthMultiplicator() const {
    return settings->healthMultiply.Evaluate(static_cast<float>(GetPvpWave())) *
           settings->healthPerRankMultiply.Evaluate(static_cast<float>(R::get->pvpRankingManager->GetRankIndex()));
}

void PvpManager::LeavePvpGame() {
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
    R::get->LoadMainMenu();
}

void PvpManager::AddPlayerDamage(int amount) {
    Log::Info("Player damage done :{}", amount);
    // Negative amounts are accepted, but the total stops at 0.
    playerDamageDone = std::max(0, playerDamageDone + amount);
}

void PvpManager::AddOpponentDamage(int amount) {
    opponentDamageDone = std::max(0, opponentDamageDone + amount);
}

bool PvpManager::IsUpgradeMaxed() const {
    return tierUpgradeLevel >= Count(settings->upgradeLevelCosts);
}

int PvpManager::GetUpgradePrice() const {
    // Also keeps the lookup below inside the list of costs.
    if (IsUpgradeMaxed()) return 0;
    // The discount grows with the rounds since the last upgrade: a cost of 100 falling by 10 per
    // round is 70 after three, and never drops under minUpgradeCost.
    const int discount = (GetPvpWave() - lastTierUpgradeWave) * settings->upgradeCostDecreasePerWave;
    return std::max(settings->minUpgradeCost, settings->upgradeLevelCosts.at(tierUpgradeLevel) - discount);
}

void PvpManager::UpgradeTier() {
    forceLastTierUpgradeItem = true;
    ++tierUpgradeLevel;
    // Restarts the discount for the next tier. The method does not check IsUpgradeMaxed itself.
    lastTierUpgradeWave = GetPvpWave();
}

}  // namespace zolvane
