/*
 * Builds the wave bar's nodes, loads its sprites and ties the nodes to the fields of WaveBar. Init
 * isn't called here, so it is left to whoever takes the result.
 */
#include "ui_ingame/hud/hud_metrics.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<WaveBar> BuildWaveBar() {
    // Both icon holders use this height, so GoToNextReward needs to move the second along x only.
    constexpr float kBarY = -34;
    const Node root("WaveBar");
    const auto bar = root.Add<WaveBar>();
    // SpriteOf picks from these at each reset. Both icons are built with an empty sprite and get a
    // real one from ResetBar.
    bar->spriteChest = Sprite("props/chest_wood");
    bar->spriteLuckyChest = Sprite("props/chest_lucky");
    bar->spriteShop = Sprite("props/chest_shop");
    bar->spriteLuckyShop = Sprite("props/chest_shop_lucky");
    bar->spriteEndWave = Sprite("icons/crown");
    bar->spriteApocalypse = Sprite("icons/skull");
    bar->spriteTrophy = Sprite("icons/trophy");

    // It takes what the counters leave of the top row.
    root.Band(Anchor::Top, 140, 0, (kMargin + hud::kRightCornerWidth) / 2)
        .Pivot(0.5f, 0.5f)
        .At((kMargin - hud::kRightCornerWidth) / 2, hud::kFirstRowY)
        .Holds({
            Label("Wave", kHeading).Stretch({10, -8, 200, 62}).Align(Anchor::Left).As(bar->waveText),
            Bar("Progress", Tone::Gold, 0).Stretch({0, 78, 170, 10}).As("Fill", bar->fillBar),
            Pill("Next", kInk)
                .Size(130, 16)
                .CenterAt(Anchor::Right, -50, kBarY)
                .Pivot(1, 0.5f)
                .With<CanvasGroup>()
                .As(bar->iconCont2)
                .Holds({
                    Icon("Icon", {}, 96).CenterAt(Anchor::Right, 0, 8).As(bar->icon2),
                }),
            Node("Reward")
                .Size(0)
                .CenterAt(Anchor::Right, -160, kBarY)
                .With<CanvasGroup>()
                .As(bar->iconCont)
                .Holds({
                    Icon("Icon", {}, 116).At(0, 12).As(bar->icon),
                }),
        });
    return bar;
}

}  // namespace zolvane
