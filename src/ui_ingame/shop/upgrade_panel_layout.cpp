/*
 * Builds the look of an upgrade card and fills the fields that UpgradePanel writes to.
 * BuildUpgradePanel makes a plain card on a new object, while DressUpgradePanel does the work for
 * it and for subclasses.
 */
#include "ui_ingame/shop/upgrade_panel.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// The most levels that a card can show; an upgrade with a higher maxLevel still gets five places.
constexpr int kStarPlaces = 5;
constexpr float kStarSide = 56;

Node Body(std::string name, Tone tone, std::initializer_list<Node> details) {
    return Card(std::move(name), tone)
        .Stretch()
        .Holds({
            Icon("Halo", "fx/glow", 320).At(0, 120).Alpha(0.6f),
            Inset("Details").Band(Anchor::Bottom, 264, 96, 18).Holds(details),
        });
}

Node Stars(Ref<UpgradePanel> panel) {
    const Node row = Row("Stars", 4).CenterAt(Anchor::Bottom, 0, 60);
    // Both lists grow in step, so one index means the same place in each, as ShowStars expects.
    // The star is a child of its place and disappears with it.
    for (int i = 0; i < kStarPlaces; ++i) {
        row.Holds({
            Icon("Place", "icons/star", kStarSide)
                .Tint(kInk.WithAlpha(0.6f))
                .As(panel->starsBack)
                .Holds({
                    Icon("Star", "icons/star", kStarSide).As(panel->stars),
                }),
        });
    }
    return row;
}

}  // namespace

// The two bodies fill the same area, and Show turns on one of them. Title, icon and stars lie
// outside the bodies because both kinds use them.
Node DressUpgradePanel(Ref<UpgradePanel> panel) {
    return Node(panel)
        .Size(kUpgradePanelSize.x, kUpgradePanelSize.y)
        .Holds({
            Body("Stat", Tone::Blue,
                 {
                     Label("Gain", kTitle).Band(Anchor::Top, 116, -24, 12).Tint(kGold).As(panel->descBase),
                     Label("Value").Band(Anchor::Bottom, 70, 36, 12).As(panel->value),
                 })
                .As(panel->contBase),
            Body("Special", Tone::Violet, {Label("Description", kSmall).Stretch(14).As(panel->descSpecial)})
                .As(panel->contSpecial),
            Label("Title").Band(Anchor::Top, 124, -20, 18).As(panel->title),
            Icon("Icon", {}, 180).At(0, 112).As(panel->icon),
            Icon("Arrow", "inline/Up", 90).At(96, 62).As(panel->arrow),
            Stars(panel),
        });
}

Ref<UpgradePanel> BuildUpgradePanel() {
    const auto panel = Node("UpgradePanel").Add<UpgradePanel>();
    DressUpgradePanel(panel);
    return panel;
}

}  // namespace zolvane
