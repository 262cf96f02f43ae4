#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float halfHeight = 5;
    Color background = kBlack;

    /// The camera that was enabled last; empty in a scene that is all canvas.
    static Ref<Camera> Main();

    /// The result has z 0.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// From (0, 0) at the bottom left of the screen to (1, 1).
    Vec2 WorldToViewport(Vec3 worldPoint) const;
    /// The part of the world that is on screen.
    Rect View() const;

protected:
    /// Before anything that may ask for the main camera.
    int WakeOrder() const override { return -100000; }
    void OnEnable() override;
};

}  // namespace engine
