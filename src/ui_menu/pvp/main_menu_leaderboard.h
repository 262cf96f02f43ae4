#pragma once

#include "foundation/economy/fake_player_info.h"
#include "foundation/prelude.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

class LeaderboardItem;

/// A scrolling list of rows, for the PvP leaderboard, the PvP ladder and the league's rankings.
class MainMenuLeaderboard : public Component {
public:
    /// The league's list starts after the podium.
    static constexpr int kPodiumPlaces = 3;
    using RewardsOfPlace = std::function<std::vector<CurrencyWithAmount>(int place)>;

    /// Replaces the rows with that many new ones.
    void Init(int itemsCount);
    /// Players, ranked from 1. Rows that are left over are hidden.
    void Show(const std::vector<FakePlayerInfo>& players);
    /// The ladder, highest rank first.
    void Show(const std::vector<PvpSettings::RankData>& ranks);
    /// The league's players from the fourth on, each with the rewards of their place, which counts from 0.
    void Show(const std::vector<FakePlayerInfo>& players, const RewardsOfPlace& rewards);

    /// To the row of that index.
    void ScrollTo(int rank, bool tween);
    void KillAutoScroll();

    std::vector<Ref<LeaderboardItem>> listItems;
    Ref<LeaderboardItem> itemPrefab;
    /// The scrolled content, which holds the rows.
    Ref<Object> gridParent;
    Ref<ScrollView> scrollView;

private:
    /// Hides the others, and says how many there are to fill.
    int ShowFirstRows(int count);
};

/// Covers its parent.
Ref<MainMenuLeaderboard> BuildMainMenuLeaderboard(float rowWidth, std::string_view scoreIcon);

}  // namespace zolvane
