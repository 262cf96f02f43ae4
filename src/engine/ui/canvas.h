#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

/// The root of interface objects, which are drawn in tree order.
///
/// An overlay canvas covers the screen, in front of the world; overlays are drawn in rising `sorting.order`, then in
/// tree order. One nested in another keeps its own rectangle and only moves its subtree to its own order.
/// A world canvas is sorted among the sprites and takes no input. Scale its object by 1 / kPixelsPerUnit to lay it out
/// in screen pixels.
class Canvas : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;

    enum class Space { Overlay, World };

    explicit Canvas(Space space = Space::Overlay, int order = 0);

    /// Fixed when it is made: a world canvas never fits itself to the screen, and stops asking.
    const Space space;
    Sorting sorting;

    /// Gives a top-most overlay the screen's rectangle. Done on waking and whenever the screen's width changes; call it
    /// to measure a tree before then.
    void FitToScreen();

protected:
    /// Before anything that may measure the screen.
    int WakeOrder() const override { return -100000; }
    void OnEnable() override { FitToScreen(); }

private:
    void Update() override {
        if (space == Space::World) return StopUpdating();
        FitToScreen();
    }
    DrawingRole Role() const override { return DrawingRole::Canvas; }
};

/// Fades, and switches off the input of, everything under it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false the controls under it ignore the pointer, but still block it.
    bool interactable = true;
    /// When false the pointer passes through.
    bool blocksPointer = true;

private:
    DrawingRole Role() const override { return DrawingRole::CanvasGroup; }
};

/// An image or a text: drawn in its object's rectangle, under a canvas.
class Graphic : public Drawable {
public:
    /// Only graphics marked so take the pointer, or keep it from what lies behind.
    bool pointerTarget = false;
};

/// Hides, from the eye and the pointer, whatever of its subtree lies outside its rectangle.
class RectClip : public Component {
private:
    DrawingRole Role() const override { return DrawingRole::RectClip; }
};

/// Shows its subtree only where the image on its object is opaque.
class Mask : public Component {
public:
    bool showImage = true;

private:
    DrawingRole Role() const override { return DrawingRole::Mask; }
};

}  // namespace engine
