/*
 * Drives the game one frame at a time, calling the other systems in a fixed order, and tears them
 * down at the end. Step ends by applying a scene load and freeing what ended. Actions from other
 * threads wait in a locked list until the next Step takes them.
 */
#include "engine/scene/engine.h"

#include <mutex>
#include <vector>

#include "engine/core/fault.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/prefs.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sequence_run.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

using detail::SequenceRun;
using detail::TweenState;

bool quitRequested = false;
std::mutex postedLock;
std::vector<Action> posted;

std::vector<Action> TakePosted() {
    // The lock covers only the swap, so an action may itself call Post without a deadlock; what it
    // posts runs in the next frame.
    const std::scoped_lock lock(postedLock);
    return std::exchange(posted, {});
}

void FreeWhatEnded(Lifecycle::Freeing freeing) {
    SequenceRun::FreeEnded();
    TweenState::FreeEnded();
    Lifecycle::FreeDestroyed(freeing);
}

}  // namespace

Engine::Engine() {
    quitRequested = false;
}

Engine::~Engine() {
    // Quit comes first because its handlers expect everything to be alive.
    Quit();
    Scenes::Reset();
    Http::AbandonAll();
    Time::Reset();
    Input::Reset();
    Tweens::All().Kill();
    TakePosted();
    FreeWhatEnded(Lifecycle::Freeing::All);
    quitting = {};
    focusChanged = {};
}

void Engine::Step(float realSeconds) {
    Time::Advance(realSeconds);
    Http::Poll();
    Time::FinishDueDelays();
    for (const Action& action : TakePosted()) Guard("a posted action", action);

    Lifecycle::RunPendingStarts();
    Input::Dispatch();
    RunPhysicsSteps();
    Lifecycle::RunUpdates();
    SequenceRun::ResumeDue(SequenceRun::Moment::AfterUpdate);
    TweenState::AdvanceAll();
    // Components enabled since the first pass get their Start before LateUpdate.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunLateUpdates();
    Layouts::Flush();
    SequenceRun::ResumeDue(SequenceRun::Moment::EndOfFrame);

    // Read before the load is applied, as the choice of how much to free below depends on it.
    const bool sceneChanges = Scenes::IsLoadPending();
    Scenes::ApplyPendingLoad();
    // A new scene is started and laid out before it is first drawn.
    Lifecycle::RunPendingStarts();
    Layouts::Flush();
    // The old scene goes at once, so that the new one starts with the memory it had.
    FreeWhatEnded(sceneChanges ? Lifecycle::Freeing::All : Lifecycle::Freeing::Some);
    Prefs::Save();
}

void Engine::RunPhysicsSteps() {
    // Catches up in whole steps and carries the rest over: with a step of 0.02, going from 0 to
    // 0.05 resumes twice and leaves 0.01.
    for (; physicsTime + Time::kPhysicsStep <= Time::Now(); physicsTime += Time::kPhysicsStep) {
        SequenceRun::ResumeDue(SequenceRun::Moment::PhysicsStep);
    }
}

void Engine::Quit() {
    // The flag is set before the handlers run, so one that calls Quit again returns here.
    if (std::exchange(hasQuit, true)) return;
    quitting();
    Prefs::Save();
}

void Engine::RequestQuit() {
    quitRequested = true;
}
bool Engine::IsQuitRequested() {
    return quitRequested;
}

void Engine::Post(Action action) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(action));
}

}  // namespace engine
