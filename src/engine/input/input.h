#pragma once

#include <string>
#include <vector>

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

/// The interface's pointer targets as they stand, taken in one walk of the tree, to ask about many points of the same
/// frame: each answer is the one that Input gives. Take another after anything on a canvas has changed.
class InterfaceTargets {
public:
    InterfaceTargets();

    /// As Input::InterfaceAt.
    Ref<Object> At(Vec2 screenPoint) const;
    /// As Input::PressTargetAt.
    Ref<Object> PressTargetAt(Vec2 screenPoint) const;

private:
    class Walk;
    static constexpr int kNoClip = -1;

    /// A rectangle of some object's own space.
    struct Area {
        Affine screenToLocal;
        Rect rect;

        bool Contains(Vec2 screenPoint) const { return rect.Contains(screenToLocal.Apply(screenPoint)); }
    };
    /// Everything under it is hidden outside its area.
    struct Clip {
        Area area;
        int outer;
    };
    struct Target {
        Ref<Object> object;
        Area area;
        int order;
        int clip;
    };

    /// In the order in which they would be drawn, within each order.
    std::vector<Target> targets;
    std::vector<Clip> clips;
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
