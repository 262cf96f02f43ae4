/*
 * Turns calls on a handle into changes to the tween's state. The calls look the state up through
 * TweenState::Of, which gives null once the tween has ended, and then do nothing. Settings return
 * the handle itself for chaining, and those that shift when a delayed call is due also reschedule
 * it. Tweens passes its calls on to a list of such handles.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

// The handle. The kinds of tween are in value_tweens.cpp, wobble_tweens.cpp and timeline.cpp.

namespace engine {
namespace {

using detail::TweenState;

template <class Field, class Value>
const Tween& Set(const Tween& tween, Field TweenState::* field, Value value) {
    if (TweenState* const state = TweenState::Of(tween)) state->*field = std::move(value);
    return tween;
}

/// The same, for a setting that changes when a delayed call is due.
template <class Field, class Value>
const Tween& Retime(const Tween& tween, Field TweenState::* field, Value value) {
    if (TweenState* const state = TweenState::Of(tween)) {
        state->*field = std::move(value);
        // Must follow the store, so that the new value decides the due time.
        state->Reschedule();
    }
    return tween;
}

}  // namespace

Tween::Tween(const Tween& other) {
    // Otherwise a cloned component would hold the tween of the one it came from, and could pause
    // or kill it. Assignment makes no such test and copies the handle even during cloning.
    if (detail::IsCloning()) return;
    pointer = other.pointer;
    place = other.place;
    generation = other.generation;
}

const Tween& Tween::Eased(Ease ease, float overshoot) const {
    if (TweenState* const state = TweenState::Of(*this)) {
        state->ease = ease;
        state->overshoot = overshoot;
    }
    return *this;
}

const Tween& Tween::Loops(int count, LoopType type) const {
    if (TweenState* const state = TweenState::Of(*this)) {
        // Any negative count means endless and 0 means one run: -3 gives kEndless, 0 gives 1, 4
        // stays 4.
        state->loops = count < 0 ? kEndless : count == 0 ? 1 : count;
        state->loopType = type;
        state->Reschedule();
    }
    return *this;
}

const Tween& Tween::Eased(Curve curve) const {
    return Set(*this, &TweenState::curve, std::move(curve));
}
const Tween& Tween::Delay(float seconds) const {
    return Retime(*this, &TweenState::delay, seconds);
}
const Tween& Tween::Unscaled(bool unscaled) const {
    return Retime(*this, &TweenState::unscaled, unscaled);
}
const Tween& Tween::Relative() const {
    return Set(*this, &TweenState::relative, true);
}
const Tween& Tween::OnStart(Action action) const {
    return Set(*this, &TweenState::onStart, std::move(action));
}
const Tween& Tween::OnUpdate(Action action) const {
    // Unlike the other callbacks, this one bears on when a delayed call is due, so storing it is
    // not enough.
    return Retime(*this, &TweenState::onUpdate, std::move(action));
}
const Tween& Tween::OnStepComplete(Action action) const {
    return Set(*this, &TweenState::onStepComplete, std::move(action));
}
const Tween& Tween::OnComplete(Action action) const {
    return Set(*this, &TweenState::onComplete, std::move(action));
}
const Tween& Tween::Pause() const {
    return Retime(*this, &TweenState::paused, true);
}
const Tween& Tween::Resume() const {
    return Retime(*this, &TweenState::paused, false);
}

const Tween& Tween::Id(std::string_view id) const {
    if (TweenState* const running = TweenState::Of(*this)) running->SetId(id);
    return *this;
}

const Tween& Tween::From() const {
    if (TweenState* const running = TweenState::Of(*this)) running->Reverse();
    return *this;
}

Tween::operator bool() const {
    return TweenState::Of(*this) != nullptr;
}

// Only the pause flag is read, so a tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    const TweenState* const running = TweenState::Of(*this);
    return running && !running->paused;
}

void Tween::Kill() const {
    if (TweenState* const running = TweenState::Of(*this)) running->End();
}

void Tween::Complete() const {
    if (TweenState* const running = TweenState::Of(*this)) running->Complete(true);
}

void Tween::CompleteSilently() const {
    if (TweenState* const running = TweenState::Of(*this)) running->Complete(false);
}

// The handles are gathered once, here: a tween given the id later is not among them.
Tweens::Tweens(const std::string& id) : tweens(TweenState::WithId(id)) {}
Tweens::Tweens(Ref<Entity> target) : tweens(TweenState::WithTarget(target)) {}

Tweens Tweens::All() {
    Tweens all;
    all.tweens = TweenState::All();
    return all;
}

void Tweens::Kill() const {
    for (const Tween& tween : tweens) tween.Kill();
}

void Tweens::Complete() const {
    // An OnComplete may end other tweens in the list; their handles then find no state and are
    // passed over.
    for (const Tween& tween : tweens) tween.Complete();
}

void Tweens::CompleteSilently() const {
    for (const Tween& tween : tweens) tween.CompleteSilently();
}

void Tweens::Pause() const {
    for (const Tween& tween : tweens) tween.Pause();
}

void Tweens::Resume() const {
    for (const Tween& tween : tweens) tween.Resume();
}

// The entity must exist, as it is read at once. Prefix "walk" and instance 42 give "walk42".
std::string TweenId(std::string_view prefix, Ref<Entity> entity) {
    return std::string(prefix) + std::to_string(entity->InstanceId());
}

}  // namespace engine
