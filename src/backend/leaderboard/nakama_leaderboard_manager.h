#pragma once

#include "foundation/economy/fake_player_info.h"
#include "foundation/prelude.h"

namespace nakama::api {
struct LeaderboardPlayerDataRecord;
struct PlayerData;
}  // namespace nakama::api

namespace zolvane {

/// Keeps the backend's PvP leaderboard and the player's public profile in step with the save, once in each run of the
/// game. It starts in the main menu, on an object of its own, and is kept across scenes.
class NakamaLeaderboardManager : public Component {
public:
    /// While this stored key is 1, no score is sent. The cheats menu sets it.
    static constexpr const char* kDontSendScoreKey = "PvPCheaterDontSendScore";

    static inline Ref<NakamaLeaderboardManager> Instance;

    void Refresh();

    /// Best first; empty until the backend has answered, and for good without a backend. Other players typed these
    /// names: draw them as literal text.
    std::vector<FakePlayerInfo> topRecords;

private:
    void OnWake() override;
    void Start() override;

    void SendLeaderboardScore();
    void GatherPlayerProfile();
    void GatherLeaderboardTop();
    void KeepServerUpToDate(const std::optional<nakama::api::PlayerData>& profile);
    void ComputePlayerList(const std::vector<nakama::api::LeaderboardPlayerDataRecord>& records);
};

}  // namespace zolvane
