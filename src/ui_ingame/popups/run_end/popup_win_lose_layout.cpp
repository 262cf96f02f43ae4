/*
 * Builds the node trees of the three run-end popups and of the wave bar that the win and lose
 * popups share. Each builder creates the popup component first, because the As calls then store
 * the new nodes in its fields, which is how the popup's own code reaches its texts and buttons.
 * Heading and Payout supply the parts common to all three, placed by the offsets below.
 */
#include "ui_ingame/popups/run_end/popup_win_lose.h"

#include "foundation/effects/effects.h"
#include "ui_ingame/popups/run_end/progress_bar_win_lose.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// From the middle of the screen. The toasts come as a run ends: the emblem stands below the quest toast's place, and
// what follows it is packed close enough to leave the challenge toast room under the last choice.
constexpr float kEmblemY = 550;
constexpr float kEmblemSide = 300;
// Heading puts the ribbon's centre 205 under the emblem, at 550 - 205 = 345, so a line of text
// here is centred 170 below the ribbon.
constexpr float kUnderRibbonY = 175;
constexpr float kProgressY = -215;
// The progress panel is 190 high around -215 and ends at -310; the reward panel is 220 high around
// -490 and starts at -380. The 70 between them hold the win popup's line at -345, so these two
// heights move together.
constexpr float kPayoutY = -490;

/// The emblem on its sunburst, over the title's ribbon.
Node Heading(std::string titleKey, Tone tone, std::string_view emblem, Color rays) {
    // The node has no size and serves as a single point: the rays, emblem and ribbon are placed
    // from it, and moving kEmblemY moves them together.
    return Node("Heading")
        .Size(0)
        .At(0, kEmblemY)
        .Holds({
            Rays(1300, rays),
            Icon("Glow", "fx/glow", 680).Tint(rays),
            Swaying(Icon("Emblem", emblem, kEmblemSide), 3),
            Ribbon("Ribbon", std::move(titleKey), tone, 720).At(0, -205).Scale(1.35f),
        });
}

// x counts from the middle of the screen, but y from the emblem. The tilt follows from x: -260
// gives 16.25 degrees and 260 gives -16.25, so a mirrored pair leans in opposite directions.
Node Star(float x, float y, float side, float delay) {
    return Icon("Star", "icons/star", side)
        .At(x, kEmblemY + y)
        .Rotate(-x / 16)
        .With<UIAnimation>([&](UIAnimation& pop) {
            // With delays of 0.7 and 0.9 and a duration of 0.4, the second star starts 0.2 seconds
            // before the first has settled.
            pop.Delay = delay;
            pop.Duration = 0.4f;
            pop.Animations = {{AnimationType::Scale, Vec3(0), Vec3(1), Ease::OutBack}};
        });
}

/// The reward and the two ways to take it.
Node Payout(Ref<PopupWinLose> popup) {
    // Fills the popup's fields as it builds, so it runs once for each popup. The plain choice is
    // one node stored twice, as the close button and as its text, and is bound to GetSmallReward
    // here. The video button gets no action here.
    const auto video = BuildButtonPurchase("GetReward");
    video->callToActionOnEnabled = video->shineOnEnabled = true;
    video->callToActionRatio = 0.95f;
    // The plain choice is registered below as the popup's close button, so this is what holds it
    // back while the video is already on offer.
    popup->delayedCloseButton = true;
    return Node("Payout")
        .Size(0)
        .At(0, kPayoutY)
        .Holds({
            Panel("Reward")
                .Size(kDialogContentWidth, 220)
                .Holds({
                    Caption("Caption", "Popups.Reward", kSmall).At(0, 64).Tint(kMuted),
                    Label("Amount", kHuge).Width(680).At(0, -22).As(popup->textReward),
                }),
            Node(video)
                .Size(680, 190)
                .At(0, -245)
                .As(popup->buttonPurchase)
                .Holds({
                    Badge("Multiplier", Tone::Red, 120)
                        .CenterAt(Anchor::TopRight, -20, -14)
                        .Rotate(-12)
                        .As(popup->multiplierText),
                }),
            QuietButton("NoThanks", {})
                .Width(kDialogContentWidth)
                .At(0, -420)
                .As(popup->closeButton)
                .As(popup->buttonCloseText)
                .OnClick(popup, &PopupWinLose::GetSmallReward),
        });
}

}  // namespace

Ref<ProgressBarWinLose> BuildProgressBarWinLose() {
    const Node root = Panel("Progress").Size(kDialogContentWidth, 190);
    const auto view = root.Add<ProgressBarWinLose>();
    root.Holds({
        Bar("Bar", Tone::Green, 820, 76)
            .At(0, 36)
            .As("Fill", view->barFill)
            .Holds({Label("Percent").Stretch().As(view->textPercent)}),
        Label("Waves").At(0, -38).As(view->textWaves),
        // Shorter than the bar, so that the hero has ground under their feet at both ends, and room to fall.
        Node("Path")
            .Size(630, 0)
            .CenterAt(Anchor::Top, 15, -4)
            .As(view->bar)
            .Holds({
                Node("Walker")
                    .Size(0)
                    .CenterAt(Anchor::Left)
                    .As(view->characterCont)
                    .Holds({
                        Picture("Hero", {}).Size(160, 220).Pivot(0.5f, 0).As(view->character),
                    }),
            }),
    });
    return view;
}

Ref<PopupWin> BuildPopupWin() {
    const auto popup = Node("PopupWin").Add<PopupWin>();
    // The finale effect starts inactive and is kept in a field to be set off later. The confetti
    // hangs on the frame outside Content and has no field.
    PopupFrame(popup, Layer("Content").Holds({
                          Heading("Popups.Win.Title", Tone::Blue, "icons/trophy", kGold),
                          Star(-260, -40, 150, 0.7f),
                          Star(260, -40, 150, 0.9f),
                          Caption("Completion", "Popups.Win.Complete", kHeading)
                              .Width(kDialogWidth)
                              .At(0, kUnderRibbonY)
                              .Tint(kGold)
                              .As(popup->completionText),
                          Node(BuildProgressBarWinLose()).At(0, kProgressY).As(popup->progressBar),
                          Payout(popup),
                          Caption("Reduced", "Popups.Win.Reduced", kSmall)
                              .Width(kDialogWidth)
                              .At(0, kProgressY - 130)
                              .Tint(kMuted)
                              .As(popup->reducedRewardsText),
                          Node(Effects::Template("popup_win_finale")).At(0, kEmblemY).Inactive().As(popup->finaleFX),
                      }))
        .Holds({Node(Effects::Template("popup_win_confetti")).Size(0).CenterAt(Anchor::Top, 0, 40)});
    return popup;
}

// The advice stands where the win popup has its completion line. Its text is fixed by the key, so
// it needs no field.
Ref<PopupLose> BuildPopupLose() {
    const auto popup = Node("PopupLose").Add<PopupLose>();
    PopupFrame(popup, Layer("Content").Holds({
                          Heading("Popups.Lose.Title", Tone::Red, "icons/skull", kViolet.WithAlpha(0.5f)),
                          Caption("Advice", "Popups.Lose.Advice").Width(kDialogWidth).At(0, kUnderRibbonY).Tint(kMuted),
                          Node(BuildProgressBarWinLose()).At(0, kProgressY).As(popup->progressBar),
                          Payout(popup),
                      }));
    return popup;
}

// progressBar stays unset here, so code shared through PopupWinLose has to allow for its absence.
// The tokens take up that room instead, with the caption at 175 - 110 = 65 and the amount at 175 -
// 250 = -75.
Ref<PopupWinSocialMode> BuildPopupWinSocialMode() {
    const auto popup = Node("PopupWinSocialMode").Add<PopupWinSocialMode>();
    PopupFrame(
        popup,
        Layer("Content").Holds({
            Heading("Popups.League.Title", Tone::Violet, "icons/league", kGem),
            Caption("Caption", "Popups.League.Tokens").Width(kDialogWidth).At(0, kUnderRibbonY - 110).Tint(kMuted),
            Label("Tokens", kHuge).Width(kDialogWidth).At(0, kUnderRibbonY - 250).As(popup->tokensText),
            Payout(popup),
        }));
    return popup;
}

}  // namespace zolvane
