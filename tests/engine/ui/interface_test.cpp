/*
 * Builds small trees of nodes under a canvas, plays taps, drags, wheel turns and typing at them,
 * and checks the sizes, pointer targets and components that result. The fixture gives each test a
 * new overlay canvas and a click count, which the buttons it builds raise. Where layout is
 * involved, the tree is put together or changed first, a frame is run, and the sizes are read
 * after that. Node calls chain and work on one underlying object, so a const Node can still be
 * changed, and its object member leads to the live state.
 */
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "support/stage.h"

namespace engine {
namespace {

class InterfaceTest : public Stage {
protected:
    // The handler holds this fixture's pointer, so a button must not be clicked after its test has
    // ended.
    Node CountedButton(const std::string& name) {
        const Node button = Node(name).Size(200).PointerTarget();
        button.Add<Button>()->onClick.Add([this] { ++clicks; });
        return button;
    }
    // The content is both held as a child, so that it lies inside the clip, and named to the
    // ScrollView as the part to move. PointerTarget makes the view itself something the pointer
    // can land on.
    static Node Scrolling(Axis axis, const Node& content) {
        const Node view = Node("View").Size(600).PointerTarget().With<RectClip>().Holds({content});
        view.Add<ScrollView>(axis)->content = content.object;
        return view;
    }

    // Initialised before SetUp runs, so the Stage constructor must already have made a scene root
    // available.
    Node screen = OverlayCanvas("Screen").Under(Scenes::Root());
    // Taken once for each test; it does not follow a later change of the screen's size.
    Vec2 center = Screen::Size() * 0.5f;
    int clicks = 0;
};

// Widths are settled from the outside in, heights from the inside out. The column's 700 less 25 on
// both sides leaves 650 for the row, and 650 - 300 - 10 leaves 340 for the flexible part. Three
// 200 wide cells with gaps of 20 take 640 of the 650, so five cells need two lines: 100 + 20 + 100
// = 220.
TEST_F(InterfaceTest, NestedLayoutsFollowTheirContent) {
    const Node wide = Node("Wide").Size(300, 50);
    const Node rest = Node("Rest").Height(80).Flexible();
    const Node row = Node("Row").Row(10).FitHeight().Holds({wide, rest});
    const Node cells = Node("Cells").Grid(0, {200, 100}, {20, 20}).FitHeight();
    for (int cell = 0; cell < 5; ++cell) cells.Holds({Node("Cell")});
    const Node column = Node("Column").Width(700).Column(30, 25).StretchChildren().FitHeight().Holds({row, cells});
    screen.Holds({column});
    Frames(1);
    EXPECT_EQ(rest.object->Size(), (Vec2{340, 80}));
    EXPECT_EQ(column.object->Size().y, 25 + 80 + 30 + 220 + 25);
    EXPECT_EQ(row.object->WorldRect().max.y, column.object->WorldRect().max.y - 25);

    // An inactive child gives up its width and its gap, so the flexible part gets all 650. One
    // cell destroyed and another switched off leave three, which fit on one line of 100. This
    // needs Child(0) to be a different cell straight after Destroy.
    wide.Inactive();
    cells.object->Child(0)->Destroy();
    cells.object->Child(0)->SetActive(false);
    Frames(1);
    EXPECT_EQ(rest.object->Size().x, 650);
    EXPECT_EQ(column.object->Size().y, 25 + 80 + 30 + 100 + 25);
}

TEST_F(InterfaceTest, ALayoutThatThrowsLeavesTheOthersToFollowTheirContent) {
    const Node wide = Node("Wide").Size(300, 50);
    const Node row = Node("Row").Row(10).FitWidth().Holds({wide, Node("Narrow").Size(100, 50)});
    screen.Holds({row});
    Frames(1);
    // The null object makes the rebuild throw outside the frame loop. The width change below must
    // still reach the row: 200 + 10 + 100 = 310.
    EXPECT_THROW(Layouts::Rebuild(Ref<Object>()), std::exception);

    wide.object->SetWidth(200);
    Frames(1);
    EXPECT_EQ(row.object->Size().x, 310);
}

// The same cover is tapped in three states: drawn only, marked as a target, and marked but with
// its group not blocking. The count rises in the first and last, so an Image alone does not stop a
// tap from reaching the button behind.
TEST_F(InterfaceTest, OnlyMarkedGraphicsTakeOrBlockThePointer) {
    const Node cover = Node("Cover").Stretch().With<Image>().With<CanvasGroup>();
    screen.Holds({CountedButton("Button"), cover});
    Tap(center);
    EXPECT_EQ(clicks, 1);

    cover.PointerTarget();
    Tap(center);
    EXPECT_EQ(clicks, 1);

    cover.Get<CanvasGroup>()->blocksPointer = false;
    Tap(center);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, TheFrontMostTargetTakesThePointer) {
    // Behind the screen, though later in the tree.
    const Node behind = Node("Behind").Stretch().PointerTarget();
    // Order -1 puts this canvas behind the screen, although it is added to the root after it.
    OverlayCanvas("Low", -1).Under(Scenes::Root()).Holds({behind});
    // A canvas nested in a clip is not hidden by it; what lies in a clip within a clip is hidden by both.
    const Node escaped = Node("Escaped").Size(300).With<Canvas>().PointerTarget();
    const Node inner =
        Node("Inner").Size(300).At(Anchor::Left).With<RectClip>().Holds({Node("Deep").Stretch().PointerTarget()});
    const Node clipped = Node("Clipped").Size(300).PointerTarget();
    screen.Holds({Node("Clip").Size(100).With<RectClip>().Holds({escaped, inner, clipped})});
    Frames(1);

    const InterfaceTargets targets;
    // The clip reaches 50 from the center and the 300 wide nodes reach 150. At the center the last
    // sibling wins. At 120 to the right the clip hides the others, leaving the nested canvas. At
    // 200 up even that one is passed, and the pointer falls through to the lower canvas.
    const std::pair<Vec2, Ref<Object>> cases[] = {
        {center, clipped.object},
        {center + Vec2{120, 0}, escaped.object},
        {center + Vec2{0, 200}, behind.object},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(targets.At(point), expected) << point.x << "," << point.y;
        EXPECT_EQ(Input::InterfaceAt(point), expected) << point.x << "," << point.y;
    }
}

// The horizontal pager holds a vertical list, so both drags start over both views, and the larger
// part of the movement must pick the one that scrolls. A vertical position of 1 is the top, and it
// falls as the list moves down; the pager starts at 0.
TEST_F(InterfaceTest, ADragGoesToTheViewOfItsDirectionAndCancelsTheTap) {
    const Node list =
        Scrolling(Axis::Vertical,
                  Node("Rows").Size(600, 2000).At(Anchor::Top).Holds({CountedButton("Row").At(Anchor::Top, 0, -200)}));
    const Node pager =
        Scrolling(Axis::Horizontal, Node("Pages").Size(1800, 600).At(Anchor::Left).Holds({list.At(Anchor::Left)}));
    screen.Holds({pager});
    const auto across = pager.Get<ScrollView>();
    const auto down = list.Get<ScrollView>();

    Drag(center, center + Vec2{-90, 10});
    EXPECT_GT(across->NormalizedPosition(), 0);
    EXPECT_EQ(down->NormalizedPosition(), 1);

    // Brings the list back under the center, so that the second drag starts over both views again.
    across->SetNormalizedPosition(0);
    Drag(center, center + Vec2{10, 90});
    const float released = down->NormalizedPosition();
    Wait(3);
    EXPECT_LT(down->NormalizedPosition(), released) << "it glides on";
    EXPECT_EQ(across->NormalizedPosition(), 0);
    EXPECT_EQ(clicks, 0);

    // Scrolled out of the view, the row takes no tap.
    Tap(list.Get<Button>()->object);
    EXPECT_EQ(clicks, 0);
    // The pointer is moved over the list before the wheel turns, as the drag and tap left it
    // elsewhere.
    Input::FeedMove(center);
    Input::FeedWheel(20);
    Frames(1);
    Tap(list.Get<Button>()->object);
    EXPECT_EQ(clicks, 1);
}

// The limit counts characters, not bytes: four of them keep "Zoë-", and Backspace leaves "Zoë".
// Counting the two UTF-8 bytes of "ë" would have cut one character earlier. The tap at the corner,
// outside the field, ends the edit and sends the text.
TEST_F(InterfaceTest, ATextFieldTakesTypingUpToItsLimit) {
    const Node box = Node("Name").Size(300).PointerTarget();
    const auto field = box.Add<TextField>();
    field->characterLimit = 4;
    std::string entered;
    field->onEndEdit.Add([&](const std::string& text) { entered = text; });
    screen.Holds({box});

    Tap(center);
    Input::FeedText("Zoë-42");
    Frames(1);
    Input::FeedKey(Key::Backspace);
    Frames(1);
    Tap(Vec2{10, 10});
    EXPECT_EQ(entered, "Zoë");
}

// Counts presses and releases apart, so a release without its press, or a doubled one, shows up.
class Grabbed : public Component, public WorldPressListener {
public:
    void OnPressed() override { ++presses; }
    void OnReleased() override { ++releases; }
    int presses = 0;
    int releases = 0;
};

// A world canvas stops being updated; an overlay must go on following the screen.
TEST_F(InterfaceTest, AnOverlayFollowsTheScreensWidthWhileAWorldCanvasKeepsItsSize) {
    const Node label = WorldCanvas("Label").Size(300).Under(Scenes::Root());
    Frames(1);
    Screen::FitTo({Screen::kMaxWidth, Screen::kHeight});
    Frames(1);
    EXPECT_EQ(screen.object->Size(), Screen::Size());
    EXPECT_EQ(screen.object->Size().x, Screen::kMaxWidth);
    EXPECT_EQ(label.object->Size(), Vec2(300));
    // The screen's size is static and not part of the fixture, so the widest setting is not left
    // behind.
    Screen::FitTo({Screen::kMinWidth, Screen::kHeight});
}

TEST_F(InterfaceTest, InTheWorldTheReleaseGoesToWhatWasPressed) {
    Node("Camera").With<Camera>().Under(Scenes::Root());
    const Node thing = Node("Thing").Scale(0.5f).With<BoxCollider>().Under(Scenes::Root());
    const auto grabbed = thing.Add<Grabbed>();

    // The offset tells a scaled box from an unscaled one: a box one unit wide reaches 0.25 at half
    // scale, but 0.5 without it.
    Tap(center + Vec2{0.3f * kPixelsPerUnit, 0});
    EXPECT_EQ(grabbed->presses, 0) << "outside the scaled box";
    // The drag ends far from the box, yet the release must still go to the object that took the
    // press.
    Drag(center, Vec2{10, 10});
    EXPECT_EQ(grabbed->presses, 1);
    EXPECT_EQ(grabbed->releases, 1);

    thing.Inactive();
    EXPECT_FALSE(BoxCollider::At({0, 0}));
}

// Adds nothing to its base, so just its class can tell it from a plain LayoutElement.
class Spacer : public LayoutElement {};

// The kinds let a search pass over other families without a cast; within a family the class still decides, and a
// clone's components keep their kinds.
TEST_F(InterfaceTest, ComponentsOfAKindAreFoundByTheirClassAndNoOther) {
    const Ref<Object> original = Object::Create("Holder");
    original->Add<Text>();
    original->Add<LayoutElement>();
    original->Add<GridLayout>();
    original->Add<SizeFitter>();
    original->Add<Canvas>(Canvas::Space::World);
    const Ref<Object> inner = Object::Create("Inner", original);
    inner->Add<Spacer>();
    const Ref<Object> clone = original->Clone({});
    for (const Ref<Object>& holder : {original, clone}) {
        SCOPED_TRACE(holder == original ? "original" : "clone");
        // Components stay in the order they were added, so the indexes below follow the Add calls
        // above; an Add put in between shifts them.
        const auto& held = holder->Components();
        EXPECT_EQ(holder->Get<Text>().Get(), held.at(0).get());
        // A class without a kind is found by the cast, also above a class that has one.
        EXPECT_EQ(holder->Get<Graphic>().Get(), held.at(0).get());
        EXPECT_FALSE(holder->Get<Button>());
        EXPECT_EQ(holder->Get<LayoutElement>().Get(), held.at(1).get());
        EXPECT_EQ(holder->Get<LayoutGroup>().Get(), held.at(2).get());
        EXPECT_EQ(holder->Get<GridLayout>().Get(), held.at(2).get());
        EXPECT_FALSE(holder->Get<LinearLayout>());
        EXPECT_FALSE(holder->Get<Spacer>());
        EXPECT_EQ(holder->Get<SizeFitter>().Get(), held.at(3).get());
        EXPECT_EQ(holder->Get<Canvas>().Get(), held.at(4).get());
        EXPECT_EQ(holder->GetAll<Component>().size(), held.size());
        const Ref<Object> child = holder->Child(0);
        EXPECT_EQ(holder->GetInChildren<Spacer>().Get(), child->Components().at(0).get());
        // The search starts at the holder itself: its own LayoutElement and the child's Spacer
        // make two.
        EXPECT_EQ(holder->GetAllInChildren<LayoutElement>().size(), size_t{2});
        EXPECT_EQ(child->GetInParents<Canvas>().Get(), held.at(4).get());
        EXPECT_FALSE(child->Get<Canvas>());
    }
}

}  // namespace
}  // namespace engine
