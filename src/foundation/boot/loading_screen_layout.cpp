/*
 * Builds the loading screen as a tree of nodes, with children listed from back to front: the
 * landscape first, the table with the progress bar last. The view is added to the canvas before
 * the tree is made, because building the bar fills in the view's _loadingBar. From then on the
 * view's Update copies the controller's progress into that bar each frame.
 */
#include "engine/platform/device.h"
#include "foundation/boot/loading_controller.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// Logo makes a letter of each byte, so only single-byte characters work here.
constexpr std::string_view kGameName = "ZOLVANE";
constexpr TextStyle kLogo{200, kWhite, {kInk, 0.1f, 0.09f}};
/// From the bottom of the screen.
constexpr float kHorizon = 900;
constexpr float kTableTop = 510;

/// Drifts its object up and down, at a pace that depends on where it is so that neighbours fall out of step.
class Hover : public Component {
    void Start() override {
        // Between 0.9 and 1.2 seconds each way; an object at x = 0 takes 0.9.
        const float seconds = 0.9f + 0.3f * std::abs(std::sin(object->LocalPosition().x));
        Tween::AnchoredMoveY(object, 18, seconds).Relative().Eased(Ease::InOutSine).Loops(kEndless, LoopType::Yoyo);
    }
};

/// A picture with its own pivot at a height above the bottom of the screen.
Node Standing(std::string name, std::string_view sprite, float x, float y, float scale = 1) {
    // The sprite's own pivot is the point that lands on x and y, so landscape layers given the
    // same height line up on the horizon.
    const Vec2 pivot = Sprite(sprite).Pivot();
    return Picture(std::move(name), sprite).CenterAt(Anchor::Bottom).Pivot(pivot.x, pivot.y).At(x, y).Scale(scale);
}

// One point and one scale place both pictures, so the shadow stays with the fighter and grows with
// it: a scale of 1.9 gives a shadow of 1.425.
Node Fighter(std::string name, std::string_view sprite, float x, float y, float scale) {
    return Layer(std::move(name))
        .Holds({
            Picture("Shadow", "fx/shadow").CenterAt(Anchor::Bottom, x, y).Scale(scale * 0.75f),
            Standing("Picture", sprite, x, y, scale),
        });
}

Node Landscape() {
    return Layer("Landscape")
        .Holds({
            Standing("Sky", "worlds/plains/sky", 0, kHorizon, 1.8f),
            Rays(2300, kWhite.WithAlpha(0.3f)).CenterAt(Anchor::Bottom, 0, 1150),
            Standing("Far", "worlds/plains/far", 0, kHorizon),
            Standing("Near", "worlds/plains/near", 0, kHorizon),
            Standing("Ground", "worlds/plains/ground", 0, kHorizon),
        });
}

/// The letters stand on an arch.
Node Logo() {
    const Node logo = Node("Logo").Size(1040, 260).Row(-6);
    for (int index = 0; index < Count(kGameName); ++index) {
        // Whole-number division makes the middle letter 0: seven letters run from -3 to 3.
        const float fromMiddle = static_cast<float>(index - Count(kGameName) / 2);
        const Node letter = Label("Letter", kLogo, std::string(1, kGameName[index])).Edit<Text>([](Text& text) {
            text.gradientTop = kPaper;
            text.gradientBottom = kGold;
        });
        const float width = letter.Get<Text>()->PreferredSize().x;
        // Twice the measured width gives the label slack against wrapping, while its Place keeps
        // the true width for the row. An outermost letter, 3 from the middle, sinks by 7 * 9 = 63
        // and turns by 12 degrees.
        letter.Width(2 * width).At(0, -7 * fromMiddle * fromMiddle).Rotate(-4 * fromMiddle);
        // The row arranges the Places, which leaves each letter's own shift and turn alone.
        logo.Holds({Node("Place").Size(width, 260).Holds({letter})});
    }
    return logo;
}

Node FlyingItem(std::string_view sprite, float x, float y, float degrees) {
    return Picture("Item", sprite).At(x, y).Scale(0.8f).Rotate(degrees).With<Hover>();
}

Node OverflowingBag() {
    return Node("Bag").Holds({
        FlyingItem("items/torch@level2", -385, 320, 32),
        FlyingItem("items/potion", -215, 500, 16),
        FlyingItem("items/sword@level3", 0, 540, 0),
        FlyingItem("items/bomb", 215, 500, -14),
        FlyingItem("items/frostwand@level2", 385, 320, -32),
        Icon("Coin", "currency/soft", 90).At(-190, 300).With<Hover>(),
        Icon("Gem", "currency/hard", 90).At(195, 305).With<Hover>(),
        Picture("Shadow", "fx/shadow").At(0, -290).Scale(2.9f),
        Icon("Satchel", "bag_skins/satchel", 640),
    });
}

}  // namespace

Ref<LoadingScreenView> BuildLoadingScreenView(Ref<LoadingController> controller) {
    const Node screen = OverlayCanvas("LoadingScreen");
    const Ref<LoadingScreenView> view = screen.Add<LoadingScreenView>();
    view->_controller = controller;

    screen.Holds({
        Landscape(),
        Logo().CenterAt(Anchor::Top, 0, -300),
        Caption("Tagline", "Loading.Tagline", kHeading).Width(1000).CenterAt(Anchor::Top, 0, -530),
        OverflowingBag().CenterAt(Anchor::Bottom, 0, 1030),
        Fighter("Hero", "heroes/chara1", -350, 590, 1.9f),
        Fighter("Slime", "enemies/slime", 370, 600, 1.7f),
        Backdrop("Table", kPanel, kPanelDark)
            .Band(Anchor::Bottom, kTableTop)
            .Holds({
                Backdrop("Edge", kInk).Band(Anchor::Top, 12),
                Caption("Loading", "Loading.Loading").At(0, 90),
                Bar("Bar", Tone::Gold, 820, 72).At(0, -10).As("Fill", view->_loadingBar),
                Label("Version", kSmall, Device::AppVersion()).Tint(kMuted).At(Anchor::Bottom, 0, kMargin),
            }),
    });
    // Empties the bar before the first Update. It must follow the building of the tree, which
    // supplies _loadingBar.
    view->UpdateTimer(0);
    return view;
}

}  // namespace zolvane
