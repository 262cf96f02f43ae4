/*
 * Builds the ad's tree of interface objects and ties it to the component that runs it.
 */
#include "services/sdk/ads/placeholder_ad.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<PlaceholderAd> PlaceholderAd::Build(bool rewarded) {
    const Node root = OverlayCanvas("PlaceholderAd", kSystemOrder);
    // Added before the layout, which needs it as the target of its click and close handlers and as
    // the holder of the two fields that As fills.
    const auto ad = root.Add<PlaceholderAd>();
    // Open calls ShowProgress as soon as this method returns, so both the progress and countdown
    // bindings must be in place by then.
    const Node content =
        Column("Content", kMargin)
            .Holds({
                Ribbon("Title", rewarded ? "PlaceholderAd.VideoTitle" : "PlaceholderAd.InterstitialTitle", Tone::Blue),
                Node("Picture")
                    .Size(kDialogContentWidth, 760)
                    .PointerTarget()
                    .With<Button>()
                    .OnClick(ad, &PlaceholderAd::Click)
                    .Holds({
                        Rays(900, kBlue),
                        Icon("Icon", "icons/video", 420),
                    }),
                Paragraph("Notice", "PlaceholderAd.Notice"),
                Row("Time").Holds({
                    Gauge("Progress", Tone::Green, 700).As(ad->progress),
                    Badge("Countdown", Tone::Violet, kTouchSize).As(ad->countdown),
                }),
            });
    // An interstitial earns nothing, so the hint about the reward is left out for it.
    if (rewarded)
        content.Holds({Paragraph("Hint", "PlaceholderAd.RewardHint", kDialogContentWidth, kSmall).Tint(kGold)});

    root.Holds({
        Backdrop("Backdrop", kPanel, kNight).PointerTarget(),
        content,
        IconButton("Close", Tone::Red, "icons/close")
            .At(Anchor::TopRight, -kMargin, -kMargin)
            .OnClick(ad, &PlaceholderAd::Close),
    });
    return ad;
}

}  // namespace zolvane
