#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public Stage {
protected:
    float X() const { return object->LocalPosition().x; }
    Tween Slide(float to, float seconds) const { return Tween::LocalMoveX(object, to, seconds).Eased(Ease::Linear); }

    Ref<Object> object = Object::Create("object", Scenes::Root());
};

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEasesOutByDefault) {
    Tween::LocalMoveX(object, 10, 1).Delay(0.5f);
    Wait(0.25f);
    object->SetLocalX(2);
    Wait(0.75f);
    EXPECT_NEAR(X(), 8, 1e-3f);
    Wait(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(Tweens(object).Any());
}

TEST_F(TweenTest, Loops) {
    const struct {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& expected : cases) {
        object->SetLocalX(0);
        Slide(4, 1).Loops(2, expected.type);
        Wait(1.25f);
        EXPECT_NEAR(X(), expected.inSecondLoop, 1e-3f);
        Wait(1);
        EXPECT_EQ(X(), expected.atEnd);
    }
}

TEST_F(TweenTest, AnIdPausesResumesAndCompletesItsWholeGroup) {
    int calls = 0;
    Slide(10, 1).Id("walk");
    Tween::After(object, 1, [&] { ++calls; }).Id("walk");
    Wait(0.5f);
    Tweens("walk").Pause();
    Wait(2);
    Tweens("walk").Resume();
    Wait(0.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    EXPECT_EQ(calls, 0);

    Tweens("walk").Complete();
    EXPECT_EQ(X(), 10);
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ACallbackMayKillTweensStartOthersAndDestroyItsTarget) {
    const Ref<Object> other = Object::Create("other", Scenes::Root());
    Slide(1, 0.1f).OnComplete([&] {
        Tweens::All().Kill();
        Tween::LocalMoveY(other, 5, 0.1f);
        object->Destroy();
    });
    Slide(2, 0.1f).OnComplete([] { ADD_FAILURE() << "a killed tween called back"; });
    Tween::LocalMoveX(other, 100, 1);
    Wait(2);
    EXPECT_LT(other->LocalPosition().x, 100);
    EXPECT_EQ(other->LocalPosition().y, 5);
}

TEST_F(TweenTest, TweensAndCallsWhoseTargetAnEarlierOneDestroysStopInThatSameFrame) {
    const Ref<Object> doomed = Object::Create("doomed", Scenes::Root());
    Slide(1, 0.1f).OnComplete([&] { doomed->Destroy(); });
    int sets = 0;
    Tween::Value(doomed, 0, 1, 1, [&](float) { ++sets; });
    Tween::After(doomed, 0.1f, [] { ADD_FAILURE() << "a call fired after its target went"; });
    Frames(1);
    ASSERT_EQ(sets, 1);
    loop.Step(0.2f);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, TweensOfAComponentEndWithItWhileItsObjectPlaysOn) {
    const Ref<CanvasGroup> group = object->Add<CanvasGroup>();
    const auto outlived = [] { ADD_FAILURE() << "a tween outlived its component"; };
    Tween::Fade(group, 0, 1).OnComplete(outlived);
    // A part of the object's timeline is still reached on every step once the group is gone.
    Tween::Timeline(object).Append(Slide(1, 1)).Join(Tween::Fade(group, 0, 1).OnComplete(outlived));
    Wait(0.25f);
    group->RemoveFromObject();
    Wait(2);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhilePaused) {
    Time::scale = 0;
    object->SetActive(false);
    Slide(1, 0.1f);
    Tween::LocalMoveY(object, 1, 0.1f).Unscaled();
    Wait(1);
    EXPECT_EQ(object->LocalPosition(), (Vec3{0, 1, 0}));
}

TEST_F(TweenTest, FromPlaysBackToThePresentValue) {
    object->SetLocalX(3);
    Slide(13, 1).From().Delay(1);
    EXPECT_EQ(X(), 13);
    Wait(2);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    Tween::LocalRotate(object, {0, 0, 340}, 1).Eased(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(object->LocalRotation().z, 350, 0.01f);
    Wait(0.5f);
    Tween::LocalRotate(object, {0, 0, 720}, 1, Turn::Full).Relative().Eased(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(object->LocalRotation().z, 700, 0.01f);
}

TEST_F(TweenTest, PunchesLeaveNoDriftWhenTheyOverlapOrAreKilled) {
    object->SetLocalX(2);
    const Tween first = Tween::PunchPosition(object, {1, 0, 0}, 0.6f, 1);
    Wait(0.2f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Tween::PunchPosition(object, {0.7f, 0, 0}, 0.6f);
    Tween::ShakePosition(object, {0.3f, 0.3f, 0}, 0.3f);
    Wait(0.1f);
    first.Kill();
    Wait(1);
    EXPECT_EQ(object->LocalPosition(), (Vec3{2, 0, 0}));
}

// A punch's swings each end at their listed offset, however many are listed: the first few are kept apart from the
// rest.
TEST_F(TweenTest, APunchSwingsThroughEveryListedOffset) {
    object->SetLocalX(2);
    // Four swings, the n-th taking n times as long as the first: they end at 0.1, 0.3, 0.6 and 1 second.
    Tween::PunchPosition(object, {1, 0, 0}, 1, 4, 0.5f);
    Wait(0.1f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Wait(0.2f);
    EXPECT_NEAR(X(), 2 - 0.75f * 0.5f, 1e-3f);
    Wait(0.3f);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Wait(0.4f);
    EXPECT_EQ(X(), 2);
}

// Wobbles of one value add up: each frame shows the rest plus what each would show alone, however they start, join,
// end early or are killed, and the last to go leaves the rest behind.
TEST_F(TweenTest, OverlappingWobblesShowTheSumOfTheirOffsets) {
    struct Wobble {
        int startFrame;
        float seconds;
        int killFrame;  // -1: runs to its end
    };
    const struct {
        const char* name;
        std::vector<Wobble> wobbles;
    } cases[] = {
        {"the first ends first", {{0, 0.3f, -1}, {5, 0.5f, -1}, {10, 0.5f, -1}}},
        {"the first is killed while the others run", {{0, 1, 12}, {4, 0.6f, -1}, {8, 0.6f, -1}}},
        {"the middle one is killed", {{0, 0.6f, -1}, {3, 1, 10}, {6, 0.4f, -1}}},
        {"the last to join ends first", {{0, 1, -1}, {3, 0.8f, -1}, {6, 0.2f, -1}}},
        {"one joins after the first has gone", {{0, 0.2f, -1}, {6, 0.6f, -1}, {20, 0.5f, -1}, {22, 0.3f, 30}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Vec3 rest{2, 1, 0};
        object->SetLocalPosition(rest);
        std::vector<Ref<Object>> alone;
        std::vector<Tween> together, apart;
        for (std::size_t index = 0; index < test.wobbles.size(); ++index) {
            alone.push_back(Object::Create("alone", Scenes::Root()));
            alone.back()->SetLocalPosition(rest);
        }
        for (int frame = 0; frame < 60; ++frame) {
            for (std::size_t index = 0; index < test.wobbles.size(); ++index) {
                const Wobble& wobble = test.wobbles[index];
                const Vec3 punch{1 + static_cast<float>(index), -0.5f, 0};
                if (frame == wobble.startFrame) {
                    together.push_back(Tween::PunchPosition(object, punch, wobble.seconds, 6));
                    apart.push_back(Tween::PunchPosition(alone[index], punch, wobble.seconds, 6));
                }
                if (frame == wobble.killFrame) {
                    together[index].Kill();
                    apart[index].Kill();
                }
            }
            Frames(1);
            Vec3 expected = rest;
            for (const Ref<Object>& other : alone) expected = expected + (other->LocalPosition() - rest);
            EXPECT_NEAR(X(), expected.x, 1e-4f) << "frame " << frame;
            EXPECT_NEAR(object->LocalPosition().y, expected.y, 1e-4f) << "frame " << frame;
        }
        EXPECT_EQ(object->LocalPosition(), rest);
        for (const Ref<Object>& other : alone) other->Destroy();
    }
}

// Wobbles whose object is destroyed, alone or sharing their value, end without a fault.
TEST_F(TweenTest, WobblesEndWithTheirObject) {
    for (const int joined : {1, 3}) {
        const Ref<Object> shaken = Object::Create("shaken", Scenes::Root());
        for (int wobble = 0; wobble < joined; ++wobble) {
            Tween::PunchPosition(shaken, {1, 0, 0}, 1);
            Frames(2);
        }
        shaken->Destroy();
        Frames(2);
        // What the ended ones kept is freed and made again for the next.
        object->SetLocalX(5);
        Tween::PunchPosition(object, {1, 0, 0}, 0.2f);
        Tween::PunchPosition(object, {1, 0, 0}, 0.3f);
        Wait(0.5f);
        EXPECT_EQ(X(), 5);
    }
}

TEST_F(TweenTest, ATimelinePlaysItsPartsInTurnOnEveryLoop) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    const Tween timeline = Tween::Timeline(object).AppendCallback(note).Append(Slide(1, 0.5f)).AppendCallback(note);
    timeline.AppendInterval(0.5f)
        .Append(Slide(3, 0.5f))
        .Join(Tween::LocalMoveY(object, 7, 0.5f))
        .AppendCallback(note)
        .Loops(2);
    Wait(1.25f);
    EXPECT_NEAR(X(), 2, 1e-3f);
    Wait(2);
    EXPECT_FALSE(timeline);
    EXPECT_THAT(seen, ElementsAre(0, 1, 3, 0, 1, 3));
    EXPECT_EQ(object->LocalPosition().y, 7);
}

TEST_F(TweenTest, ADelayedCallEndsAndLoopsWithATweenOfItsLengthAndIsWatchedOnceAsked) {
    std::vector<std::string> seen;
    const auto note = [&](std::string what) {
        return [&seen, what] { seen.push_back(what + " " + std::to_string(Time::FrameCount())); };
    };
    Tween::Value(object, 0, 1, 0.1f, [](float) {}).Loops(2).OnStepComplete(note("tween"));
    Tween::After(object, 0.1f, {}).Loops(2).OnStepComplete(note("call"));
    const Tween watched = Tween::After(object, 0.1f, note("watched end"));
    int updates = 0;
    Frames(2);
    watched.OnUpdate([&] { ++updates; });
    const int asked = Time::FrameCount();
    Wait(0.5f);

    ASSERT_EQ(seen.size(), 5u);
    const std::string end = seen[0].substr(seen[0].find(' '));
    const std::string secondEnd = seen[3].substr(seen[3].find(' '));
    EXPECT_THAT(seen,
                ElementsAre("tween" + end, "call" + end, "watched end" + end, "tween" + secondEnd, "call" + secondEnd));
    EXPECT_EQ(updates, std::stoi(end) - asked);
}

TEST_F(TweenTest, CallsDueInOneFrameFireInLaunchOrderAmongTheTweensAndSeeWhatTheEarlierOnesDid) {
    std::vector<std::string> seen;
    const auto note = [&](const char* what) { return [&seen, what] { seen.emplace_back(what); }; };
    Tween killed;
    Tween watched;
    Tween::After(object, 0.9f, [&] {
        seen.emplace_back("first");
        killed.Kill();
        watched.OnUpdate(note("watched"));
        Tween::After(object, 0, note("launched while firing"));
    });
    // Started, and waiting for its end, when the first gives it something to do in this very frame.
    watched = Tween::After(object, 5, note("watched end"));
    Frames(1);
    // Launched after the first and due before it, all passed in one long frame.
    Slide(1, 0.5f).OnComplete(note("tween"));
    Tween::After(object, 0.1f, note("delayed")).Delay(0.2f);
    Tween::After(object, 0.3f, note("real time")).Unscaled();
    killed = Tween::After(object, 0.3f, note("killed"));
    loop.Step(1);
    EXPECT_THAT(seen, ElementsAre("first", "watched", "tween", "delayed", "real time"));
    seen.clear();
    Frames(1);
    EXPECT_THAT(seen, ElementsAre("watched", "launched while firing"));
}

TEST_F(TweenTest, CallsKeepGameOrRealTimeAndStandStillWhilePaused) {
    Time::scale = 0.5f;
    std::vector<std::string> seen;
    const auto note = [&](std::string what) {
        return [&seen, what] { seen.push_back(what + " " + std::to_string(Time::FrameCount())); };
    };
    Tween::After(object, 0.5f, note("game"));
    Tween::After(object, 0.5f, note("real")).Unscaled();
    const Tween paused = Tween::After(object, 0.5f, note("paused"));
    const Tween switched = Tween::After(object, 0.5f, note("switched"));
    Frames(30);
    paused.Pause();
    switched.Unscaled();
    Frames(30);
    paused.Resume();
    Frames(40);
    EXPECT_THAT(seen, ElementsAre("real 30", "switched 45", "game 60", "paused 90"));
}

TEST_F(TweenTest, ACallEndsWithItsTargetAndLetsGoOfWhatItHoldsThatFrame) {
    const Ref<Object> doomed = Object::Create("doomed", Scenes::Root());
    const Ref<CanvasGroup> removed = object->Add<CanvasGroup>();
    std::weak_ptr<int> watch;
    const auto outliving = [&watch] {
        auto held = std::make_shared<int>();
        watch = held;
        return [held] { ADD_FAILURE() << "a call outlived its target"; };
    };
    Tween::After(doomed, 1, outliving());
    removed->After(1, outliving());
    Frames(1);
    doomed->Destroy();
    removed->RemoveFromObject();
    // In the slot of the one destroyed, with a call of its own.
    const Ref<Object> heir = Object::Create("heir", Scenes::Root());
    bool heirsCall = false;
    Tween::After(heir, 0.5f, [&] { heirsCall = true; });
    Frames(1);
    EXPECT_TRUE(watch.expired());
    Wait(1);
    EXPECT_TRUE(heirsCall);
}

TEST_F(TweenTest, ACallOfNoNumberOrNegativeTimeFiresAtOnceAndOneDelayedByNoNumberNeverEnds) {
    const float none = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::string> seen;
    const auto note = [&](std::string what) {
        return [&seen, what] { seen.push_back(what + " " + std::to_string(Time::FrameCount())); };
    };
    const struct {
        const char* name;
        float seconds;
        float delay;
    } cases[] = {{"no seconds", none, 0}, {"negative seconds", -1, 0},          {"negative delay", 0.5f, -1},
                 {"on time", 0.2f, 0},    {"delayed by no number", 0.1f, none}, {"after it", 0.3f, 0}};
    for (const auto& call : cases) {
        Tween::After(object, call.seconds, note(call.name))
            .Delay(call.delay)
            .OnStart(note(std::string(call.name) + " starts"));
    }
    Wait(1);
    EXPECT_THAT(seen,
                ElementsAre("no seconds starts 1", "no seconds 1", "negative seconds starts 1", "negative seconds 1",
                            "negative delay starts 1", "negative delay 1", "on time starts 1",
                            "delayed by no number starts 1", "after it starts 1", "on time 12", "after it 18"));
}

TEST_F(TweenTest, ACallFiresInTheFrameInWhichItsOwnSumOfTheStepsReachesItsTime) {
    // Uneven steps after a long first one, and a few tiny ones: a single sum of them all would round where a call's own
    // count does not.
    std::uint32_t seed = 12345;
    const auto next = [&] { return (seed = seed * 1664525 + 1013904223) >> 8; };
    std::vector<float> steps{1e5f};
    for (int frame = 1; frame < 600; ++frame) {
        const std::uint32_t pick = next();
        steps.push_back(pick % 97 == 0   ? 1e-30f
                        : pick % 89 == 0 ? 1e-40f
                                         : 1e-5f + static_cast<float>(pick % 10000) * 1e-8f);
    }
    // Each call is timed to the hair, just reached or just missed in some frame by the count it kept when it stepped
    // alone, where a sum that rounded otherwise would make it fire a frame early or late.
    struct Call {
        std::size_t launchedBefore;
        float seconds;
        std::size_t due = 0;
        int fired = 0;
    };
    std::vector<std::unique_ptr<Call>> calls;
    for (std::size_t launch = 1; launch + 40 < steps.size(); launch += 7) {
        const std::size_t frames = 5 + next() % 30;
        double sum = 0;
        for (std::size_t frame = launch; frame < launch + frames; ++frame) sum += steps[frame];
        const float reached = static_cast<float>(sum) + 1e-5f;
        const float seconds = next() % 2 == 0 ? reached : std::nextafter(reached, 1.0f);
        calls.push_back(std::make_unique<Call>(Call{launch, seconds}));
        sum = 0;
        for (std::size_t frame = launch; !calls.back()->due; ++frame) {
            sum += steps[frame];
            if (static_cast<float>(sum) + 1e-5f >= seconds) calls.back()->due = frame + 1;
        }
    }
    auto call = calls.begin();
    for (std::size_t frame = 0; frame < steps.size(); ++frame) {
        for (; call != calls.end() && (*call)->launchedBefore == frame; ++call) {
            Call& launched = **call;
            Tween::After(object, launched.seconds, [&launched] { launched.fired = Time::FrameCount(); });
        }
        loop.Step(steps[frame]);
    }
    for (const auto& timed : calls) EXPECT_EQ(timed->fired, static_cast<int>(timed->due)) << timed->launchedBefore;
}

TEST_F(TweenTest, ACallResumedInTheFrameOfATooFineStepCountsThatStep) {
    // After long steps, a step of a microsecond is too fine for one sum of them all to hold exactly.
    for (int frame = 0; frame < 20; ++frame) loop.Step(64);
    constexpr float kFine = 0x1p-20f;
    constexpr float kStep = 1.0f / 64;
    // Reached in the frame after the fine one only if that one counts.
    const float delay = static_cast<float>(kStep + double{1e-5f} + kFine / 2);
    int fired = 0;
    Tween paused;
    Tween::After(object, 0, [&] { paused.Resume(); });
    paused = Tween::After(object, 0, [&] { fired = Time::FrameCount(); }).Delay(delay);
    paused.Pause();
    loop.Step(kFine);
    const int fine = Time::FrameCount();
    loop.Step(kStep);
    loop.Step(kStep);
    EXPECT_EQ(fired, fine + 1);
}

TEST_F(TweenTest, ACallIsAmongAllTweensWhileItCallsBack) {
    bool found = false;
    Tween::After(object, 1, [] {}).OnStart([&] { found = Tweens::All().Any(); });
    Frames(1);
    EXPECT_TRUE(found);
}

TEST_F(TweenTest, AnEndedTweenLetsGoOfItsCallbacksByTheNextFrameAndARunningOneKeepsThem) {
    // What a callback holds shows whether its tween has been freed.
    const auto holding = [](std::weak_ptr<int>& held) {
        auto value = std::make_shared<int>();
        held = value;
        return [value] {};
    };
    // Among tweens on other targets, launched before and after.
    const auto others = [] {
        for (int other = 0; other < 20; ++other) Tween::After(Object::Create("other", Scenes::Root()), 10, [] {});
    };
    others();
    const Ref<Object> doomed = Object::Create("doomed", Scenes::Root());
    std::weak_ptr<int> killed, completed, destroyed, running, inTimeline, timelineRunning;
    const Tween kill = Slide(1, 10).OnComplete(holding(killed));
    const Tween complete = Tween::After(object, 10, holding(completed));
    Tween::LocalMoveY(doomed, 1, 10).OnComplete(holding(destroyed));
    Tween::After(object, 10, holding(running));
    const Tween part = Tween::LocalMoveY(object, 1, 10).OnComplete(holding(inTimeline));
    Tween::Timeline(object).Append(part).OnComplete(holding(timelineRunning));
    others();
    Frames(1);
    // Handed over against the order of their launches.
    complete.Complete();
    kill.Kill();
    doomed->Destroy();
    Frames(2);
    EXPECT_TRUE(killed.expired());
    EXPECT_TRUE(completed.expired());
    EXPECT_TRUE(destroyed.expired());
    EXPECT_FALSE(running.expired());
    EXPECT_FALSE(inTimeline.expired());
    EXPECT_FALSE(timelineRunning.expired());
}

TEST_F(TweenTest, AHandleOutlivingItsTweenStaysEmptyOnceAnotherIsLaunchedInItsPlace) {
    const Tween ended = Slide(1, 0.05f);
    Wait(0.25f);
    // Of the same kind, so that it is likely to be given the freed tween's memory too.
    const Tween next = Slide(5, 1).Eased(Ease::Linear);
    EXPECT_FALSE(ended);
    ended.Kill();
    ended.Complete();
    EXPECT_TRUE(next);
    Wait(0.5f);
    EXPECT_NEAR(X(), 3, 0.1f);
}

TEST_F(TweenTest, AHandleIsEmptyWhileWhatItsTweenHoldsIsFreed) {
    // A finished timeline's parts never end by themselves: they go only when it is freed, and what their setters hold
    // goes with them.
    struct Watcher {
        Tween watched;
        std::optional<bool>* seen;
        ~Watcher() { *seen = static_cast<bool>(watched) || watched.IsPlaying(); }
    };
    std::optional<bool> seen;
    auto watcher = std::make_shared<Watcher>();
    watcher->seen = &seen;
    const Tween part = Tween::Value(object, 0, 1, 0.1f, [watcher](float) {});
    watcher->watched = part;
    watcher.reset();
    Tween::Timeline(object).Append(part);
    Wait(0.5f);
    EXPECT_EQ(seen, std::optional(false));
}

TEST_F(TweenTest, TargetsAndIdsAreFoundWhileHundredsOfOthersComeAndGo) {
    const Tween slide = Slide(10, 100).Id("long");
    const Ref<Object> pooled = Object::Create("pooled", Scenes::Root());
    for (int round = 0; round < 600; ++round) {
        // A pooled object starts over, a passing one ends with its tween or is destroyed under it, and takes its own
        // id with it.
        Tween::LocalMoveY(pooled, static_cast<float>(round), 0.01f).Id("pooled");
        const Ref<Object> passing = Object::Create("passing", Scenes::Root());
        Tween::LocalMoveX(passing, 1, round % 2 == 0 ? 0.01f : 1).Id("passing");
        Tween::After(passing, 0.01f, [] {}).Id(TweenId("call", passing));
        if (round % 2 == 1) passing->Destroy();
        if (round == 300) slide.Id("longer");
        Wait(0.05f);
    }
    EXPECT_EQ(pooled->LocalPosition().y, 599);
    EXPECT_FALSE(Tweens(pooled).Any());
    EXPECT_FALSE(Tweens("passing").Any());
    EXPECT_TRUE(Tweens(object).Any());
    EXPECT_FALSE(Tweens("long").Any());
    Tweens("longer").Complete();
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, AnEntityInTheSlotOfOneDestroyedUnderItsTweensIsFoundWithAllItsOwnAndNoneOfThose) {
    const Ref<Object> doomed = Object::Create("doomed", Scenes::Root());
    Tween::LocalMoveX(doomed, 1, 10);
    doomed->Destroy();
    const Ref<Object> heir = Object::Create("heir", Scenes::Root());
    ASSERT_EQ(static_cast<std::uint32_t>(heir.Key()), static_cast<std::uint32_t>(doomed.Key()));
    EXPECT_FALSE(Tweens(heir).Any());
    // Nor once its own have gone while that one is still listed.
    Tween::LocalMoveY(heir, 10, 1).Kill();
    EXPECT_FALSE(Tweens(heir).Any());
    // Launched while the tween of the one before is still listed, and after it has been freed.
    Tween::LocalMoveX(heir, 10, 1).Eased(Ease::Linear);
    Frames(2);
    Tween::LocalMoveY(heir, 10, 1).Eased(Ease::Linear);
    Wait(0.5f);
    Tweens(heir).Kill();
    const Vec3 stopped = heir->LocalPosition();
    Wait(1);
    EXPECT_EQ(heir->LocalPosition(), stopped);
    EXPECT_GT(stopped.x, 0);
    EXPECT_GT(stopped.y, 0);
    // Once all of its tweens have gone, its next ones are found too.
    Tween::LocalMoveX(heir, 20, 1);
    EXPECT_TRUE(Tweens(heir).Any());
}

}  // namespace
}  // namespace engine
