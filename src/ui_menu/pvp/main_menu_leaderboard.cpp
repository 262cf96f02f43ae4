/*
 * Fills a pool of cloned rows with one of three kinds of ranking and scrolls the list to a row.
 * Init must make the rows first, because the Show overloads only reuse them: ShowFirstRows
 * switches on as many as there are entries, and those are then set up. Entries beyond the pool are
 * left out.
 */
#include "ui_menu/pvp/main_menu_leaderboard.h"

#include "foundation/boot/r.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_ingame/widgets/leaderboard_item.h"

namespace zolvane {

namespace {

constexpr char kAutoScrollId[] = "PvPLeaderboardAutoScroll";
/// How far below the list's top edge the row scrolled to ends up.
constexpr float kRowDepth = 420;

}  // namespace

void MainMenuLeaderboard::Init(int itemsCount) {
    gridParent->DestroyChildren();
    listItems.clear();
    for (int row = 0; row < itemsCount; ++row) listItems.push_back(Clone(itemPrefab, gridParent));
}

void MainMenuLeaderboard::Show(const std::vector<FakePlayerInfo>& players) {
    const int rows = ShowFirstRows(Count(players));
    for (int row = 0; row < rows; ++row) listItems.at(row)->Setup(players.at(row), row + 1, {});
}

void MainMenuLeaderboard::Show(const std::vector<PvpSettings::RankData>& ranks) {
    const int reached = R::get->pvpRankingManager->GetCurrentRankIndex();
    const int rows = ShowFirstRows(Count(ranks));
    for (int rank = 0; rank < rows; ++rank) {
        // Rank 0 goes to the lowest shown row: with 5 rows, rank 4 lands in row 0. With fewer rows
        // than ranks, the highest ranks drop out. ScrollTo takes a row, so a ladder rank must be
        // turned round the same way before it is passed there.
        const Ref<LeaderboardItem> row = listItems.at(rows - 1 - rank);
        row->Setup(ranks.at(rank).rankUpRewards, rank + 1, reached >= rank);
        row->ShowEmblem(ranks.at(rank).icon, reached == rank);
    }
}

void MainMenuLeaderboard::Show(const std::vector<FakePlayerInfo>& players, const RewardsOfPlace& rewards) {
    // Fewer than three players give a negative count, which hides every row and skips the loop.
    const int rows = ShowFirstRows(Count(players) - kPodiumPlaces);
    for (int row = 0; row < rows; ++row) {
        // Row 0 holds place 3, which is shown as 4.
        const int place = row + kPodiumPlaces;
        listItems.at(row)->Setup(players.at(place), place + 1, rewards(place));
    }
}

int MainMenuLeaderboard::ShowFirstRows(int count) {
    for (int row = 0; row < Count(listItems); ++row) listItems.at(row)->object->SetActive(row < count);
    return std::min(count, Count(listItems));
}

void MainMenuLeaderboard::ScrollTo(int rank, bool tween) {
    KillAutoScroll();
    scrollView->StopMovement();
    // Row positions and the content's height are read below, so the layout has to be current even
    // right after rows were shown or hidden.
    Layouts::Rebuild(object);

    // In the content's own units, which stay true while a popup is still growing.
    const float depth = gridParent->LocalRect().max.y - listItems.at(rank)->object->LocalPosition().y;
    const float furthest = std::max(0.0f, gridParent->Size().y - scrollView->object->Size().y);
    // A row 1000 deep asks for an offset of 580, which stands if 2000 of content in a view of 1200
    // allows up to 800. A row 75 deep would give -345 and is held at 0.
    const Vec2 offset{0, Clamp(depth - kRowDepth, 0.0f, furthest)};
    if (tween) {
        Tween::AnchoredMove(gridParent, offset, 0.5f).Id(kAutoScrollId);
    } else {
        gridParent->SetAnchoredPosition(offset);
    }
}

void MainMenuLeaderboard::KillAutoScroll() {
    Tweens(kAutoScrollId).Kill();
}

}  // namespace zolvane
