/*
 * Drives the leaderboard manager against a test backend and checks what it posts and what it
 * shows. The fixture gives the menu a registry holding just the rank manager, launches the game
 * and settles it, so a first refresh has run before a test body starts. From there the tests
 * change the save or the backend's data, call Refresh, which waits for the traffic to finish, and
 * compare the stored score, the count of profile updates or the rows.
 */
#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "backend/online_game.h"
#include "foundation/boot/r.h"
#include "meta/pvp/pvp_ranking_manager.h"

namespace zolvane {
namespace {

class Leaderboard : public OnlineGame {
protected:
    void BuildMenu(Ref<Object> root) override {
        // Inert, so that the registry starts none of the managers that it lacks.
        const Node registry("Registry");
        R::get = registry.Add<R>();
        R::get->pvpRankingManager = registry.Add<PvpRankingManager>();
        Node("Leaderboard").With<NakamaLeaderboardManager>().Under(root);
    }

    void Refresh() {
        NakamaLeaderboardManager::Instance->Refresh();
        Settle();
    }

    void SetUp() override {
        Launch();
        Settle();
    }
};

TEST_F(Leaderboard, OnlyAnHonestPlayerAtTheLastRankPostsAScoreOfAtLeastOne) {
    EXPECT_FALSE(backend.Score(UserId()));
    while (!R::get->pvpRankingManager->IsLastRank()) Save().SetPvpRankIndex(Save().GetPvpRankIndex() + 1);
    // The loop above has brought the player to the last rank, so this flag is the one thing left
    // that can hold the score back. Once it is deleted, the same refresh posts.
    Prefs::SetInt("PvPCheaterDontSendScore", 1);
    Refresh();
    EXPECT_FALSE(backend.Score(UserId()));

    Prefs::DeleteKey("PvPCheaterDontSendScore");
    Refresh();
    // The save still has no points here, so the 1 is the lower bound at work. With 2 points the
    // score is posted as it stands.
    EXPECT_EQ(backend.Score(UserId()), 1);
    Save().SetPvpPoints(2);
    Refresh();
    EXPECT_EQ(backend.Score(UserId()), 2);
}

TEST_F(Leaderboard, TheProfileIsRewrittenOnlyWhenItDiffersFromTheSave) {
    const auto rewrites = [this] { return Sent("POST", "/v2/player_profile/update"); };
    // The launch in SetUp has already sent one update, so the counts go on from 1 and a refresh
    // without a change must leave them alone.
    EXPECT_EQ(rewrites(), 1);
    Refresh();
    EXPECT_EQ(rewrites(), 1);
    Save().SetPlayerName("Ada");
    Refresh();
    EXPECT_EQ(rewrites(), 2);
    Save().SetCurrentEquippedSkinID("Chara1", "Gold");
    Refresh();
    EXPECT_EQ(rewrites(), 3);
}

TEST_F(Leaderboard, RowsKeepTheBackendsOrderAndOneWithoutDetailsIsMadeUp) {
    const std::string stranger = backend.CreateAccount("device", "stranger");
    // The details do not parse as JSON, so the row gets an invented name and the default character
    // instead of "Mallory", yet keeps its 90 points.
    backend.SetProfile(stranger, "Mallory", "not JSON");
    backend.SetScore(stranger, 90);
    backend.SetScore(UserId(), 40);
    Refresh();

    const std::vector<FakePlayerInfo>& rows = NakamaLeaderboardManager::Instance->topRecords;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].fullName, testing::MatchesRegex("Player[0-9]{1,4}"));
    EXPECT_EQ(rows[0].characterID, "Chara1");
    EXPECT_EQ(rows[0].currentPoints, 90);
    EXPECT_FALSE(rows[0].isRealPlayer);
    EXPECT_EQ(rows[1].fullName, Save().GetPlayerName());
    EXPECT_TRUE(rows[1].isRealPlayer);
}

}  // namespace
}  // namespace zolvane
