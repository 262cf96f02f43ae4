#pragma once

#include "engine/core/event.h"

namespace engine {

/// Runs the frames. Whoever owns the loop (the window, the playtest driver, a test) makes one Engine and steps it;
/// drawing is a separate call, so the game runs just as well without.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    /// Quits, then destroys every object, template, sequence and tween. Another Engine may follow.
    ~Engine();

    /// One frame: answers from the network, input, Start, physics steps, Update, sequences, tweens, LateUpdate, layout,
    /// the ends of frames that sequences wait for, and a pending scene load.
    void Step(float realSeconds);

    /// Runs the quit hooks, once.
    void Quit();

    /// Asks the loop to close the game.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Runs an action at the start of the next frame. The one engine call that any thread may make.
    static void Post(Action action);

    /// The game is closing, and everything is still alive: the last chance to save.
    static inline Event<> quitting;
    /// The window lost (false) or got back (true) the player's attention.
    static inline Event<bool> focusChanged;

private:
    void RunPhysicsSteps();

    bool hasQuit = false;
    double physicsTime = 0;
};

}  // namespace engine
