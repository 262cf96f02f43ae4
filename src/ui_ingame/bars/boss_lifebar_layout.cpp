/*
 * Assembles the boss bar and makes its trail by cloning the red fill, so that both have the same
 * shape and place.
 */
#include "ui_ingame/bars/boss_lifebar.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<BossLifebar> BuildBossLifebar() {
    const Node root("BossLifebar");
    const auto view = root.Add<BossLifebar>();
    const Node bar = Bar("Bar", Tone::Red, 820, 72).At(Anchor::BottomRight, 0, 4).As("Fill", view->fill);
    view->fillWhite = Clone(view->fill, bar.object);
    // Taking the fill's index pushes the fill one place up, so the trail is drawn beneath it. The
    // flash below turns the copy white.
    view->fillWhite->object->SetSiblingIndex(view->fill->object->SiblingIndex());
    view->fillWhite->object->name = "Trail";
    view->fillWhite->flash = 1;
    root.Size(900, 150).Holds({
        bar,
        Icon("Boss", "icons/boss", 136).CenterAt(Anchor::BottomLeft, 66, 52),
        Label("Name").Stretch({146, 6, 20, 74}).Align(Anchor::Left).As(view->bossNameText),
    });
    return view;
}

}  // namespace zolvane
