/*
 * Builds the loading screen template on its own overlay canvas, with hero, name, rank bar and
 * entry cost, and sets the timings that EnterMatch and the rank bar use.
 */
#include "ui_ingame/pvp/pvp_loading_screen.h"

#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<PvpLoadingScreen> BuildPvpLoadingScreen() {
    // One above kLoadingOrder, so it covers what is drawn at that order.
    const Node root = OverlayCanvas("PvpLoadingScreen", kLoadingOrder + 1);
    const auto screen = root.Add<PvpLoadingScreen>();
    root.Holds({
        Backdrop("Background", kViolet, kInk).PointerTarget(),
        Rays(1500, kWhite.WithAlpha(0.18f)).At(0, 380),
        Icon("Shadow", "fx/shadow", 520).At(0, 90).Tint(kInk.WithAlpha(0.5f)),
        Node(BuildHeroPortrait(620)).At(0, 390).As(screen->hero),
        Label("PlayerName", kTitle).Width(kDialogContentWidth).At(0, -60).As(screen->playerName),
        Node(BuildPvpRankUI()).At(0, -290).As(screen->rankUI),
        Label("EntryCost").Width(kDialogContentWidth).At(0, -470).Tint(kGold).As(screen->entryCostText),
        Breathing(Caption("Searching", "Pvp.Searching", kHeading).Width(kDialogContentWidth).At(0, -820)),
    });
    // Long enough to watch the entry medals leave the bar.
    screen->rankUI->tweenDelay = 0.2f;
    // Replaces the default of 0.5. The bar waits 0.2 seconds of this, which leaves one second for
    // the medals to be seen leaving before the scene load starts.
    screen->beforeLoadingDelay = 1.2f;
    return screen;
}

}  // namespace zolvane
