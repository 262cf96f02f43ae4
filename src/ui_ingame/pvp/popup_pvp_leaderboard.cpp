/*
 * Shows a loading sign until the backend has records, then fills the table with them and scrolls
 * to the player. The player's own row is rebuilt from the save on the way.
 */
#include "ui_ingame/pvp/popup_pvp_leaderboard.h"

#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "foundation/boot/r.h"
#include "foundation/save/save_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"

namespace zolvane {

namespace {

constexpr int kMostRecords = 100;

std::vector<FakePlayerInfo> TopRecords() {
    const Ref<NakamaLeaderboardManager> backend = NakamaLeaderboardManager::Instance;
    std::vector<FakePlayerInfo> records;
    // Without a backend the list stays empty, which WaitForRecords takes as not loaded yet.
    if (backend) records = backend->topRecords;
    records.resize(std::min(Count(records), kMostRecords));
    return records;
}

}  // namespace

void PopupPVPLeaderboard::Show(bool instant, bool forceInstantBackground, float delay) {
    PopupBase::Show(instant, forceInstantBackground, delay);
    // Ends the wait of an earlier opening, so that two never run at once.
    waiting.Stop();
    loadingCont->SetActive(true);
    waiting = Run(WaitForRecords());
}

Sequence PopupPVPLeaderboard::WaitForRecords() {
    while (TopRecords().empty()) co_await Seconds(1);
    loadingCont->SetActive(false);
    ShowRecords(TopRecords());
}

/// The backend's row for the player may be out of date, so it gives way to one made from the save.
void PopupPVPLeaderboard::ShowRecords(std::vector<FakePlayerInfo> players) {
    const Ref<PvpRankingManager> ranking = R::get->pvpRankingManager;
    std::erase_if(players, [](const FakePlayerInfo& player) { return player.isRealPlayer; });
    if (ranking->IsLastRank()) {
        players.push_back({.fullName = SaveManager::get->GetPlayerName(),
                           .currentPoints = ranking->GetCurrentScore(),
                           .isRealPlayer = true});
        // The player was added at the end and the sort is stable, so a tie puts them last: 40
        // points among 50, 40 and 40 come fourth.
        std::ranges::stable_sort(players, std::greater(), &FakePlayerInfo::currentPoints);
    }
    leaderboard->Init(Count(players));
    leaderboard->Show(players);

    const auto own = std::ranges::find(players, true, &FakePlayerInfo::isRealPlayer);
    // Below the last rank there is no own row, and the table stays unscrolled.
    if (own != players.end()) leaderboard->ScrollTo(static_cast<int>(own - players.begin()), false);
}

}  // namespace zolvane
