/*
 * Collects pointer, wheel and keyboard input as it is fed, and in Dispatch turns it into what the
 * game reads and into calls on listeners. The pointer's story lives in one shared state: Press
 * chooses the targets, Move may hand the press over to a drag, and Release ends both. Each
 * Dispatch begins a new frame, replacing the keys and text and clearing the press and release
 * flags, so it is to be called once a frame.
 */
#include "engine/input/input.h"

#include <cmath>
#include <deque>

#include "engine/core/lists.h"
#include "engine/input/listeners.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

using detail::Tell;

/// How far a press must travel to be a drag, in pixels of the virtual screen.
constexpr float kDragThreshold = 24;

struct PointerAction {
    enum class Kind { Move, Press, Release } kind;
    Vec2 position;
};

struct Keyboard {
    std::vector<Key> keys;
    std::string text;
};

struct State {
    std::deque<PointerAction> queue;
    float wheel = 0;
    // Gathers input until the next Dispatch, which moves it to thisFrame; what the game reads thus
    // stays the same between two calls.
    Keyboard fed;
    Keyboard thisFrame;

    PointerEvent pointer;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // The object under the press, listener or not. The search for a drag target starts here.
    Ref<Object> hit;
    Ref<Object> pressed;
    Ref<Object> pressedInWorld;
    Ref<Object> dragged;
    bool dragDecided = false;
} state;

// Climbs from the object through its parents to the first that takes this axis, so a sideways drag
// can pass a listener that only takes vertical ones.
Ref<Object> DragTarget(Ref<Object> object, Axis axis) {
    for (; object; object = object->Parent()) {
        for (const Ref<Component>& listener : detail::ListenersOn<DragListener>(object)) {
            if (dynamic_cast<DragListener&>(*listener).TakesDrag(axis)) return object;
        }
    }
    return {};
}

void BeginDragIfFarEnough() {
    const Vec2 travel = state.pointer.position - state.pointer.pressPosition;
    if (state.dragDecided || Length(travel) < kDragThreshold) return;
    // Decided once for each press, even when no target is found: later moves do not search again.
    state.dragDecided = true;
    // Travel of (18, 16) is about 24.1 long, enough for a drag, and horizontal as 18 > 16. Equal
    // parts count as vertical.
    state.dragged = DragTarget(state.hit, std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical);
    if (!state.dragged) return;
    // Another object takes over, so the pressed one is let go and will get no click. An object
    // that is both keeps its press until Release.
    if (state.dragged != state.pressed)
        Tell(std::exchange(state.pressed, {}), &PressListener::OnPointerUp, state.pointer);
    Tell(state.dragged, &DragListener::OnBeginDrag, state.pointer);
}

void Move(Vec2 position) {
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    state.pointer.delta = position - std::exchange(state.pointer.position, position);
    if (!state.down || state.pointer.delta == Vec2{}) return;
    BeginDragIfFarEnough();
    Tell(state.dragged, &DragListener::OnDrag, state.pointer);
}

void Release() {
    // A release without a press does nothing.
    if (!std::exchange(state.down, false)) return;
    state.releasedThisFrame = true;
    // The state is emptied before any listener is told, so one that calls back in finds the press
    // already over.
    const Ref<Object> pressed = std::exchange(state.pressed, {});
    const Ref<Object> dragged = std::exchange(state.dragged, {});
    // Settled before the listeners run, since they may change what lies under the pointer. A click
    // needs the release over the same target and no drag in between.
    const bool clicked = pressed && !dragged && Input::PressTargetAt(state.pointer.position) == pressed;
    // The world hears first, while the interface is still as the player saw it.
    Tell(std::exchange(state.pressedInWorld, {}), &WorldPressListener::OnReleased);
    Tell(pressed, &PressListener::OnPointerUp, state.pointer);
    if (clicked) Tell(pressed, &PressListener::OnPointerClick, state.pointer);
    Tell(dragged, &DragListener::OnEndDrag, state.pointer);
}

void Press() {
    // A second press without a release ends the first one properly.
    Release();
    state.down = state.pressedThisFrame = true;
    state.dragDecided = false;
    state.pointer.pressPosition = state.pointer.position;
    state.hit = Input::InterfaceAt(state.pointer.position);
    state.pressed = detail::NearestWith<PressListener>(state.hit);
    // Sought even where the interface was hit, so one press can reach both. Both targets are found
    // before either listener can change the scene.
    state.pressedInWorld = Input::WorldTargetAt(state.pointer.position);
    Tell(state.pressedInWorld, &WorldPressListener::OnPressed);
    Tell(state.pressed, &PressListener::OnPointerDown, state.pointer);
}

void TurnWheel(float notches) {
    // The nearest enabled vertical view takes the whole turn; other objects pass it on to their
    // parent.
    for (Ref<Object> object = Input::InterfaceAt(state.pointer.position); object; object = object->Parent()) {
        const Ref<ScrollView> view = object->Get<ScrollView>();
        if (view && view->IsEnabled() && view->axis == Axis::Vertical) return view->ScrollByWheel(notches);
    }
}

}  // namespace

Vec2 Input::PointerPosition() {
    return state.pointer.position;
}
bool Input::IsPointerDown() {
    return state.down;
}
bool Input::WasPointerPressedThisFrame() {
    return state.pressedThisFrame;
}
bool Input::WasPointerReleasedThisFrame() {
    return state.releasedThisFrame;
}
bool Input::WasKeyPressedThisFrame(Key key) {
    return Contains(state.thisFrame.keys, key);
}
const std::string& Input::TypedText() {
    return state.thisFrame.text;
}

void Input::FeedMove(Vec2 screenPoint) {
    state.queue.push_back({PointerAction::Kind::Move, screenPoint});
}
void Input::FeedPress(Vec2 screenPoint) {
    state.queue.push_back({PointerAction::Kind::Press, screenPoint});
}
void Input::FeedRelease(Vec2 screenPoint) {
    state.queue.push_back({PointerAction::Kind::Release, screenPoint});
}
void Input::FeedWheel(float notches) {
    state.wheel += notches;
}
void Input::FeedKey(Key key) {
    state.fed.keys.push_back(key);
}
void Input::FeedText(std::string text) {
    state.fed.text += text;
}

void Input::Dispatch() {
    state.thisFrame = std::exchange(state.fed, {});
    state.pressedThisFrame = state.releasedThisFrame = false;

    // The game reads the pointer once a frame, so it is given a frame with each press and each release, and with the
    // place that the pointer reached before it let go.
    while (!state.queue.empty() && !state.pressedThisFrame && !state.releasedThisFrame) {
        const PointerAction action = state.queue.front();
        // Must be read before Move, which overwrites the position.
        const bool movedWhileDown = state.down && action.position != state.pointer.position;
        Move(action.position);
        // The release stays queued. On the next Dispatch the pointer is already there, so it goes
        // through.
        if (action.kind == PointerAction::Kind::Release && movedWhileDown) break;
        state.queue.pop_front();
        if (action.kind == PointerAction::Kind::Press) Press();
        if (action.kind == PointerAction::Kind::Release) Release();
        // Press at (0, 0), a move to (30, 0) and a release there take three frames: the press, the
        // move, the release. Moves with no release behind them share a frame.
        if (movedWhileDown && !state.queue.empty() && state.queue.front().kind == PointerAction::Kind::Release) break;
    }
    // Runs after the pointer actions, so the wheel acts at the newest position. Notches fed since
    // the last call are summed.
    if (state.wheel != 0) TurnWheel(std::exchange(state.wheel, 0.0f));
}

void Input::Reset() {
    // Drops queued input and a press or drag under way without telling their listeners.
    state = {};
}

}  // namespace engine
