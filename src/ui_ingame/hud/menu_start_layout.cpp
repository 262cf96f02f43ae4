/*
 * Builds the start screen: a chapter layer and two tutorial layers, one for each kind of bag. Each
 * lesson pairs a typed-in text with a small stage, where a Demonstration loops a gesture for as
 * long as it runs. The stage builders supply the scenery, the moving thing, its destination and
 * what is seen before and after it arrives. BuildMenuStart ties the layers to the fields of
 * MenuStart, whose Init later chooses between them.
 */
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/tutorial/tutorial_tweening_text_manager.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// Acts out one gesture over and over: something travels across a little stage, and on arriving changes it.
class Demonstration : public Component {
public:
    Ref<Object> mover;
    Vec2 destination;
    Ref<Object> before;
    Ref<Object> after;

private:
    // The place given to the mover in the layout is where its journey begins, so it is read once
    // here, before Play moves it.
    void Start() override { Run(Play(mover->AnchoredPosition())); }

    Sequence Play(Vec2 origin) {
        // One round lasts 0.7 + 0.9 + 1.2 = 2.8 seconds. The waits hand control back between
        // steps, without which this endless loop would block the game.
        while (true) {
            mover->SetAnchoredPosition(origin);
            ShowArrived(false);
            co_await Seconds(0.7f);
            co_await Tween::AnchoredMove(mover, destination, 0.9f).Eased(Ease::InOutQuad);
            ShowArrived(true);
            // Needs ShowArrived(true) first, since the object being punched is inactive until
            // then.
            Tween::PunchScale(after, 0.3f, 0.4f, 1);
            co_await Seconds(1.2f);
        }
    }

    // The mover and the before picture disappear together as the after picture takes their place,
    // so the object that travelled is never seen twice.
    void ShowArrived(bool arrived) {
        mover->SetActive(!arrived);
        before->SetActive(!arrived);
        after->SetActive(arrived);
    }
};

// The destination must be in the same coordinates as the mover's own position, since both are
// anchored positions within this stage. The after picture starts inactive, so it does not show
// before the first round.
Node Stage(const Node& scenery, const Node& mover, Vec2 destination, const Node& before, const Node& after) {
    const Node stage = Node("Stage").Size(420, 280).CenterAt(Anchor::Left, 226);
    const auto demonstration = stage.Add<Demonstration>();
    demonstration->destination = destination;
    return stage.Holds({
        scenery,
        before.As(demonstration->before),
        after.Inactive().As(demonstration->after),
        mover.As(demonstration->mover),
    });
}

// The hand is a child of the thing, so it travels with it and vanishes with it on arrival.
Node Held(const Node& thing) {
    return thing.Holds({Icon("Hand", "icons/hand", 110).At(30, -58)});
}

Node DragStage() {
    // The sword slides from x = -140 to 126 at the same height. Nothing has to disappear from the
    // bag when it lands, so an empty node stands in as the before picture.
    constexpr Vec2 kCells{126, 0};
    return Stage(Picture("Bag", "hud/tutorial_bag").At(75, 0), Held(Icon("Sword", "items/sword", 196).At(-140, 0)),
                 kCells, Node("Empty"), Icon("Placed", "items/sword", 196).At(kCells.x, kCells.y));
}

Node MergeStage() {
    // The dagger starts at the twin's height of 10, so it moves straight across from x = -120 to
    // 100. Twin and dagger then give way to the merged one at the same spot.
    constexpr Vec2 kTwin{100, 10};
    return Stage(
        Icon("Arrow", "icons/arrow", 64).At(-8, 10).Alpha(0.35f),
        Held(Icon("Dagger", "items/dagger", 150).At(-120, 10)), kTwin,
        Icon("Twin", "items/dagger", 150).At(kTwin.x, kTwin.y),
        Node("Merged")
            .At(kTwin.x, kTwin.y)
            .Holds({
                Rays(270),
                Icon("Dagger", "items/dagger@level2", 190),
                Badge("Level", Tone::Green, 70).At(62, -66).Edit<Text>([](Text& level) { level.SetText("2"); }),
            }));
}

Node FightStage() {
    constexpr Vec2 kEnemy{130, -40};
    return Stage(Figure("Hero", "heroes/chara1", 0.9f).At(-120, -108),
                 Icon("Dagger", "items/dagger", 100).At(-30, 20).Rotate(-55), kEnemy,
                 Icon("Enemy", "enemies/slime", 140).At(kEnemy.x, kEnemy.y),
                 Node("Beaten")
                     .At(kEnemy.x, kEnemy.y)
                     .Holds({Icon("Hit", "fx/hit", 190).Tint(kGold), Icon("Coin", "currency/ingame", 80)}));
}

Node ExtendStage() {
    // The outline marks where the cell will go, and both the outline and the added cell use this
    // point so that they coincide.
    constexpr Vec2 kEdge{-92, 51};
    return Stage(Picture("Bag", "hud/tutorial_bag").At(75, 0), Held(Picture("Cell", "hud/tutorial_cell").At(-146, -46)),
                 kEdge, Outline("Place", kLeaf).Size(112).At(kEdge.x, kEdge.y),
                 Picture("Added", "hud/tutorial_cell").At(kEdge.x, kEdge.y));
}

/// Its texts are "Tutorial.<name>.Title" and "Tutorial.<name>.Text".
Node Lesson(const std::string& name, const Node& stage) {
    // The stage is 420 wide and centred 226 from the left, so it ends at 436, and the text begins
    // 20 further on.
    constexpr float kTextLeft = 456;
    const Node lesson = Inset(name + "Lesson");
    const auto typist = lesson.Add<TutorialTweeningTextManager>();
    typist->titleText_key = "Tutorial." + name + ".Title";
    typist->decriptionText_key = "Tutorial." + name + ".Text";
    return lesson.Size(kDialogContentWidth, 320)
        .Holds({
            stage,
            Label("Title", kHeading)
                .As(typist->titleTween)
                .Stretch({kTextLeft, 16, 24, 216})
                .Align(Anchor::Left)
                .Tint(kGold),
            Label("Text").As(typist->descTween).Stretch({kTextLeft, 100, 24, 18}).Align(Anchor::TopLeft),
        });
}

Node StartButton(Ref<MenuStart> menu) {
    return TextButton("Start", Tone::Gold, "Hud.Start")
        .Size(600, 180)
        .OnClick(menu, &MenuStart::ClickButtonStart)
        .Edit<ButtonCool>([](ButtonCool& button) { button.shineOnEnabled = true; });
}

Node Tutorial(std::string name, Ref<MenuStart> menu, bool extendableBag) {
    // The lessons have a parent to themselves, since each waits for the siblings before it to be typed in.
    const Node lessons = Column("Lessons", 36).Holds({Lesson("Drag", DragStage()), Lesson("Merge", MergeStage())});
    // Added between the others so that the fight stays the last lesson, as the lessons are typed
    // in the order of their siblings.
    if (extendableBag) lessons.Holds({Lesson("Extend", ExtendStage())});
    lessons.Holds({Lesson("Fight", FightStage())});
    const Node dialog = Dialog("Tutorial.Title").Holds({lessons, StartButton(menu)});
    return Layer(std::move(name)).Holds({Dimmer("Background", 0.8f), dialog.At(0, -40)});
}

}  // namespace

Ref<MenuStart> BuildMenuStart() {
    const Node root = Layer("StartScreen");
    const auto menu = root.Add<MenuStart>();
    // Each of the three layers has its own start button, all bound to the same handler, so
    // whichever layer Init leaves active can start the run.
    root.Holds({
        Layer("Chapter")
            .As(menu->buttonStart)
            .Holds({
                Dimmer("Background", 0.45f),
                Ribbon("Title", {}).At(0, -600).As(menu->levelText),
                StartButton(menu).At(0, -830),
            }),
        Tutorial("Tutorial", menu, false).As(menu->firstTuto),
        Tutorial("TutorialExtendable", menu, true).As(menu->firstTutoExtendable),
    });
    return menu;
}

}  // namespace zolvane
