#pragma once

#include "engine/core/task.h"

namespace engine {

/// The frame clock. Game time follows the time scale, and stands still while the game is paused; real time does not.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// Game seconds since the last frame.
    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    /// Game seconds since the engine started.
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    static int FrameCount() { return frameCount; }

    /// For network code, which has no object to run a sequence on: `co_await Time::RealDelay(2)`.
    static Task<> RealDelay(float seconds);

    static inline float scale = 1;
    static inline int targetFrameRate = 60;

private:
    friend class Engine;
    static void Advance(float realSeconds);
    static void FinishDueDelays();
    static void Reset();

    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline int frameCount = 0;
};

}  // namespace engine
