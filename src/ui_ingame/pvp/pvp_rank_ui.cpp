/*
 * Shows the player's PvP rank and the medals gathered towards the next one. `Refresh` draws the
 * present state at once, while `TweenScore` counts up to a total that the ranking manager does not
 * hold yet; both draw through `ShowMedals`.
 */
#include "ui_ingame/pvp/pvp_rank_ui.h"

#include "foundation/boot/r.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_ingame/pvp/pvp_texts.h"
#include "ui_ingame/widgets/better_fill_bar.h"

namespace zolvane {

namespace {

std::optional<int> MedalsGoal(const PvpRankingManager& ranking) {
    if (ranking.IsLastRank()) return std::nullopt;
    return ranking.GetCurrentRank().medalsNeeded;
}

}  // namespace

void PvpRankUI::Refresh() {
    const PvpRankingManager& ranking = *R::get->pvpRankingManager;
    rankIcon->sprite = ranking.GetCurrentRank().icon;
    rankText->SetText(Numbered("Pvp.rank", ranking.GetRankIndex() + 1));
    ShowMedals(ranking.GetCurrentScore(), MedalsGoal(ranking));
}

void PvpRankUI::TweenScore(int valueToAdd) {
    const PvpRankingManager& ranking = *R::get->pvpRankingManager;
    const int from = ranking.GetCurrentScore();
    // The manager works out the new total, so the count ends on its result even where that differs
    // from a plain sum.
    const int change = ranking.GetScoreAfterAdding(valueToAdd) - from;
    // Start and goal are captured now, so medals credited during the delay are not counted twice:
    // from 40 with a change of 15, it runs from 40 to 55.
    Tween::Value(this, 0, static_cast<float>(change), 1, [this, from, goal = MedalsGoal(ranking)](float added) {
        ShowMedals(from + RoundToInt(added), goal);
    }).Delay(tweenDelay);
}

void PvpRankUI::ShowMedals(int medals, std::optional<int> goal) {
    pointsText->SetText(goal ? Format("{0} / {1}", medals, *goal) : ToText(medals));
    // Without the casts, 30 of 50 medals would divide as integers and give 0, not 0.6.
    fillBar->SetBarFill(goal ? static_cast<float>(medals) / static_cast<float>(*goal) : 1);
}

}  // namespace zolvane
