/*
 * Builds the dialog that closes a PvP match and ties its widgets to the screen component. The
 * component is created on the root node before the frame, because the tree stores its nodes in the
 * component's fields while it is being built. Apart from the decline click, the behaviour lives in
 * the component.
 */
#include "ui_ingame/pvp/pvp_end_final_screen.h"

#include "foundation/effects/effects.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/widgets/text_wave_effect.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// The confetti hangs under the caption, so switching congrats on or off takes both along.
Node Congrats() {
    return Caption("Congrats", "Pvp.Congrats", kTitle)
        .Width(kDialogContentWidth)
        .Tint(kGold)
        .With<TextWaveEffect>([](TextWaveEffect& wave) {
            wave.frequency = 0.02f;
            wave.speed = 6;
        })
        .Holds({Effects::Template("pvp_confetti")});
}

}  // namespace

Ref<PvpEndFinalScreen> BuildPvpEndFinalScreen() {
    const auto popup = Node("PvpResults").Add<PvpEndFinalScreen>();
    // closeButton, buttonCloseText and buttonPurchase are inherited from PopupBase, which can
    // therefore handle them itself. The decline button below fills the first two, and a click on
    // it goes to GetSmallReward.
    popup->delayedCloseButton = true;
    PopupFrame(popup,
               Dialog("Pvp.MatchOver")
                   .Holds({
                       Congrats().As(popup->congrats),
                       Node(BuildRoundsBar(140)).As(popup->roundsBar),
                       Node(BuildHeartPanel(100)).As(popup->heartPanel),
                       Node(BuildPvpRankUI()).As(popup->pvpRankUI),
                       Label("Reward", kHuge).As(popup->RVRewardText),
                       Node(BuildButtonPurchase("GetReward")).Width(620).As(popup->buttonPurchase),
                       // Its place is kept while it is folded away, so that nothing moves under the player's finger.
                       Node("Decline")
                           .Size(kDialogContentWidth, kTouchSize)
                           .Holds({
                               QuietButton("NoThanks", {})
                                   .Width(kDialogContentWidth)
                                   .As(popup->closeButton)
                                   .As(popup->buttonCloseText)
                                   .OnClick(popup, &PvpEndFinalScreen::GetSmallReward),
                           }),
                   }));
    return popup;
}

}  // namespace zolvane
