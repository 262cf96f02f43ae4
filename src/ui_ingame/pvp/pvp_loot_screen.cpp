/*
 * Promotes the player by one rank and shows the old and new rank with the rewards, or leaves the
 * match at once if there is no higher rank.
 */
#include "ui_ingame/pvp/pvp_loot_screen.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_ingame/loot/loot_screen.h"

namespace zolvane {

void PvpLootScreen::Init() {
    basicLootScreen->Init();
    Hide();
}

void PvpLootScreen::ShowRankUp() {
    const Ref<PvpRankingManager> ranking = R::get->pvpRankingManager;
    if (ranking->IsLastRank()) return OnContinueClicked();

    // Taken before UpgradeRank, after which GetCurrentRank gives the new rank.
    const PvpSettings::RankData& previous = ranking->GetCurrentRank();
    ranking->UpgradeRank();
    previousRankIcon->sprite = previous.icon;
    newRankIcon->sprite = ranking->GetCurrentRank().icon;
    // The index has already moved on: going from 2 to 3, the old rank reads 3 and the new one 4.
    previousRankText->SetText(ToText(ranking->GetRankIndex()));
    newRankText->SetText(ToText(ranking->GetRankIndex() + 1));
    basicLootScreen->Show(previous.rankUpRewards, PlacementTransaction::PvpRankUp);
    R::get->economyManager->SaveAllCurrencyValues();
}

void PvpLootScreen::OnContinueClicked() {
    R::get->game->pvpManager->LeavePvpGame();
}

}  // namespace zolvane
