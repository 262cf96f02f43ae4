/*
 * Lays out the rank panel: the emblem on the left, the rank's name beside it and the medal bar
 * below the name. The `PvpRankUI` is added first, because each part is stored in one of its fields
 * as it is built.
 */
#include "ui_ingame/pvp/pvp_rank_ui.h"

#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<PvpRankUI> BuildPvpRankUI() {
    const Node root = Inset("Rank").Size(kDialogContentWidth, 230);
    const auto rank = root.Add<PvpRankUI>();
    root.Holds({
        Icon("Emblem", {}, 210).At(Anchor::Left, 20).As(rank->rankIcon),
        Label("Name", kHeading).Width(580).At(110, 48).As(rank->rankText),
        Node(BuildBetterFillBar(Tone::Gold, 560, 72))
            .At(120, -46)
            .As(rank->fillBar)
            .Holds({
                Label("Medals").Stretch({50, 0}).As(rank->pointsText),
                Icon("Medal", "icons/medal", 104).CenterAt(Anchor::Left, 6, 4),
            }),
    });
    return rank;
}

}  // namespace zolvane
