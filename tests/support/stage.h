/*
 * Steps an engine by hand in frames of a sixtieth of a second, feeds taps and drags to it through
 * the input queue, and compares the faults counted since the start of the test with the expected
 * number at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

/// An empty engine to step by hand. Any fault fails the test.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    Stage() { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), expectedFaults); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) loop.Step(kFrame);
    }
    // Rounds to whole frames: 0.5 seconds are 30 frames.
    void Wait(float seconds) { Frames(engine::RoundToInt(seconds / kFrame)); }

    void Tap(engine::Vec2 point) { Drag(point, point, 0); }
    void Tap(engine::Ref<engine::Object> object) { Tap(object->WorldRect().Center()); }
    // Press, moves and release each get a frame of their own. A drag of 10 steps takes 12 frames,
    // and a tap, which has no moves, takes 2.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        engine::Input::FeedPress(from);
        Frames(1);
        for (int step = 1; step <= steps; ++step) {
            engine::Input::FeedMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            Frames(1);
        }
        engine::Input::FeedRelease(to);
        Frames(1);
    }

    engine::Engine loop;
    int expectedFaults = 0;
};
