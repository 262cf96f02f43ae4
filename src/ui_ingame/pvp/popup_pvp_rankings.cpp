/*
 * Fills the ladder with all the ranks from the settings and scrolls it to the player's current
 * one.
 */
#include "ui_ingame/pvp/popup_pvp_rankings.h"

#include "foundation/boot/r.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"

namespace zolvane {

void PopupPvPRankings::Show(bool instant, bool forceInstantBackground, float delay) {
    PopupBase::Show(instant, forceInstantBackground, delay);
    const Ref<PvpRankingManager> ranking = R::get->pvpRankingManager;
    const auto& ranks = ranking->Settings->ranks;
    leaderboard->Init(Count(ranks));
    leaderboard->Show(ranks);
    // Rows run from the highest rank down: of 10 ranks, index 0 is row 9 and index 9 is row 0.
    leaderboard->ScrollTo(std::max(0, Count(ranks) - 1 - ranking->GetCurrentRankIndex()), false);
}

}  // namespace zolvane
