/*
 * Lays out stat rows and the two-column panel that holds them. The builders set type, colours and
 * references but leave the icon, name and value blank; StatCartel::Refresh fills these, so it must
 * run before a row has anything to tell.
 */
#include "ui_ingame/widgets/stat_cartel.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kRowHeight = 116;
constexpr float kRowGap = 12;

}  // namespace

Ref<StatCartel> BuildStatCartel(StatType type, StatComputingType computingType, float width) {
    constexpr float kTextLeft = 112;
    const Node root = Rounded(EnumName(type), kInk.WithAlpha(0.55f));
    const auto row = root.Add<StatCartel>();
    row->type = type;
    row->computingType = computingType;
    row->highlightColor = kLeaf;
    row->cappedColor = kGold;
    row->highlightColors = {kLeaf, kBlue, kGem, kGold};
    // StatCartel::Refresh looks up "Unknown" by name and shows it when the icon is hidden, so that
    // child must keep its name. Both are centred on the same spot, one taking the other's place.
    root.Size(width, kRowHeight)
        .Holds({
            Icon("Icon", {}, 84).CenterAt(Anchor::Left, 58).As(row->icon),
            Icon("Unknown", "icons/lock", 60).Alpha(0.35f).CenterAt(Anchor::Left, 58).Inactive(),
            Label("Name", kSmall).Stretch({kTextLeft, 4, 12, 58}).Align(Anchor::Left).Tint(kMuted).As(row->textName),
            Node("Figure")
                .Stretch({kTextLeft, 48, 12, 6})
                .Row(2)
                .Align(Anchor::Left)
                .Holds({
                    Label("Value").FitWidth().As(row->textValue),
                    Label("Unit", kSmall, "%").FitWidth().As(row->textUnit),
                }),
        });
    return row;
}

Ref<StatsPanel> BuildStatsPanel(const std::vector<StatType>& types, StatComputingType computingType) {
    // Two rows and one gap fill the content width exactly: a width of 900 would give (900 - 12) /
    // 2 = 444 a row.
    constexpr float kRowWidth = (kDialogContentWidth - kRowGap) / 2;
    const Node root("StatsPanel");
    const auto panel = root.Add<StatsPanel>();
    root.Width(kDialogContentWidth).Grid(2, {kRowWidth, kRowHeight}, Vec2(kRowGap)).FitHeight();
    for (const StatType type : types) {
        root.Holds({Node(BuildStatCartel(type, computingType, kRowWidth)).As(panel->statCartels)});
    }
    return panel;
}

}  // namespace zolvane
