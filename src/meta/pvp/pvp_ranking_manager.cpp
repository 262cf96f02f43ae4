/*
 * Moves the player up the ranks and keeps the medals within the current rank's limits. Rank and
 * medals are read from the save on each call, so nothing is cached here and a change shows at once
 * in the other methods.
 */
#include "meta/pvp/pvp_ranking_manager.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"

namespace zolvane {

void PvpRankingManager::Init() {
    if (!CanUpgradeRank()) return;
    // Taken before UpgradeRank, after which GetCurrentRank returns the next rank and its rewards.
    const std::vector<CurrencyWithAmount> rewards = GetCurrentRank().rankUpRewards;
    UpgradeRank();
    for (const auto& [currency, amount] : rewards) {
        R::get->economyManager->AddCurrency(currency, amount, PlacementTransaction::PvpRankUp, false);
    }
}

int PvpRankingManager::GetRankIndex() const {
    return SaveManager::get->GetPvpRankIndex();
}

const PvpSettings::RankData& PvpRankingManager::GetCurrentRank() const {
    // A saved index outside the list is read as the nearest rank.
    return Settings->ranks.at(Clamp(GetRankIndex(), 0, Count(Settings->ranks) - 1));
}

bool PvpRankingManager::IsLastRank() const {
    return GetRankIndex() >= Count(Settings->ranks) - 1;
}

bool PvpRankingManager::CanUpgradeRank() const {
    return !IsLastRank() && GetCurrentScore() >= GetCurrentRank().medalsNeeded;
}

void PvpRankingManager::UpgradeRank() {
    if (!IsLastRank()) SaveManager::get->SetPvpRankIndex(GetRankIndex() + 1);
}

int PvpRankingManager::GetCurrentScore() const {
    return SaveManager::get->GetPvpPoints();
}

int PvpRankingManager::GetScoreAfterAdding(int value) const {
    const int most = IsLastRank() ? std::numeric_limits<int>::max() : GetCurrentRank().medalsNeeded;
    // With 50 needed, 48 + 5 gives 50 and 48 - 60 gives 0. The sum is 64-bit so that it cannot
    // overflow at the last rank.
    return static_cast<int>(Clamp<std::int64_t>(std::int64_t{GetCurrentScore()} + value, 0, most));
}

int PvpRankingManager::AddScore(int value) {
    const int score = GetScoreAfterAdding(value);
    SaveManager::get->SetPvpPoints(score);
    return score;
}

int PvpRankingManager::GetEntryCost() const {
    // A player with 3 medals and a maximum of 5 pays 3, so the entry cost is never more than they
    // own.
    return std::min(GetCurrentRank().maxEntryPoints, GetCurrentScore());
}

}  // namespace zolvane
