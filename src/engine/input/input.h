#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The letters are their capitals' codes: `Key{'M'}`.
enum class Key { Backspace = 8, Enter = 13, Escape = 27 };

/// Positions are on the virtual screen.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
};

/// Mixed into a component that wants presses on a canvas. The press goes to the nearest object, at or above the graphic
/// that was hit, with such a component enabled; that object also gets the release.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object pressed, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

enum class Axis { Horizontal, Vertical };

/// Mixed into a component that wants drags on a canvas. A drag goes to the nearest object with a listener that takes
/// its direction, and there to every listener.
class DragListener {
public:
    virtual bool TakesDrag(Axis) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

/// Mixed into a component that wants presses in the world, on a BoxCollider of its object or of a descendant. They come
/// whether or not the interface is in the way: ask Input::IsPointerOverInterface.
class WorldPressListener {
public:
    virtual void OnPressed() {}
    /// Wherever the pointer is by then.
    virtual void OnReleased() {}

protected:
    ~WorldPressListener() = default;
};

/// The one pointer, and the keyboard.
class Input {
public:
    static Vec2 PointerPosition();
    static bool IsPointerDown();
    static bool WasPointerPressedThisFrame();
    static bool WasPointerReleasedThisFrame();
    static bool WasKeyPressedThisFrame(Key key);
    /// What was typed since the last frame, in UTF-8.
    static const std::string& TypedText();

    static bool IsPointerOverInterface();
    /// The object of the front-most pointer target at a point of the screen.
    static Ref<Object> InterfaceAt(Vec2 screenPoint);
    /// The object that a press there would go to on a canvas.
    static Ref<Object> PressTargetAt(Vec2 screenPoint);
    /// The same in the world.
    static Ref<Object> WorldTargetAt(Vec2 screenPoint);

    // What the window or a test feeds in; it is acted on in the next frame.
    static void FeedMove(Vec2 screenPoint);
    static void FeedPress(Vec2 screenPoint);
    static void FeedRelease(Vec2 screenPoint);
    /// Positive away from the player.
    static void FeedWheel(float notches);
    static void FeedKey(Key key);
    static void FeedText(std::string text);

private:
    friend class Engine;
    static void Dispatch();
    static void Reset();
};

}  // namespace engine
