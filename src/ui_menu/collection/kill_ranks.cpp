/*
 * Pairs an enemy's comma-separated thresholds and rewards by position, and adds to each pair what
 * the save says about kills and claims.
 */
#include "ui_menu/collection/kill_ranks.h"

#include "battle/fighters/enemy.h"
#include "foundation/save/save_manager.h"

namespace zolvane {

std::vector<KillRank> KillRanksOf(const Enemy& enemy) {
    const std::vector<std::string> thresholds = Split(enemy.collectionThresholds, ',');
    const std::vector<std::string> rewards = Split(enemy.collectionRewards, ',');
    // Surplus rewards are ignored, but a missing one voids the whole list.
    if (rewards.size() < thresholds.size()) return {};

    const int kills = SaveManager::get->GetEnemyKillCount(enemy.typeID);
    std::vector<KillRank> ranks;
    for (int i = 0; i < Count(thresholds); ++i) {
        const std::optional<int> threshold = TryParseInt(thresholds[i]);
        const std::optional<int> reward = TryParseInt(rewards[i]);
        if (!threshold || !reward) return {};
        // The order is that of the text, so the thresholds must be written in ascending order.
        // Claims are saved by index: moving a threshold would hand its claim to another rank.
        ranks.push_back({.index = i,
                         .threshold = *threshold,
                         .reward = *reward,
                         .reached = kills >= *threshold,
                         .claimed = SaveManager::get->GotEnemyCollectionReward(enemy.typeID, i)});
    }
    return ranks;
}

}  // namespace zolvane
