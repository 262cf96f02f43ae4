/*
 * Builds the row of lives and the row of won rounds for a PvP match. Each row starts with one
 * sample element, stored in the component's list, that has a dark and a bright picture on the same
 * spot. A Stage node of no size holds the piece that flies or breaks, apart from the row's
 * elements.
 */
#include "ui_ingame/pvp/heart_panel.h"

#include "foundation/effects/effects.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// The dark shape of something that is not there.
Node Missing(std::string name, std::string_view sprite, float side) {
    return Icon(std::move(name), sprite, side).Edit<Image>([](Image& image) {
        // A full flash paints the sprite in one flat colour, so the bright picture's own sprite
        // also serves as its empty shape.
        image.flash = 1;
        image.flashColor = kInk;
        image.SetAlpha(0.75f);
    });
}

}  // namespace

Ref<HeartPanel> BuildHeartPanel(float heartSize) {
    const Node root = Row("Lives", heartSize / 8);
    const auto panel = root.Add<HeartPanel>();
    const Node heart = Node("Heart").Size(heartSize);
    const auto life = heart.Add<HeartObject>();
    // HeartPanel::Refresh clones the sample heart with both its pictures. The Stage sits in the
    // same row, and IgnoreLayout keeps it from taking a place among the hearts.
    root.Holds({
        heart.As(panel->hearts)
            .Holds({
                Missing("Lost", "icons/heart", heartSize).As(life->disableHeart),
                Icon("Left", "icons/heart", heartSize).As(life->enableHeart),
            }),
        Node("Stage")
            .Size(0)
            .IgnoreLayout()
            .As(panel->heartAnimDestination)
            .Holds({
                Node(Effects::Template("pvp_heart_burst")).Inactive().As(panel->heartFX),
                Icon("Breaking", "icons/heart", heartSize).Inactive().As(panel->heartAnim),
            }),
    });
    return panel;
}

Ref<RoundsBar> BuildRoundsBar(float medalSize) {
    // Room for six medals side by side without gaps: a medal of 60 gives 360 by 60.
    const Node root = Node("Rounds").Size(medalSize * 6, medalSize);
    const auto bar = root.Add<RoundsBar>();
    const Node round = Node("Round").Size(medalSize);
    const auto element = round.Add<RoundsBarElement>();
    root.Holds({
        Row("Medals", 0)
            .Holds({
                round.As(bar->roundsElements)
                    .Holds({
                        Missing("ToWin", "icons/medal", medalSize).As(element->MedalDisable),
                        Icon("Won", "icons/medal", medalSize).As(element->MedalDone),
                    }),
            }),
        Node("Stage")
            .Size(0)
            .As(bar->medalAnimOrigin)
            .Holds({
                Icon("Flying", "icons/medal", medalSize).Inactive().As(bar->medalAnim),
            }),
    });
    return bar;
}

}  // namespace zolvane
