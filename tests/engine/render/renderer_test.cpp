#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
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

namespace engine {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

// Builds small scenes and looks at the pixels that OpenGL makes of them.
class Drawing : public testing::Test {
protected:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 812;

    Drawing() {
        ResetFaultCount();
        Screen::FitTo({kWidth, kHeight});
        Sorting::SetLayers({"Back", "Default"});
    }
    ~Drawing() override { EXPECT_EQ(FaultCount(), 0); }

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
        const Vec2 at = (Screen::Size() / 2.f + Vec2(x, -y)) * (kHeight / Screen::kHeight);
        const Pixel seen = shot.At(FloorToInt(at.x), FloorToInt(at.y));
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
    rig->SetPicture(Sprite("test/doll@royal"));
    const Ref<Object> head = rig->Part("head");
    rig->SetPicture(Sprite("test/doll"));
    EXPECT_EQ(rig->Part("head"), head);
    EXPECT_EQ(doll.object->ChildCount(), 2);

    Show({Node("Camera").With<Camera>([](Camera& camera) { camera.background = kGray; }).At(0, 2), doll.At(1, 2)});
    EXPECT_TRUE(Sees(kGray, 244, -10));
    EXPECT_TRUE(Sees(kBlue, 244, 10));
    EXPECT_TRUE(Sees(kRed, 244 - 90, 390));
    EXPECT_TRUE(Sees(kRed, 244 + 90, 390));
    EXPECT_TRUE(Sees(kGray, 244, 410));
}

TEST_F(Drawing, AppliesEachEffect) {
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
        EXPECT_TRUE(Sees(kBlue, -190, -190)) << "outside the disc";
    }
}

// What the renderer keeps of an object's components from frame to frame must follow each change to them.
TEST_F(Drawing, FollowsChangesToComponentsBetweenFrames) {
    const auto faded = [](float alpha) {
        return Block(kRed).With<CanvasGroup>([&](CanvasGroup& group) { group.alpha = alpha; });
    };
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
        make(*tree.object);
        shot = offscreen.Capture(kWidth, kHeight);
        EXPECT_TRUE(Sees(after)) << change;
    }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndFillsStopAtTheirAmount) {
    ShowOnCanvas(Block(kWhite, "test/frame").Size(1000, 400));
    EXPECT_TRUE(Sees(kRed, 485, 0));
    EXPECT_TRUE(Sees(kBlue, 465, 165));
    EXPECT_TRUE(Sees(kRed, 0, 185));

    ShowOnCanvas(Block(kWhite, "test/frame").Size(1000, 400).Filled(Fill::Rightwards, 0.5f));
    EXPECT_TRUE(Sees(kRed, -15, 0)) << "a sliced bar keeps its end";
    EXPECT_TRUE(Sees(kBlack, 10, 0));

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
    EXPECT_TRUE(Sees(kBlue, 0, 260));
    EXPECT_TRUE(Sees(kBlack, 0, 310));
    EXPECT_TRUE(Sees(kBlue, 0, -310));

    label.Get<Text>()->SetText("I");
    shot = offscreen.Capture(kWidth, kHeight);
    EXPECT_TRUE(Sees(kWhite));
}

TEST_F(Drawing, ACrowdOfFlashingSpritesTakesFewDrawCalls) {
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

// What a frame came to: every vertex, byte for byte, and the batches.
struct Frame {
    std::vector<std::byte> vertices;
    std::vector<std::array<int, 3>> batches;
    bool operator==(const Frame&) const = default;
};

Frame FrameOf(const DrawList& list) {
    const auto bytes = std::as_bytes(list.Vertices());
    Frame frame{{bytes.begin(), bytes.end()}, {}};
    for (const DrawList::Batch& batch : list.Batches()) {
        frame.batches.push_back({batch.firstQuad, batch.quads, batch.effects});
    }
    return frame;
}

TEST_F(Drawing, AFramePaintedOnSeveralThreadsIsTheFramePaintedOnOne) {
    // Enough of every kind of step to be shared out, and crowds wide enough to be walked apart: sprites with effects
    // at several depths and in sorting groups, filled slices, texts, clips and masks.
    Scenes::Root()->DestroyChildren();
    for (int i = 0; i < 240; ++i) {
        const Node block =
            WorldBlock(kRed).At(i % 12 - 6, i / 24 - 5).Edit<SpriteRenderer>([&](SpriteRenderer& sprite) {
                sprite.flash = i % 3 == 0 ? 0.5f : 0;
                sprite.sorting.order = i % 4;
            });
        if (i % 10 == 0) {
            block.With<SortingGroup>([&](SortingGroup& group) { group.sorting.order = -i % 3; })
                .Holds(
                    {WorldBlock(kBlue).Edit<SpriteRenderer>([](SpriteRenderer& sprite) { sprite.sorting.order = 2; }),
                     WorldBlock(kGreen)});
        }
        block.Under(Scenes::Root());
        block.object->SetLocalPosition(block.object->LocalPosition() + Vec3(0, 0, i % 7));
    }
    const Node text = Node("Label").Size(600, 200).At(0, 500).With<Text>([](Text& text) { text.SetText("AB"); });
    const Node page = OverlayCanvas("Canvas").Holds({text});
    for (int i = 0; i < 70; ++i) {
        page.Holds({Block(kGreen, "test/frame").Size(300, 60).At(0, i * 10 - 300).Filled(Fill::Rightwards, i / 70.f)});
    }
    page.Holds({Node("View").Size(600, 300).At(0, -700).With<RectClip>().Holds({
        Block(kBlue, "test/disc").With<Mask>().Holds({Block(kRed).Size(500).Rotate(30)}),
    })});
    page.Under(Scenes::Root());
    engine.Step(0.01f);

    // Each renderer settles, then meets letters that its atlas lacks, then a picture that it lacks, and draws each
    // again in the frame after.
    const auto frames = [&](Renderer& renderer) {
        renderer.Build(1);
        renderer.Build(1);
        const int sharedBefore = renderer.SharedFrames();
        text.Get<Text>()->SetText("ABQZ");
        engine.Step(0.01f);
        std::vector<Frame> seen{FrameOf(renderer.Build(1)), FrameOf(renderer.Build(1))};
        const Node added = WorldSprite("Added", "test/doll").At(0, 3);
        added.Under(Scenes::Root());
        engine.Step(0.01f);
        seen.push_back(FrameOf(renderer.Build(1)));
        seen.push_back(FrameOf(renderer.Build(1)));
        const int sharedAfter = renderer.SharedFrames();
        added.object->Destroy();
        text.Get<Text>()->SetText("AB");
        engine.Step(0.01f);
        return std::tuple{seen, sharedBefore, sharedAfter};
    };
    Renderer alone(0);
    const auto [byOne, noneBefore, noneAfter] = frames(alone);
    Renderer shared(3);
    const auto [bySeveral, sharedBefore, sharedAfter] = frames(shared);

    EXPECT_EQ(noneAfter, 0);
    EXPECT_GE(sharedBefore, 1) << "the settled frame was shared";
    EXPECT_EQ(sharedAfter, sharedBefore + 2) << "the frames that met new letters or pictures were painted on one";
    ASSERT_EQ(byOne.size(), bySeveral.size());
    for (size_t i = 0; i < byOne.size(); ++i) EXPECT_TRUE(byOne[i] == bySeveral[i]) << "frame " << i;
}

TEST_F(Drawing, ACrowdBelowTheTopIsWalkedOnSeveralThreadsAsOnOne) {
    // Crowds under a sorting group and an overlay canvas, which their runs add to, with groups, canvases, clips, texts,
    // idle objects and a crowd of their own among them, which the walk of the upper one leaves to be walked apart in
    // turn.
    Scenes::Root()->DestroyChildren();
    const Node group = Node("Group").With<SortingGroup>([](SortingGroup& group) { group.sorting.order = 1; });
    Ref<Object> below;
    for (int i = 0; i < 100; ++i) {
        const Node block = WorldBlock(i % 2 ? kRed : kBlue).At(i % 9 - 4, i / 9 - 5);
        block.object->SetLocalPosition(block.object->LocalPosition() + Vec3(0, 0, i % 5));
        if (i % 7 == 0) block.With<SortingGroup>([&](SortingGroup& inner) { inner.sorting.order = i % 3 - 1; });
        if (i % 11 == 0) block.Holds({WorldCanvas("Bar").Holds({Block(kGreen).Size(1)})});
        if (i % 13 == 0) block.Inactive();
        if (i >= 90) block.Named("Idle").object->Components().front()->SetEnabled(false);
        if (i == 40) {
            for (int j = 0; j < 80; ++j) block.Holds({WorldBlock(kGreen).At(j % 10 * 0.1f, 0)});
            below = block.object;
        }
        block.Under(group.object);
    }
    group.Under(Scenes::Root());
    const Node page = OverlayCanvas("Page");
    Ref<Text> label;
    for (int i = 0; i < 100; ++i) {
        const Node item = Block(i % 2 ? kGreen : kRed).Size(100, 20).At(0, i * 8 - 400);
        if (i % 9 == 0) item.With<RectClip>().Holds({Block(kBlue).Size(300)});
        if (i % 17 == 0) item.With<Canvas>().Sorted("Default", i % 3);
        if (i % 20 == 0) item.Holds({OverlayCanvas("Inner", 2).Holds({Block(kWhite).Size(50)})});
        if (i % 6 == 0) {
            const Node text =
                Node("Label").Size(100, 20).With<Text>([&](Text& text) { text.SetText(std::to_string(i)); });
            item.Holds({text});
            label = text.Get<Text>();
        }
        item.Under(page.object);
    }
    page.Under(Scenes::Root());
    engine.Step(0.01f);

    // The crowd below then thins out, and fills again, as a text in the other changes. Once the letters are in the
    // atlas, every frame is shared: the texts that the helpers walked are laid out by the time they paint.
    const auto frames = [&](Renderer& renderer) {
        label->SetText("96");
        engine.Step(0.01f);
        std::vector<Frame> seen;
        for (int i = 0; i < 3; ++i) seen.push_back(FrameOf(renderer.Build(1)));
        const int settled = renderer.SharedFrames();
        for (int thinned : {40, 0}) {
            for (int j = 0; j < 80; ++j) below->Children()[j]->SetActive(j >= thinned);
            label->SetText(std::to_string(thinned + 1));
            engine.Step(0.01f);
            for (int i = 0; i < 2; ++i) seen.push_back(FrameOf(renderer.Build(1)));
        }
        return std::pair{seen, renderer.SharedFrames() - settled};
    };
    Renderer alone(0);
    const auto [byOne, sharedByOne] = frames(alone);
    Renderer shared(3);
    const auto [bySeveral, sharedBySeveral] = frames(shared);
    ASSERT_GT(byOne[0].vertices.size(), 0u);
    EXPECT_EQ(sharedByOne, 0);
    EXPECT_EQ(sharedBySeveral, 4);
    for (size_t i = 0; i < byOne.size(); ++i) EXPECT_TRUE(byOne[i] == bySeveral[i]) << "frame " << i;
}

// A step may paint nothing, as one off screen does, or more than the whole frame had room for, as a burst of
// particles does; either may come first in a list that has never held a vertex.
TEST(DrawList, KeepsWhatAShareAddsWhateverTheRoom) {
    DrawList whole;
    whole.Begin({1000, 1000}, 1);
    DrawList share(whole.atlas);
    share.BeginShare(whole);
    whole.Append(share, 0, 0);
    EXPECT_TRUE(whole.Vertices().empty());
    const auto paint = [](DrawList& list, int quad) {
        list.Add({}, list.Solid({Vec2(quad % 100, quad / 100), Vec2(quad % 100, quad / 100) + 0.5f}), {.tint = kWhite});
    };
    for (int quad = 0; quad < 1100; ++quad) paint(share, quad);
    whole.Append(share, 0, share.Vertices().size());
    paint(whole, 1100);

    ASSERT_EQ(whole.Vertices().size(), share.Vertices().size() + 4);
    EXPECT_EQ(std::memcmp(whole.Vertices().data(), share.Vertices().data(), std::span(share.Vertices()).size_bytes()),
              0);
    ASSERT_EQ(whole.Batches().size(), 1u);
    EXPECT_EQ(whole.Batches()[0].quads, 1101);
}

// A helper takes part in a run at most once, and the run ends only once every helper that took part has finished. One
// that comes after the calling thread has finished is left out, and never does that run's work later; but each does
// take part in a run that waits for it.
TEST(PaintingCrew, EachHelperTakesPartOnceAtMostAndIsWaitedFor) {
    constexpr int kRuns = 200;
    PaintingCrew crew(3);
    std::vector<std::array<std::atomic<int>, 4>> started(kRuns);
    std::vector<std::array<std::atomic<int>, 4>> ended(kRuns);
    std::vector<std::array<int, 4>> atEnd(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        // Woken ahead or not, and sometimes woken for nothing.
        if (run % 3 == 0) crew.Wake();
        if (run % 5 == 0) {
            crew.Dismiss();
            continue;
        }
        const bool waitsForAll = run % 2 == 0;
        crew.Run([&, run](int number) {
            auto& began = started[run];
            began[number].fetch_add(1);
            if (number > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (number == 0 && waitsForAll && began[1] + began[2] + began[3] < 3 &&
                   std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            ended[run][number].fetch_add(1);
        });
        for (int number = 0; number < 4; ++number) {
            atEnd[run][number] = started[run][number].load();
            ASSERT_EQ(ended[run][number].load(), atEnd[run][number]) << "run " << run << ", " << number;
            ASSERT_LE(atEnd[run][number], 1) << "run " << run << ", " << number;
            if (number == 0 || waitsForAll) ASSERT_EQ(atEnd[run][number], 1) << "run " << run << ", " << number;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int run = 0; run < kRuns; ++run) {
        for (int number = 0; number < 4; ++number) EXPECT_EQ(started[run][number].load(), atEnd[run][number]);
    }
}

}  // namespace
}  // namespace engine
