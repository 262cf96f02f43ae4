/*
 * Builds a leaderboard row that can serve both uses: the emblem and the tick are present but
 * inactive until the row's setup calls for them.
 */
#include "ui_ingame/widgets/leaderboard_item.h"

#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<LeaderboardItem> BuildLeaderboardItem(float width, std::string_view scoreIcon) {
    const Node root = Card("LeaderboardItem", Tone::Dark);
    const auto row = root.Add<LeaderboardItem>();
    row->playerTextColor = kGold;
    // Each call makes another badge for `currencyRewards`, in the order in which SetupRewards
    // fills them. The tile's own image is disabled, so only the icon and amount show on the row.
    const auto reward = [&] {
        return Node(BuildGenericCurrencyCartel(112))
            .Edit<Image>([](Image& tile) { tile.SetEnabled(false); })
            .Width(96)
            .As(row->currencyRewards);
    };
    // The emblem is a child of the rank label, so it takes the number's place without a column of
    // its own. The name is the flexible part and absorbs a change in `width`.
    root.Size(width, 140)
        .As(row->background)
        .Row(8, {16, 0, 24, 8})
        .Holds({
            Label("Rank").Width(96).As(row->textRank).Holds({Icon("Emblem", {}, 104).Inactive().As(row->emblem)}),
            Label("Name").Flexible().Align(Anchor::Left).As(row->textName),
            reward(),
            reward(),
            reward(),
            Icon("Validated", "icons/check", 84).Tint(kLeaf).Inactive().As(row->currencyValidatedImage),
            Counter("Score", scoreIcon, 210).As(row->scoreCartel).As("Amount", row->textScore),
        });
    return row;
}

}  // namespace zolvane
