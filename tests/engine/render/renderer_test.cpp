/*
 * Puts small scenes through the engine and checks single pixels of the captured frame against
 * colours worked out by hand. The fixture replaces the scene, steps the engine once and keeps the
 * capture in shot, which the colour check then reads; tests that change something between frames
 * capture again themselves. The last two tests look at the draw list instead and count its
 * vertices and batches.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rig.h"
#include "engine/render/test_pictures.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

// Builds small scenes and looks at the pixels that OpenGL makes of them.
class Drawing : public testing::Test {
protected:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 812;

    // The fault count, the screen and the list of layers outlive a test, so they are set anew
    // here. A test may therefore reorder the layers without harm to the next.
    Drawing() {
        ResetFaultCount();
        Screen::FitTo({kWidth, kHeight});
        Sorting::SetLayers({"Back", "Default"});
    }
    ~Drawing() override { EXPECT_EQ(FaultCount(), 0); }

    // A centred block spans -200 to 200 both ways, which the coordinates in the tests count on.
    static Node Block(Color color, const char* sprite = "") {
        return Node("Block").With<Image>([&](Image& image) { image.sprite = Sprite(sprite); }).Size(400).Tint(color);
    }
    static Node WorldBlock(Color color) { return WorldSprite("Block", "test/block").Tint(color); }

    void Show(std::initializer_list<Node> nodes) {
        Scenes::Root()->DestroyChildren();
        for (const Node& node : nodes) node.Under(Scenes::Root());
        engine.Step(0.01f);
        shot = offscreen.Capture(kWidth, kHeight);
    }
    void ShowOnCanvas(const Node& node) { Show({OverlayCanvas("Canvas").Holds({node})}); }

    // The point is in pixels of the virtual screen, from its centre.
    testing::AssertionResult Sees(Color color, float x = 0, float y = 0) const {
        // y counts upwards here while pixel rows count down, hence the minus. The factor takes
        // virtual pixels to those of the capture.
        const Vec2 at = (Screen::Size() / 2.f + Vec2(x, -y)) * (kHeight / Screen::kHeight);
        const Pixel seen = shot.At(FloorToInt(at.x), FloorToInt(at.y));
        // Leaves room for rounding in blends: 0.5 wants 127.5, so 124 to 131 pass.
        const auto near = [](int byte, float wanted) { return std::abs(byte - wanted * 255) < 4; };
        return testing::AssertionResult(near(seen.r, color.r) && near(seen.g, color.g) && near(seen.b, color.b))
               << "the pixel is " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
    }

    TestPictures pictures;
    Engine engine;
    Offscreen offscreen;
    Bitmap shot;
};

TEST_F(Drawing, SortsByLayerOrderDepthAndTree) {
    const auto atDepth = [](const Node& node, float z) {
        node.object->SetLocalPosition({0, 0, z});
        return node;
    };
    // Red has to win in each pair. It comes first in the tree in all but the seventh, where
    // nothing else differs and the later one wins; in the others it must beat the tree order. An
    // order of 9 in Back loses to a sprite left in its default layer, and between equals the
    // smaller z is in front. A group sorts as one, so the 9 inside it does not count against red's
    // 1. An overlay canvas lies over the world even at -5 against 9, and a nested canvas of order
    // 2 rises above another overlay's 1.
    const std::pair<Node, Node> redInFront[] = {
        {WorldBlock(kRed), WorldBlock(kBlue).Sorted("Back", 9)},
        {WorldBlock(kRed).Sorted("Default", 1), WorldBlock(kBlue)},
        {WorldBlock(kRed).Sorted("Default", 1), WorldBlock(kBlue).Sorted("Default", -2)},
        {atDepth(WorldBlock(kRed), -1), WorldBlock(kBlue)},
        {atDepth(WorldBlock(kRed), 1), atDepth(WorldBlock(kBlue), 2)},
        {atDepth(WorldBlock(kRed), -2), atDepth(WorldBlock(kBlue), -1)},
        {WorldBlock(kBlue), WorldBlock(kRed)},
        {WorldBlock(kRed).Sorted("Default", 1),
         Node("Group").With<SortingGroup>().Holds({WorldBlock(kBlue).Sorted("Default", 9)})},
        {WorldBlock(kRed).Sorted("Default", 1), WorldCanvas("Bar").Holds({Block(kBlue)})},
        {OverlayCanvas("Hud", -5).Holds({Block(kRed)}), WorldBlock(kBlue).Sorted("Default", 9)},
        {OverlayCanvas("Hud").Holds({Block(kRed).With<Canvas>().Sorted("Default", 2), Block(kGreen)}),
         OverlayCanvas("Popup", 1).Holds({Block(kBlue)})},
    };
    for (const auto& [first, second] : redInFront) {
        Show({first, second});
        EXPECT_TRUE(Sees(kRed)) << "case " << &first - &redInFront[0].first;
    }
}

TEST_F(Drawing, ALayerIsFoundAgainWhenItOrTheListOfLayersChanges) {
    Sorting sorting{"Back", 0};
    EXPECT_EQ(sorting.LayerIndex(), 0);
    sorting.layer = "Default";
    EXPECT_EQ(sorting.LayerIndex(), 1);
    // Copied after its index has been asked for, so the copy too must notice that the list of
    // layers changes afterwards.
    const Sorting copy = sorting;
    Sorting::SetLayers({"Default", "Back"});
    EXPECT_EQ(sorting.LayerIndex(), 0);
    EXPECT_EQ(copy.LayerIndex(), 0);
    sorting.layer = "Back";
    EXPECT_EQ(sorting.LayerIndex(), 1);
}

TEST_F(Drawing, ARigStandsOnItsObjectAsTheCameraSeesIt) {
    const Node doll("Doll");
    const Ref<Rig> rig = doll.Add<Rig>();
    // The royal doll has a hat and the plain one has not. Changing the picture must keep the
    // head's object, since others may hold a reference to it, and leave just body and head as
    // children.
    rig->SetPicture(Sprite("test/doll@royal"));
    const Ref<Object> head = rig->Part("head");
    rig->SetPicture(Sprite("test/doll"));
    EXPECT_EQ(rig->Part("head"), head);
    EXPECT_EQ(doll.object->ChildCount(), 2);

    // Camera and doll share the height 2, so the doll's feet are level with the screen's centre,
    // and one unit to the right comes out at 244. From there the doll is 200 wide and 400 tall:
    // 390 up is still head, 410 is background.
    Show({Node("Camera").With<Camera>([](Camera& camera) { camera.background = kGray; }).At(0, 2), doll.At(1, 2)});
    EXPECT_TRUE(Sees(kGray, 244, -10));
    EXPECT_TRUE(Sees(kBlue, 244, 10));
    EXPECT_TRUE(Sees(kRed, 244 - 90, 390));
    EXPECT_TRUE(Sees(kRed, 244 + 90, 390));
    EXPECT_TRUE(Sees(kGray, 244, 410));
}

TEST_F(Drawing, AppliesEachEffect) {
    // The red disc lies on a blue block. Alpha 0.5 gives half of each, a group at 0.25 a quarter
    // red and three quarters blue, and flash 0.5 goes halfway to white. Additive red keeps the
    // blue beneath it, and a gradient from black is halfway to red at the centre.
    const std::pair<std::function<void(Image&)>, Color> cases[] = {
        {[](Image& image) { image.SetAlpha(0.5f); }, {0.5f, 0, 0.5f}},
        {[](Image& image) { image.object->Add<CanvasGroup>()->alpha = 0.25f; }, {0.25f, 0, 0.75f}},
        {[](Image& image) { image.flash = 0.5f; }, {1, 0.5f, 0.5f}},
        {[](Image& image) { image.gray = 1; }, {0.3f, 0.3f, 0.3f}},
        {[](Image& image) { image.additive = true; }, {1, 0, 1}},
        {[](Image& image) { image.gradientTop = kBlack; }, {0.5f, 0, 0}},
        {[](Image& image) { image.shine = 0.5f; }, {1, 0.69f, 0.69f}},
        {[](Image& image) { image.SetEnabled(false); }, kBlue},
    };
    for (const auto& [effect, color] : cases) {
        ShowOnCanvas(Block(kBlue).Holds({Block(kRed, "test/disc").Edit<Image>(effect)}));
        EXPECT_TRUE(Sees(color));
        // This corner is about 269 from the centre, beyond the disc's radius of 200 but still on
        // the block, so an effect that spilled over the picture's whole square would show.
        EXPECT_TRUE(Sees(kBlue, -190, -190)) << "outside the disc";
    }
}

// What the renderer keeps of an object's components from frame to frame must follow each change to them.
TEST_F(Drawing, FollowsChangesToComponentsBetweenFrames) {
    const auto faded = [](float alpha) {
        return Block(kRed).With<CanvasGroup>([&](CanvasGroup& group) { group.alpha = alpha; });
    };
    // Under each tree lies a blue block, so blue means that the red image is not drawn. In the
    // removal case the first of two groups goes, leaving the image and a group that does not fade.
    // The two groups of the second fade multiply: 0.5 * 0.5 = 0.25.
    const struct {
        const char* change;
        Node tree;
        std::function<void(Object&)> make;
        Color before;
        Color after;
    } cases[] = {
        {"disabled", Block(kRed), [](Object& top) { top.Get<Image>()->SetEnabled(false); }, kRed, kBlue},
        {"enabled", Block(kRed).Edit<Image>([](Image& image) { image.SetEnabled(false); }),
         [](Object& top) { top.Get<Image>()->SetEnabled(true); }, kBlue, kRed},
        {"added", Node("Bare").Size(400), [](Object& top) { top.Add<Image>()->color = kRed; }, kBlue, kRed},
        {"removed before the image",
         Node("Faded")
             .Size(400)
             .With<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0.25f; })
             .With<Image>([](Image& image) { image.color = kRed; })
             .With<CanvasGroup>(),
         [](Object& top) { top.Get<CanvasGroup>()->RemoveFromObject(); },
         {0.25f, 0, 0.75f},
         kRed},
        {"faded", faded(1), [](Object& top) { top.Get<CanvasGroup>()->alpha = 0.25f; }, kRed, {0.25f, 0, 0.75f}},
        {"a second fade",
         faded(0.5f),
         [](Object& top) { top.Add<CanvasGroup>()->alpha = 0.5f; },
         {0.5f, 0, 0.5f},
         {0.25f, 0, 0.75f}},
        {"canvas disabled", Block(kRed).With<Canvas>(), [](Object& top) { top.Get<Canvas>()->SetEnabled(false); }, kRed,
         kBlue},
    };
    for (const auto& [change, tree, make, before, after] : cases) {
        ShowOnCanvas(Block(kBlue).Holds({tree}));
        EXPECT_TRUE(Sees(before)) << change;
        // No engine step comes between the change and the capture, so the renderer has to notice
        // the change by itself.
        make(*tree.object);
        shot = offscreen.Capture(kWidth, kHeight);
        EXPECT_TRUE(Sees(after)) << change;
    }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndFillsStopAtTheirAmount) {
    // The picture is 90 wide with a red edge of 25. Sliced, that edge keeps its width: 15 in from
    // the side is red and 35 in is blue. Merely stretched, it would be 25 / 90 * 1000 = 278 wide,
    // and (465, 165) would be red.
    ShowOnCanvas(Block(kWhite, "test/frame").Size(1000, 400));
    EXPECT_TRUE(Sees(kRed, 485, 0));
    EXPECT_TRUE(Sees(kBlue, 465, 165));
    EXPECT_TRUE(Sees(kRed, 0, 185));

    // Half of 1000 ends at x = 0. The shortened bar is sliced as a whole rather than cut off, so
    // it still ends in red just before 0.
    ShowOnCanvas(Block(kWhite, "test/frame").Size(1000, 400).Filled(Fill::Rightwards, 0.5f));
    EXPECT_TRUE(Sees(kRed, -15, 0)) << "a sliced bar keeps its end";
    EXPECT_TRUE(Sees(kBlack, 10, 0));

    // A quarter of the block is 100, and each straight fill is probed 10 to either side of its
    // end: leftwards from 200, 0.25 ends at x = 100. Radial fills go clockwise from the top. 0.125
    // is 45 degrees, so (90, 110) at 39 is filled and (110, 90) at 51 is empty; 0.875 ends at 315,
    // between points at 309 and 321.
    const struct {
        Fill fill;
        float amount;
        Vec2 filled;
        Vec2 empty;
    } cases[] = {
        {Fill::Leftwards, 0.25f, {110, 0}, {90, 0}},    {Fill::Upwards, 0.25f, {0, -110}, {0, -90}},
        {Fill::Downwards, 0.75f, {0, -90}, {0, -110}},  {Fill::Radial, 0.125f, {90, 110}, {110, 90}},
        {Fill::Radial, 0.875f, {-110, 90}, {-90, 110}},
    };
    for (const auto& [fill, amount, filled, empty] : cases) {
        ShowOnCanvas(Block(kRed, "test/block").Filled(fill, amount));
        EXPECT_TRUE(Sees(kRed, filled.x, filled.y)) << amount;
        EXPECT_TRUE(Sees(kBlack, empty.x, empty.y)) << amount;
    }
}

TEST_F(Drawing, ClipsAndMasksNestAndEndWithTheirTree) {
    // The outer clip reaches 150 up and down and the mask is a disc of radius 200, so red shows
    // only where both allow it. The inner clip lies at y 550 to 650, wholly outside the outer one,
    // and must narrow it to nothing rather than replace it. The blue block comes after the view
    // and shows that clip and mask have ended.
    ShowOnCanvas(Node("Page").Holds({
        Node("View").Size(1000, 300).With<RectClip>().Holds({
            Block(kGreen, "test/disc").With<Mask>().Holds({Block(kRed).Size(900).Rotate(30)}),
            Node("Away").At(0, 600).Size(100).With<RectClip>().Holds({Block(kGreen).Size(3000)}),
        }),
        Block(kBlue).At(0, -600),
    }));
    EXPECT_TRUE(Sees(kRed, 190, 0));
    EXPECT_TRUE(Sees(kBlack, 170, 140)) << "outside the mask";
    EXPECT_TRUE(Sees(kBlack, 0, 160)) << "outside the clip";
    EXPECT_TRUE(Sees(kBlack, 0, 600));
    EXPECT_TRUE(Sees(kBlue, 0, -600));
}

TEST_F(Drawing, TextHasItsOutlineAndShadowAndFollowsChanges) {
    const Node label = Node("Label").Size(1000).With<Text>([](Text& text) {
        text.fontSize = 600;
        text.edge = {kBlue, 0.1f, 0.1f};
        text.SetText("<color=#ff0000>I");
    });
    ShowOnCanvas(label);
    EXPECT_TRUE(Sees(kRed));
    // Above the letter the edge is over before 310, while as far below it the shadow still shows;
    // that tells the shadow from the outline.
    EXPECT_TRUE(Sees(kBlue, 0, 260));
    EXPECT_TRUE(Sees(kBlack, 0, 310));
    EXPECT_TRUE(Sees(kBlue, 0, -310));

    // A rim goes round the outline and the shadow alike.
    label.Get<Text>()->edge.rim = 0.05f;
    label.Get<Text>()->edge.rimColor = kGreen;
    engine.Step(0.01f);
    shot = offscreen.Capture(kWidth, kHeight);
    EXPECT_TRUE(Sees(kBlue, 0, 260));
    EXPECT_TRUE(Sees(kGreen, 0, 290));
    EXPECT_TRUE(Sees(kBlue, 0, -310));
    EXPECT_TRUE(Sees(kGreen, 0, -355));

    // Without the tag the letter is drawn in white. No engine step precedes this capture, so new
    // text must show at once.
    label.Get<Text>()->SetText("I");
    shot = offscreen.Capture(kWidth, kHeight);
    EXPECT_TRUE(Sees(kWhite));
}

TEST_F(Drawing, ATextsRimShowsWhereItLiesOverAnotherTextAndNotBetweenItsOwnLetters) {
    // Two texts whose outlines touch, the second drawn over the first. Their inks run together, and only the second's
    // rim tells where one text ends and the other begins; between the letters of one text the ink stays unbroken.
    const auto label = [](const char* letters) {
        return Node(letters).With<Text>([&](Text& text) {
            text.fontSize = 300;
            text.wrap = false;
            text.edge = {.color = kBlue, .outline = 0.15f, .rim = 0.06f, .rimColor = kGreen};
            text.SetText(std::string("<color=#ff0000>") + letters);
        });
    };
    const Node first = label("II");
    const Node second = label("I");
    const float firstWidth = first.Get<Text>()->PreferredSize().x;
    const float secondWidth = second.Get<Text>()->PreferredSize().x;
    // Puts the right end of the first text at 0 and the left end of the second at 30, a gap that
    // the outlines reach across.
    first.Size(firstWidth, 400).At(-firstWidth / 2, 0);
    second.Size(secondWidth, 400).At(secondWidth / 2 + 30, 0);
    Show({OverlayCanvas("Canvas").Holds({first, second})});

    // The colours met along the middle of the row, left to right, each once for each stretch of it.
    const auto colorsMet = [&] {
        std::string met;
        const int row = kHeight / 2;
        for (int x = 0; x < kWidth; ++x) {
            const Pixel pixel = shot.At(x, row);
            const auto is = [&](int r, int g, int b) {
                return std::abs(pixel.r - r) < 40 && std::abs(pixel.g - g) < 40 && std::abs(pixel.b - b) < 40;
            };
            // Blended pixels between two colours match none of the four, give 0 and are left out,
            // so smooth borders add nothing to the string.
            const char seen = is(255, 0, 0) ? 'r' : is(0, 0, 255) ? 'b' : is(0, 255, 0) ? 'g' : is(0, 0, 0) ? '.' : 0;
            if (seen && (met.empty() || met.back() != seen)) met += seen;
        }
        return met;
    };
    // From the left: the first text's rim, its two letters with unbroken outline between them,
    // then a single g. That is the second text's rim, lying over the first's right-hand one. The
    // second letter and its far rim follow.
    EXPECT_EQ(colorsMet(), ".gbrbrbgbrbg.") << "r letter, b outline, g rim, . nothing";

    // A text that has all but faded out takes its rim with it, as it does its outline.
    for (const Node& node : {first, second}) node.Get<Text>()->SetAlpha(0.1f);
    // At alpha 0.1 a full channel adds about 25, within the 40 allowed for black. A rim that
    // ignored the fade would still read as g.
    engine.Step(0.01f);
    shot = offscreen.Capture(kWidth, kHeight);
    EXPECT_EQ(colorsMet(), ".");
}

TEST_F(Drawing, ACrowdOfFlashingSpritesTakesFewDrawCalls) {
    // Flash switches between 0 and 1 from sprite to sprite. If a change of flash ended a batch,
    // there would be about 300 of them instead of two at most.
    for (int i = 0; i < 300; ++i) {
        WorldBlock(kRed)
            .Edit<SpriteRenderer>([&](SpriteRenderer& sprite) { sprite.flash = i % 2; })
            .Under(Scenes::Root());
    }
    Renderer renderer;
    const DrawList& list = renderer.Build(1);
    EXPECT_EQ(list.Vertices().size(), 1200u);
    EXPECT_LE(list.Batches().size(), 2u);
}

// A frame that needs more vertices than any before keeps all that it painted, in one batch.
TEST(DrawList, GrowsPastItsRoomAndKeepsEveryQuad) {
    constexpr int kQuads = 1100;
    DrawList list;
    list.Begin({1000, 1000}, 1);
    // Quads stand in rows of 100: number 250 goes from (50, 2) to (50.5, 2.5). A float holds these
    // values exactly, so the checks below may ask for equality.
    for (int quad = 0; quad < kQuads; ++quad) {
        list.Add({}, list.Solid({Vec2(quad % 100, quad / 100), Vec2(quad % 100, quad / 100) + 0.5f}), {.tint = kWhite});
    }
    ASSERT_EQ(list.Vertices().size(), 4u * kQuads);
    for (int quad = 0; quad < kQuads; ++quad) {
        ASSERT_EQ(list.Vertices()[4 * quad].position, Vec2(quad % 100, quad / 100)) << quad;
        ASSERT_EQ(list.Vertices()[4 * quad + 2].position, Vec2(quad % 100, quad / 100) + 0.5f) << quad;
    }
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].quads, kQuads);
}

}  // namespace
}  // namespace engine
