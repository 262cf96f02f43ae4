#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/prelude.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

/// The PvP ladder. A match costs medals and each round won earns one; a full bar is traded for the next rank. At the
/// last rank the medals have no limit, and are the score on the leaderboard. Rank and medals live in the save.
class PvpRankingManager : public Component {
public:
    /// At the menu's start: promotes a player whose full bar was never cashed in.
    void Init();

    /// From 0; the player reads it as one more.
    int GetRankIndex() const;
    int GetCurrentRankIndex() const { return GetRankIndex(); }
    const PvpSettings::RankData& GetCurrentRank() const;
    bool IsLastRank() const;
    bool CanUpgradeRank() const;
    /// Empties the bar. The rewards are the caller's to give.
    void UpgradeRank();

    int GetCurrentScore() const;
    /// What the medals would be after AddScore.
    int GetScoreAfterAdding(int value) const;
    int AddScore(int value);
    int GetEntryCost() const;

    Shared<PvpSettings> Settings = GameAssets::Pvp();
};

}  // namespace zolvane
