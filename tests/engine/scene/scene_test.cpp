/*
 * Drives scene objects frame by frame and checks what their hooks, sequences, events, clones and
 * placement do. Probe components append their name and what happened to one global list, trace,
 * which tests compare with the expected order; the fixture clears it before each test. Sequences
 * are coroutines started with Run: the body goes to its first wait at once and is resumed by later
 * frames, which tests let pass by count or by seconds. The placement tests near the end compare
 * the engine's results with plain walks that take one level at a time, in places down to the bit.
 */
#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Hooks of objects still alive keep adding to it, so a test clears it, or takes it out with
// std::exchange, before the part it wants to check.
std::vector<std::string> trace;

// As a local of a coroutine, this shows when the frame that holds it is freed, whether the run
// came to its end or was stopped.
struct Noted {
    std::string what;
    ~Noted() { trace.push_back(what); }
};

class Probe : public Component {
public:
    explicit Probe(int order = 0) : order(order) {}

    // The note "after" shows that the body went on past between() to its next wait. "too far"
    // appears if a run that should have ended is resumed once more.
    Sequence Steps(Action between) {
        Note("before");
        co_await NextFrame();
        between();
        Note("after");
        co_await NextFrame();
        Note("too far");
    }
    Sequence Pause(float seconds) {
        co_await Seconds(seconds);
        Note("paused");
    }
    // Awaits a whole sequence and then a plain wait, the first by game time and the second by real
    // time, so the two clocks can be told apart.
    Sequence Nested() {
        co_await Pause(0.5f);
        co_await RealSeconds(0.5f);
        Note("done");
    }
    Sequence Await(Task<int> task) { Note(std::to_string(co_await task)); }
    Sequence Opening(std::function<bool()> open) {
        co_await Until(std::move(open));
        Note("opened");
    }
    // The arguments are taken by value because a coroutine outlives the call that made it. Its
    // frame keeps the copies, while a reference to a temporary would dangle after the first wait.
    Sequence Turn(std::string id, engine::Wait wait, Action then) {
        co_await std::move(wait);
        Note(id);
        then();
    }
    /// Notes when its frame is freed.
    Sequence Holding(std::string id, engine::Wait wait) {
        const Noted noted{name + " " + id + " freed"};
        co_await std::move(wait);
        Note(id);
    }
    // The test that runs this leaves inner empty, so the exception comes from using an empty
    // reference. It is thrown after the first wait, during a frame and not inside Run.
    Sequence Throwing() {
        co_await NextFrame();
        inner->Path();
    }
    void Note(const std::string& what) { trace.push_back(name + " " + what); }

    std::string name;
    Ref<Object> inner;
    Ref<Object> outer;
    std::vector<Ref<Probe>> others;
    Event<> event;
    SequenceHandle running;

private:
    // A lower number wakes first, even in a child: an order of -1 goes before a parent's 0.
    int WakeOrder() const override { return order; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int order;
};

class Kind : public Component {};
template <int N>
class Plain : public Component {};
template <int N>
class OfKind : public Kind {};

// The folds add the classes from left to right: the Plain ones take places 0 to n - 1, and those
// derived from Kind follow from n on. The test of many components finds them by these places.
template <int... N>
void AddMany(const Ref<Object>& object, std::integer_sequence<int, N...>) {
    (object->Add<Plain<N>>(), ...);
    (object->Add<OfKind<N>>(), ...);
}

/// Notes its Update, its LateUpdate or both: the others are left to the defaults, which run no more.
class Ticking : public Component {
public:
    explicit Ticking(std::string name) : name(std::move(name)) {}
    std::string name;
};
// An inherited constructor keeps the access it has in the base, so the using line works from a
// private section. The hook can be private as well, since it is called through the base class.
class Updating : public Ticking {
    using Ticking::Ticking;
    void Update() override { trace.push_back(name + " update"); }
};
class LateUpdating : public Ticking {
    using Ticking::Ticking;
    void LateUpdate() override { trace.push_back(name + " late"); }
};
class BothUpdating : public Ticking {
    using Ticking::Ticking;
    void Update() override { trace.push_back(name + " update"); }
    void LateUpdate() override { trace.push_back(name + " late"); }
};

class SceneTest : public Stage {
protected:
    SceneTest() { trace.clear(); }

    // The name can be set only once the component exists, and a hook that ran inside Add would
    // note without it. Tests that compare wake notes therefore place the object in the scene
    // later, or create it in a scene's builder.
    static Ref<Probe> Inert(const std::string& name, Ref<Object> parent = {}, int order = 0) {
        const Ref<Probe> probe = Object::Create(name, parent)->Add<Probe>(order);
        probe->name = name;
        return probe;
    }
    // Lets a frame pass so that waking and starting are over, then empties the trace. That drops
    // the notes of other objects too, so live probes are made before the actions to be checked.
    Ref<Probe> Live(const std::string& name) {
        const Ref<Probe> probe = Inert(name, Scenes::Root());
        Frames(1);
        trace.clear();
        return probe;
    }
};

TEST_F(SceneTest, ATreeWakesInOrderWhenPlacedAndNotBefore) {
    // Without a parent this tree is outside the scene, and a frame does nothing to it. Once it is
    // placed the child wakes first, by its order of -1, and each probe is woken and enabled before
    // the next one. Destruction follows the tree instead, parent before child.
    const Ref<Probe> late = Inert("late");
    Inert("early", late->object, -1);
    Frames(1);
    EXPECT_THAT(trace, ElementsAre());

    late->object->SetParent(Scenes::Root());
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("early wake", "early enable", "late wake", "late enable"));
    Frames(2);
    late->object->Destroy();
    EXPECT_THAT(trace, ElementsAre("early start", "late start", "late disable", "late destroy", "early disable",
                                   "early destroy"));
    EXPECT_FALSE(late);
    // A reference to a destroyed object turns false, and using it throws.
    EXPECT_THROW(late->Note("gone"), std::logic_error);
}

TEST_F(SceneTest, EachFrameHookRunsOnceAFrameInTheOrderOfEnablingThroughEveryChange) {
    const Ref<Object> top = Object::Create("top", Scenes::Root());
    const Ref<BothUpdating> both = top->Add<BothUpdating>("both");
    const Ref<LateUpdating> late = top->Add<LateUpdating>("late");
    top->Add<Updating>("early");
    const auto frame = [&] {
        trace.clear();
        Frames(1);
        return trace;
    };
    frame();
    EXPECT_THAT(frame(), ElementsAre("both update", "early update", "both late", "late late"));

    // Off and on again within a frame keeps the place; off for a frame goes to the end.
    late->SetEnabled(false);
    late->SetEnabled(true);
    // This one stays off while a frame runs, so it loses its place among the updates and among the
    // late updates, and is last in both when it returns.
    both->SetEnabled(false);
    EXPECT_THAT(frame(), ElementsAre("early update", "late late"));
    both->SetEnabled(true);
    EXPECT_THAT(frame(), ElementsAre("early update", "both update", "late late", "both late"));
    // Hiding the object for a frame takes all three components out. Showing it enables them in the
    // order they were added, which brings back the first order.
    top->SetActive(false);
    frame();
    top->SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("both update", "early update", "both late", "late late"));
}

TEST_F(SceneTest, ASequenceThatEndsItsOwnObjectRunsOnToItsNextWait) {
    const Ref<Probe> doomed = Live("a");
    // Destroy runs the hooks at once, in the middle of the sequence, yet the body goes on to its
    // next wait. It is not resumed after that, so "too far" is missing from the trace.
    doomed->Run(doomed->Steps([&] { doomed->object->Destroy(); }));
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("a before", "a disable", "a destroy", "a after"));

    const Ref<Probe> hidden = Live("b");
    // Hiding ends the run for good. The object is enabled again a frame later, but the sequence
    // does not come back.
    hidden->Run(hidden->Steps([&] { hidden->object->SetActive(false); }));
    Frames(1);
    hidden->object->SetActive(true);
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("b before", "b disable", "b after", "b enable"));
}

TEST_F(SceneTest, NestedWaitsFollowTheirOwnClocks) {
    const Ref<Probe> probe = Live("a");
    // A frame lasts a sixtieth of a second. At scale 2, half a game second takes a quarter of a
    // real one, which is 15 frames, so nothing may be noted after 14.
    Time::scale = 2;
    const SequenceHandle handle = probe->Run(probe->Nested());
    Frames(14);
    EXPECT_THAT(trace, ElementsAre());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("a paused"));

    // With game time standing still, the real half second still passes, in 30 frames.
    Time::scale = 0;
    Frames(29);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
}

// What one sequence does in a frame is seen by those resumed after it.
TEST_F(SceneTest, ASequenceSeesWhatTheOnesBeforeItInTheFrameDid) {
    const Ref<Probe> probe = Live("a");
    bool gate = false;
    SequenceHandle stopped;
    // This takes stopped by reference because that run is started only further down. The handle is
    // filled by the time the first frame calls the lambda.
    probe->Run(probe->Steps([&] {
        gate = true;
        stopped.Stop();
    }));
    probe->Run(probe->Opening([&] { return gate; }));
    // 0.01 seconds are less than one frame, so this run would resume in the very frame in which
    // the first one stops it.
    stopped = probe->Run(probe->Pause(0.01f));
    // A condition that stops its own run holds in vain.
    SequenceHandle selfStopping;
    selfStopping = probe->Run(probe->Turn("self", Until([&] { return gate && (selfStopping.Stop(), true); }), [] {}));
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("a before", "a after", "a opened"));
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(selfStopping);
}

// Many runs resume in the order they were started, each seeing what the ones before it did, and one started in a pass
// waits for the next even when its wait is for that very moment.
TEST_F(SceneTest, ManyWaitingSequencesResumeInTheOrderTheyWereStarted) {
    const Ref<Probe> probe = Live("a");
    bool open = false;
    std::vector<SequenceHandle> handles;
    std::vector<std::string> afterUpdate;
    std::vector<std::string> atEnd;
    // The remainder of i by 4 picks the wait: 0 for the next frame, 1 for the frame's end, 2 and 3
    // for the gate that run 0 opens. Run 4 stops 10, which waits for the gate, and 41, which waits
    // for the end, while 14 throws from its condition. Those three leave no note. The rest go by
    // number within each pass: 0, 2, 3, 4, 6 and so on, then 1, 5, 9.
    for (int i = 0; i < 100; ++i) {
        Action then = [] {};
        if (i == 0) then = [&] { open = true; };
        if (i == 4)
            then = [&] {
                handles[10].Stop();
                handles[41].Stop();
            };
        // Run 5 itself waits for the frame's end, so it starts the late run during that very pass.
        if (i == 5) then = [&] { probe->Run(probe->Turn("late", EndOfFrame(), [] {})); };
        const std::string id = "a " + std::to_string(i);
        const bool stopped = i == 10 || i == 41 || i == 14;
        if (i % 4 == 1) {
            handles.push_back(probe->Run(probe->Turn(std::to_string(i), EndOfFrame(), then)));
            if (!stopped) atEnd.push_back(id);
            continue;
        }
        // The type is written engine::Wait because in a test plain Wait is the call that lets time
        // pass.
        engine::Wait wait = NextFrame();
        if (i == 14) {
            // A throw takes on the type of the other branch, so the condition still returns bool.
            // It throws once the gate is open, which makes the one fault expected at the end.
            wait = Until([&] { return open ? throw std::runtime_error("no gate") : false; });
        } else if (i % 4 != 0) {
            wait = Until([&] { return open; });
        }
        handles.push_back(probe->Run(probe->Turn(std::to_string(i), std::move(wait), then)));
        if (!stopped) afterUpdate.push_back(id);
    }
    Frames(1);
    std::vector<std::string> expected = afterUpdate;
    expected.insert(expected.end(), atEnd.begin(), atEnd.end());
    EXPECT_EQ(trace, expected);
    trace.clear();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("a late"));
    expectedFaults = 1;
}

// Waits in seconds are queued by due time, but those that fall due in the same frame go in the order they were started,
// among the frame's other waits and conditions.
TEST_F(SceneTest, WaitsDueInOneFrameResumeInTheOrderTheyWereStartedWhateverTheirClock) {
    const Ref<Probe> probe = Live("a");
    bool open = false;
    // In the first frame, which lasts a game second at scale 60, the waits of 0.9, 0.1 and 0.5 all
    // fall due, and 0.01 real seconds are less than a frame as well. They resume as they were
    // started and not as they fell due, so 0.9s is first.
    const std::vector<std::pair<std::string, engine::Wait>> waits = {
        {"0.9s", Seconds(0.9f)},      {"until", Until([&] { return open; })},
        {"0.1s", Seconds(0.1f)},      {"frame", NextFrame()},
        {"real", RealSeconds(0.01f)}, {"0.5s", Seconds(0.5f)},
        {"2s", Seconds(2)},           {"real 1s", RealSeconds(1)},
    };
    for (const auto& [id, wait] : waits) probe->Run(probe->Turn(id, wait, [] {}));
    open = true;
    // A game second a frame.
    Time::scale = 60;
    Frames(1);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a 0.9s", "a until", "a 0.1s", "a frame", "a real", "a 0.5s"));
    Frames(1);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a 2s"));
    Time::scale = 1;
    // The scale did not hasten the real second: two of its 60 frames have passed, and this covers
    // the rest.
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("a real 1s"));
}

// Whatever it waited for, a stopped sequence is freed, locals and all, at the end of the frame, in the order the runs
// were started; those left waiting beside it still resume.
TEST_F(SceneTest, AStoppedSequenceIsFreedAtTheEndOfTheFrameWhateverItWaitedFor) {
    const Ref<Probe> probe = Live("a");
    bool open = false;
    // These are functions rather than waits so that each run gets a wait made for it.
    const std::vector<std::pair<std::string, std::function<engine::Wait()>>> waits = {
        {"seconds", [] { return Seconds(100); }},
        {"real", [] { return RealSeconds(100); }},
        {"until", [&] { return Until([&] { return open; }); }},
        {"frame", [] { return NextFrame(); }},
        {"end", [] { return EndOfFrame(); }},
        {"physics", [] { return NextPhysicsStep(); }},
    };
    std::vector<SequenceHandle> stopped;
    for (const auto& [id, wait] : waits) {
        stopped.push_back(probe->Run(probe->Holding(id, wait())));
        // Beside the two waits of 100 seconds runs one of 0.5, while the other kinds get a
        // companion with the same kind of wait as the stopped run.
        probe->Run(probe->Holding(id + " kept", id == "seconds" || id == "real" ? Seconds(0.5f) : wait()));
    }
    // Run has already carried each body to its wait, so its Noted local exists and is there to be
    // freed, although no frame has passed yet.
    for (const SequenceHandle& handle : stopped) handle.Stop();
    open = true;
    Frames(1);
    std::vector<std::string> freed;
    for (const auto& [id, wait] : waits) freed.push_back("a " + id + " freed");
    std::vector<std::string> seen;
    // The kept runs write in the same frame, so the notes of the six stopped ones are picked out
    // before their order is compared.
    std::ranges::copy_if(trace, std::back_inserter(seen),
                         [&](const std::string& note) { return std::ranges::find(freed, note) != freed.end(); });
    EXPECT_EQ(seen, freed);
    // Past the time that the stopped ones waited for.
    Wait(101);
    for (const auto& [id, wait] : waits) {
        EXPECT_THAT(trace, testing::Contains("a " + id + " kept")) << id;
        EXPECT_THAT(trace, testing::Contains("a " + id + " kept freed")) << id;
        EXPECT_THAT(trace, testing::Not(testing::Contains("a " + id))) << id;
    }
}

// A wait for a time that is no number, as a division by zero makes, never falls due, and stopping it disturbs none of
// the timed waits beside it.
TEST_F(SceneTest, AWaitOfNoNumberOfSecondsNeverEndsAndLeavesTheOthersOnTime) {
    const Ref<Probe> probe = Live("a");
    // NaN compares false with any number, so it has no place in an order by due time and must not
    // upset the order of the other waits.
    const float none = std::numeric_limits<float>::quiet_NaN();
    SequenceHandle lost;
    for (const bool real : {false, true}) {
        const std::string clock = real ? "real " : "";
        const auto wait = [real](float seconds) { return real ? RealSeconds(seconds) : Seconds(seconds); };
        probe->Run(probe->Holding(clock + "0.1s", wait(0.1f)));
        // The second round overwrites the handle, so after the loop it stands for the run on the
        // real clock. The one on the game clock is left waiting and adds no note.
        lost = probe->Run(probe->Holding(clock + "never", wait(none)));
        probe->Run(probe->Holding(clock + "0.2s", wait(0.2f)));
        probe->Run(probe->Holding(clock + "0.3s", wait(0.3f)));
    }
    Wait(0.15f);
    // The stop falls between 0.1 and 0.2 seconds, which is why "never freed" stands between those
    // two in the real list and is absent from the other.
    lost.Stop();
    Wait(0.5f);
    std::vector<std::string> game;
    std::vector<std::string> real;
    for (const std::string& note : trace) (note.starts_with("a real") ? real : game).push_back(note);
    EXPECT_THAT(game, ElementsAre("a 0.1s", "a 0.1s freed", "a 0.2s", "a 0.2s freed", "a 0.3s", "a 0.3s freed"));
    EXPECT_THAT(real, ElementsAre("a real 0.1s", "a real 0.1s freed", "a real never freed", "a real 0.2s",
                                  "a real 0.2s freed", "a real 0.3s", "a real 0.3s freed"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsSequenceAndIsCounted) {
    const Ref<Probe> probe = Live("a");
    probe->Run(probe->Throwing());
    // Started after the run that throws, this one finishes all the same: the exception does not
    // reach the runs behind it.
    probe->Run(probe->Pause(0.1f));
    Wait(0.2f);
    EXPECT_THAT(trace, ElementsAre("a paused"));
    expectedFaults = 1;
}

TEST_F(SceneTest, AListenerMayDieOrEndTheEventDuringDispatch) {
    const Ref<Probe> source = Live("source");
    const Ref<Probe> second = Live("second");
    // The first listener destroys the owner of the very event being dispatched. The second is tied
    // to an object that is dead by then and is passed over; the third has no owner and is still
    // called.
    source->event.Add([&] {
        second->object->Destroy();
        source->object->Destroy();
    });
    source->event.Add(second, [] { trace.push_back("second heard"); });
    source->event.Add([] { trace.push_back("third heard"); });
    source->event();
    EXPECT_THAT(trace,
                testing::AllOf(testing::Contains("third heard"), testing::Not(testing::Contains("second heard"))));
}

TEST_F(SceneTest, ACloneRefersToItsOwnInsideAndToTheSameOutside) {
    const Ref<Object> outside = Object::Create("outside");
    const Ref<Probe> original = Live("original");
    const Ref<Probe> child = Inert("child", original->object);
    original->inner = child->object;
    original->outer = outside;
    original->others = {child};
    // What Bind ties to an object is copied, with the cloned child as its new target. A listener
    // given with Add is not copied, so the clone's event leaves a single note.
    original->event.Bind(child, &Probe::Note, "bound");
    original->event.Add([] { trace.push_back("run-time"); });
    original->running = original->Run(original->Pause(1));

    const Ref<Probe> clone = Clone(original, Scenes::Root());
    EXPECT_EQ(clone->inner, clone->object->Child(0));
    EXPECT_NE(clone->inner, original->inner);
    EXPECT_EQ(clone->outer, outside);
    // The run belongs to the original, so the clone's copy of the handle is empty.
    EXPECT_FALSE(clone->running);

    // Renaming the clone's child through others proves two things at once: the references in the
    // vector were turned to the clone's inside, and the event reaches that same child.
    clone->others.at(0)->name = "cloned child";
    trace.clear();
    clone->event();
    EXPECT_THAT(trace, ElementsAre("cloned child bound"));
}

// A reference tells whether its object is active itself without reading the object, and must never be behind it.
TEST_F(SceneTest, AReferenceKnowsWhetherItsObjectIsActiveThroughEveryChange) {
    const Ref<Object> object = Object::Create("object", Scenes::Root());
    const Ref<Object> child = Object::Create("child", object);
    // Works out the expected answer by reading the object itself, which is what GetIfActive does
    // without.
    const auto agrees = [](const Ref<Object>& reference) {
        return reference.GetIfActive() == (reference && reference->IsActiveSelf() ? reference.Get() : nullptr);
    };
    EXPECT_NE(object.GetIfActive(), nullptr);
    child->SetActive(false);
    EXPECT_EQ(child.GetIfActive(), nullptr);
    const Ref<Object> clone = object->Clone(Scenes::Root());
    EXPECT_TRUE(agrees(clone) && clone.GetIfActive());
    EXPECT_TRUE(agrees(clone->Child(0))) << "an idle child is cloned idle";
    EXPECT_EQ(clone->Child(0).GetIfActive(), nullptr);
    clone->Child(0)->SetActive(true);
    EXPECT_TRUE(agrees(clone->Child(0)) && clone->Child(0).GetIfActive());
    object->SetActive(false);
    EXPECT_TRUE(agrees(object) && agrees(child)) << "only the object itself counts, not its parents";
    object->Destroy();
    Frames(1);
    EXPECT_EQ(object.GetIfActive(), nullptr);
    // The freed places are taken by new objects, which start active, and components, which never are.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(agrees(Object::Create("new", Scenes::Root())));
}

// A destroyed object lives on until the frame ends, while its place in the table already leads to the next one made.
TEST_F(SceneTest, ShowingOrHidingADestroyedObjectLeavesTheObjectsAfterItAlone) {
    // A plain pointer, since a Ref turns false with Destroy. It can still be used below because no
    // frame ends in this test before the last check.
    Object* gone = Object::Create("gone", Scenes::Root()).Get();
    gone->Destroy();
    std::vector<Ref<Object>> made;
    for (int i = 0; i < 4; ++i) made.push_back(Object::Create("new", Scenes::Root()));
    gone->SetActive(false);
    for (const Ref<Object>& object : made) EXPECT_EQ(object.GetIfActive(), object.Get());
}

/// Counts its frees, and notes any hook that runs once it is destroyed.
class Counted : public Updating {
public:
    using Updating::Updating;
    ~Counted() override { ++freed; }
    // Shared by all instances and kept from test to test, so it is set to 0 before each count.
    static inline int freed = 0;

private:
    void LateUpdate() override { trace.push_back(name + " late"); }
    void OnDisable() override { trace.push_back(name + " disable"); }
};

// Many deaths at once are freed over the next frames; until then nothing can reach them, and a load frees all.
TEST_F(SceneTest, WhatIsFreedLateCannotBeReachedAndALoadFreesItAll) {
    constexpr int kTrees = 600;
    Counted::freed = 0;
    std::vector<Ref<Counted>> dead;
    for (int i = 0; i < kTrees; ++i) {
        const Ref<Object> top = Object::Create("doomed", Scenes::Root());
        dead.push_back(Object::Create("leaf", top)->Add<Counted>("leaf"));
    }
    Frames(1);
    // Destroying the parent takes the leaf along. The notes of their disabling are cleared next,
    // so an empty trace after the frame means that no dead leaf was updated.
    for (const Ref<Counted>& leaf : dead) leaf->object->Parent()->Destroy();
    trace.clear();
    Frames(1);
    // Some leaves must still be waiting to be freed here, or the checks below would say nothing
    // about objects that are freed late.
    ASSERT_LT(Counted::freed, kTrees);
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_FALSE(Scenes::Find("doomed"));
    for (const Ref<Counted>& leaf : dead) EXPECT_FALSE(leaf);
    Frames(60);
    EXPECT_EQ(Counted::freed, kTrees);

    Scenes::Register("Next", [](Ref<Object>) {});
    for (int i = 0; i < kTrees; ++i) Object::Create("leaf", Scenes::Root())->Add<Counted>("leaf");
    Frames(1);
    Counted::freed = 0;
    // These leaves are alive when the load is asked for, and all 600 must be gone after a single
    // frame instead of being spread over several.
    Scenes::Load("Next");
    Frames(1);
    EXPECT_EQ(Counted::freed, kTrees);
}

/// Runs an action as it is destroyed.
class OnItsEnd : public Component {
public:
    explicit OnItsEnd(Action action) : action(std::move(action)) {}

private:
    void OnDestroy() override { action(); }
    Action action;
};

// A hook of a dying tree may destroy what is above it, and make a new object, which lives on.
TEST_F(SceneTest, DestroyingFromAHookOfADyingTreeBuriesEachObjectOnce) {
    const Ref<Probe> top = Live("top");
    const Ref<Probe> middle = Inert("middle", top->object);
    const Ref<Probe> below = Inert("below", middle->object);
    Ref<Object> made;
    // Runs while middle and what is below it are dying, and destroys the parent above them. That
    // must not run the hooks of middle or below a second time, so the trace has each pair once,
    // with top's last.
    below->object->Add<OnItsEnd>([&] {
        top->object->Destroy();
        made = Object::Create("made", Scenes::Root());
    });
    Frames(1);
    trace.clear();
    middle->object->Destroy();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("middle disable", "middle destroy", "below disable",
                                                      "below destroy", "top disable", "top destroy"));
    EXPECT_FALSE(top || middle || below);
    Frames(2);
    EXPECT_EQ(Scenes::Find("made"), made);
    EXPECT_FALSE(Scenes::Find("top"));
}

TEST_F(SceneTest, WhatOneCloneCopiedIsStillTheOriginalToTheNext) {
    const Ref<Probe> first = Live("first");
    const Ref<Probe> second = Live("second");
    second->outer = first->object;
    // While first is cloned, references to it are turned to the copy. That must be forgotten when
    // the call ends, or the clone of second would lead to the copy instead of the original.
    Clone(first, Scenes::Root());
    EXPECT_EQ(Clone(second, Scenes::Root())->outer, first->object);
}

TEST_F(SceneTest, ALoadEndsAllOfTheOldSceneAndSparesWhatIsKept) {
    // The builder is done before its objects wake, so the new probe has its name by the time of
    // "new wake".
    Scenes::Register("Next", [](Ref<Object> root) { Inert("new", root); });
    const Ref<Probe> old = Live("old");
    const Ref<Probe> kept = Live("kept");
    // Neither draft nor template has a parent, so they have not woken. The load destroys draft
    // without any note, and the template survives because it is marked as kept.
    const Ref<Probe> draft = Inert("draft");
    const Ref<Probe> keptTemplate = Inert("template");
    kept->object->KeepAcrossScenes();
    keptTemplate->object->KeepAcrossScenes();
    // Both sequences wait for this one promise, which is answered after the load. The old one has
    // ended with its object, so "kept 7" is the only answer noted, and the old tween's time passes
    // without a note.
    const Promise<int> answer;
    old->Run(old->Await(answer.GetTask()));
    kept->Run(kept->Await(answer.GetTask()));
    old->After(0.1f, [] { trace.push_back("old tween"); });

    Scenes::Load("Next");
    // Load only asks for the change: the old scene is still there until the next frame.
    EXPECT_TRUE(old);
    Frames(1);
    answer.SetValue(7);
    Wait(0.2f);
    EXPECT_THAT(trace, ElementsAre("old disable", "old destroy", "new wake", "new enable", "new start", "kept 7"));
    EXPECT_FALSE(draft);
    EXPECT_TRUE(keptTemplate);
}

TEST_F(SceneTest, PlacementSurvivesANewParentThatIsScaledTurnedAndMirrored) {
    const Ref<Object> parent = Object::Create("parent", Scenes::Root());
    parent->SetLocalPosition({3, 1, 0});
    parent->SetLocalScale(0.5f);
    parent->SetLocalRotation({0, 180, 90});
    const Ref<Object> child = Object::Create("child", Scenes::Root());
    child->SetPosition({1, 2, 0});

    // The parent is at half size, turned and mirrored, yet after the move a step of 1 along the
    // child's x or y must still be a step of 1 along the world's.
    child->SetParent(parent, Keep::World);
    EXPECT_LT(Distance(child->Position(), {1, 2, 0}), 1e-5f);
    EXPECT_LT(Distance(child->ToWorld({1, 0, 0}), {2, 2, 0}), 1e-5f);
    EXPECT_LT(Distance(child->ToWorld({0, 1, 0}), {1, 3, 0}), 1e-5f);
}

TEST_F(SceneTest, APositionSetUnderStretchedRectanglesIsWhereTheObjectIsSeen) {
    // Each rectangle below depends on the one above it, and a plain object in the chain has none of its own.
    const Ref<Object> screen = Object::Create("screen", Scenes::Root());
    screen->SetSize({400, 300});
    screen->SetPivot({0.25f, 0.75f});
    screen->SetLocalScale(0.5f);
    const Ref<Object> panel = Object::Create("panel", screen);
    panel->SetAnchors({0.1f, 0.2f}, {0.9f, 1});
    panel->SetSizeDelta({-20, 10});
    panel->SetPivot({0, 1});
    panel->SetLocalRotation({0, 0, 30});
    const Ref<Object> plain = Object::Create("plain", panel);
    plain->SetLocalPosition({5, -7, 0});
    const Ref<Object> strip = Object::Create("strip", plain);
    strip->SetAnchors({0, 0}, {1, 0.5f});
    const Ref<Object> row = Object::Create("row", panel);
    row->SetAnchors({0.5f, 0}, {1, 0.5f});
    row->SetPivot({1, 0});

    // Moving panel carries the other three with it, so each is placed after those above it and
    // read back at once, before anything else moves.
    for (const Ref<Object>& object : {panel, plain, strip, row}) {
        object->SetPosition({31, -12, 2});
        EXPECT_LT(Distance(object->Position(), {31, -12, 2}), 1e-3f) << object->name;
    }
}

// Placement taken a level at a time, each asking for its parent's rectangle afresh: what the walks must equal exactly.
Vec3 StepToWorld(const Object& object, Vec3 point) {
    // Climbs from the object to the top, one LocalToParent for each level. z has no part in the
    // flat transform and is simply added up.
    for (const Object* level = &object; level; level = level->Parent().Get()) {
        point = Vec3(level->LocalToParent().Apply(Vec2(point)), point.z + level->LocalZ());
    }
    return point;
}
Vec3 StepToLocal(const Object& object, Vec3 point) {
    // Recurses to the top first and undoes the levels on the way back, outermost first, which is
    // the reverse of the climb.
    if (object.Parent()) point = StepToLocal(*object.Parent(), point);
    return {object.LocalToParent().Inverse().Apply(Vec2(point)), point.z - object.LocalZ()};
}
Affine StepLocalToWorld(const Object& object) {
    // Multiplies from the top down. Another grouping would be equal on paper but could round
    // differently, and the results are compared exactly.
    return object.Parent() ? StepLocalToWorld(*object.Parent()) * object.LocalToParent() : object.LocalToParent();
}

TEST_F(SceneTest, PlacementInTreesOfAnyDepthIsExactlyThatOfEachLevelInTurn) {
    for (const int depth : {1, 15, 16, 17, 40}) {
        // Even at depth 1 the object has a parent, the scene's root, so the checks below may
        // dereference Parent().
        Ref<Object> object = Object::Create("top", Scenes::Root());
        object->SetSize({400, 300});
        // The remainders give neighbouring levels different shapes. Level 6, for example, has its
        // lower anchors at (0.1, 0.1), its position at (7.5, -0.75), a scale of 1.1 and a turn of
        // 75 degrees.
        for (int level = 1; level < depth; ++level) {
            object = Object::Create("level" + std::to_string(level), object);
            // Stretched rectangles, a few levels without one, scaled and now and then turned.
            if (level % 5 != 3) object->SetAnchors({0.1f, 0.05f * (level % 4)}, {0.93f, 0.8f});
            object->SetSizeDelta({-3.0f - level % 3, 1.5f});
            object->SetPivot({0.3f, 0.6f});
            object->SetLocalPosition({1.25f * (level % 7), -0.75f, 0.1f});
            object->SetLocalScale(level % 3 == 0 ? 1.1f : 0.97f);
            if (level % 6 == 0) object->SetLocalRotation({0, 0, 12.5f * level});
        }
        SCOPED_TRACE(depth);
        const Vec3 point{17.5f, -3.25f, 1};
        EXPECT_EQ(object->ToWorld(point), StepToWorld(*object, point));
        // A local position is already in the parent's space, so the walk starts at the parent and
        // not at the object.
        EXPECT_EQ(object->Position(), StepToWorld(*object->Parent(), object->LocalPosition()));
        EXPECT_EQ(object->ToLocal(point), StepToLocal(*object, point));
        object->SetPosition(point);
        // The stepped result is stored through SetLocalPosition and read back as well, so that two
        // stored positions are compared and not a stored one with a computed one.
        const Vec3 placed = object->LocalPosition();
        object->SetLocalPosition(StepToLocal(*object->Parent(), point));
        EXPECT_EQ(placed, object->LocalPosition());
        const Affine toWorld = object->LocalToWorld();
        const Affine stepped = StepLocalToWorld(*object);
        EXPECT_EQ(toWorld.xAxis, stepped.xAxis);
        EXPECT_EQ(toWorld.yAxis, stepped.yAxis);
        EXPECT_EQ(toWorld.origin, stepped.origin);
        const Rect seen = object->WorldRect();
        const Rect steppedRect = stepped.Apply(object->LocalRect());
        EXPECT_EQ(seen.min, steppedRect.min);
        EXPECT_EQ(seen.max, steppedRect.max);
    }
}

// The walk down undoes unscaled, unturned levels without dividing; it must still give the very bits that dividing
// gives, zeros' signs included, which a plain comparison of numbers would not tell apart.
TEST_F(SceneTest, PointsTakenIntoUnscaledLevelsKeepTheSignsOfZeros) {
    const Ref<Object> top = Object::Create("top", Scenes::Root());
    const Ref<Object> middle = Object::Create("middle", top);
    middle->SetLocalPosition({-0.0f, 2, 0});
    // Mirrored twice, which is no change, but leaves -0 off the diagonal.
    const Ref<Object> flipped = Object::Create("flipped", middle);
    flipped->SetLocalScale(Vec3{-1, -1, 1});
    // Half turns about x and y flip y and x, which the scale of -1 on both axes undoes.
    flipped->SetLocalRotation({180, 180, 0});
    const Ref<Object> bottom = Object::Create("bottom", flipped);
    bottom->SetLocalPosition({0, -0.0f, 0});
    const auto bits = [](Vec3 point) {
        return std::array{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                          std::bit_cast<std::uint32_t>(point.z)};
    };
    for (const Ref<Object>& object : {top, middle, flipped, bottom}) {
        // The point {0, 2, 0} comes to exactly 0 in y at middle, which stands at 2, so a zero made
        // by subtraction is tried beside those that are given.
        for (const Vec3& point : {Vec3{-0.0f, 0, 0}, Vec3{0, -0.0f, -0.0f}, Vec3{-0.0f, -0.0f, 1}, Vec3{0, 2, 0}}) {
            SCOPED_TRACE(object->name);
            EXPECT_EQ(bits(object->ToLocal(point)), bits(StepToLocal(*object, point)));
        }
    }
}

// Levels without a rectangle are climbed on their own, and the climb hands over to the general walk at the first one
// that has one: across random mixes of both, scales of 0 and below, turns and mirrors, the bits must stay those of each
// level in turn.
TEST_F(SceneTest, PositionsClimbedThroughPlainLevelsAndRectanglesAreThoseOfEachLevelInTurn) {
    // The fixed seed lets a failing tree be made again with the same standard library. Another
    // library may draw other trees, as the distributions are not laid down by the standard.
    std::mt19937 random(17);
    const auto pick = [&random](std::initializer_list<float> choices) {
        // The distribution includes both of its bounds, hence the - 1. The list must not be empty,
        // or the upper bound would wrap round.
        return choices.begin()[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    };
    const auto any = [&random](float reach) { return std::uniform_real_distribution<float>(-reach, reach)(random); };
    const auto bits = [](Vec3 point) {
        return std::array{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                          std::bit_cast<std::uint32_t>(point.z)};
    };
    for (int tree = 0; tree < 300; ++tree) {
        const int depth = std::uniform_int_distribution(1, 22)(random);
        std::vector<Ref<Object>> levels{Object::Create("top", Scenes::Root())};
        for (int level = 1; level < depth; ++level) levels.push_back(Object::Create("level", levels.back()));
        for (const Ref<Object>& object : levels) {
            // Rectangles mostly high up, as interface objects are, and now and then among plain levels.
            if (std::uniform_int_distribution(0, 3)(random) == 0) {
                object->SetAnchors({pick({0, 0.25f, 0.5f}), pick({0, 0.5f})},
                                   {pick({0.5f, 1}), pick({0.5f, 0.75f, 1})});
                object->SetPivot({pick({0, 0.5f, 1, 0.3f}), pick({0, 0.5f, 0.6f})});
                object->SetSizeDelta({any(50), pick({0, -0.0f, 12.5f})});
            }
            object->SetLocalPosition({pick({0, -0.0f, any(9)}), pick({0, -0.0f, any(9)}), pick({0, -0.0f, any(2)})});
            object->SetLocalScale(Vec3{pick({1, 0, -1, 0.5f, -2.5f, any(3)}), pick({1, 0, -1, 1.5f, any(3)}), 1});
            // A value listed more than once is drawn more often: 0 comes up three times in five
            // for the turn about x, so many levels stay unturned about that axis.
            object->SetLocalRotation(
                {pick({0, 0, 0, 180, 60}), pick({0, 0, 0, -0.0f, 180}), pick({0, 0, -0.0f, 90, 37.5f, any(360)})});
        }
        const Vec3 point{pick({0, -0.0f, any(20)}), pick({0, -0.0f, any(20)}), pick({0, -0.0f, 1})};
        // Each object of the chain is checked, so climbs start at all its heights. Only the way up
        // is compared, as a level with a scale of 0 has no inverse to walk down by.
        for (const Ref<Object>& object : levels) {
            SCOPED_TRACE(testing::Message() << "tree " << tree << ", depth " << depth);
            ASSERT_EQ(bits(object->ToWorld(point)), bits(StepToWorld(*object, point)));
            if (const Ref<Object> above = object->Parent()) {
                ASSERT_EQ(bits(object->Position()), bits(StepToWorld(*above, object->LocalPosition())));
            }
        }
    }
}

TEST_F(SceneTest, ComponentsAreFoundByClassSubclassesIncludedAmongMany) {
    constexpr int kClasses = 48;
    const Ref<Object> many = Object::Create("many", Scenes::Root());
    AddMany(many, std::make_integer_sequence<int, kClasses>());
    const auto& all = many->Components();
    const std::vector<Ref<Kind>> kinds = many->GetAll<Kind>();
    ASSERT_EQ(kinds.size(), size_t{kClasses});
    // With 48 classes of each sort, OfKind<N> stands at 48 + N, so OfKind<7> is at 55 and Plain<7>
    // at 7. Asking for Kind finds its 48 subclasses in the order they were added, and asking for
    // Component finds all 96.
    EXPECT_EQ(kinds.front().Get(), all.at(kClasses).get());
    EXPECT_EQ(kinds.back().Get(), all.back().get());
    EXPECT_EQ(many->Get<OfKind<7>>().Get(), all.at(kClasses + 7).get());
    EXPECT_EQ(many->Get<Plain<7>>().Get(), all.at(7).get());
    EXPECT_EQ(many->GetAll<Component>().size(), size_t{2 * kClasses});
}

}  // namespace
}  // namespace engine
