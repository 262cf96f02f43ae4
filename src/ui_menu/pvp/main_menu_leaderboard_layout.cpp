/*
 * Builds a stretched scroll list around an empty column and hands its parts to the component; rows
 * come only when Init clones the template. The column fits its height to its rows, and ScrollTo
 * derives the furthest offset from that height.
 */
#include "ui_menu/pvp/main_menu_leaderboard.h"

#include "ui_ingame/widgets/leaderboard_item.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<MainMenuLeaderboard> BuildMainMenuLeaderboard(float rowWidth, std::string_view scoreIcon) {
    const Node rows = Node("Rows").Column(10, {0, 10}).FitHeight();
    const Node root = ScrollList("Leaderboard", rows).Stretch();
    const auto list = root.Add<MainMenuLeaderboard>();
    list->gridParent = rows.object;
    list->scrollView = root.Get<ScrollView>();
    list->itemPrefab = BuildLeaderboardItem(rowWidth, scoreIcon);
    return list;
}

}  // namespace zolvane
