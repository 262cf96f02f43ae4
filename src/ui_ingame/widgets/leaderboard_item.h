#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class GenericCurrencyCartel;
struct FakePlayerInfo;

/// A row of a leaderboard, or of the ladder of PvP ranks.
class LeaderboardItem : public Component {
public:
    Ref<Image> background;
    /// Stands in for the number on a rank's row.
    Ref<Image> emblem;
    Ref<Text> textRank;
    Ref<Text> textScore;
    Ref<Text> textName;
    Ref<Object> scoreCartel;
    Color fakePlayersTextColor;
    Color playerTextColor;
    std::vector<Ref<GenericCurrencyCartel>> currencyRewards;
    Ref<Image> currencyValidatedImage;

    /// A rank of the ladder; one that is `validated` shows a tick in place of its rewards.
    void Setup(const std::vector<CurrencyWithAmount>& rewards, int rankIndex, bool validated);
    void Setup(const FakePlayerInfo& player, int rank, const std::vector<CurrencyWithAmount>& rewards);
    void ShowEmblem(Sprite picture, bool isPlayersRank);
    void SetupRewards(const std::vector<CurrencyWithAmount>& rewards);
};

/// 140 tall, with room for three rewards. `scoreIcon` is the sprite beside the score.
Ref<LeaderboardItem> BuildLeaderboardItem(float width = 880, std::string_view scoreIcon = "currency/event_score");

}  // namespace zolvane
