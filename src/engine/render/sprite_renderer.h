#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

/// Which way a picture fills as its fill amount runs from 0 to 1. Radial starts at the top and runs clockwise.
enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Radial };

/// Draws a sprite in the world, with the sprite's pivot on the object.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Sorting sorting;
    /// Sprite pixels to a local unit. Lower it under a parent that is scaled down.
    float pixelsPerUnit = kPixelsPerUnit;
    /// In local units. When set the sprite is stretched to it, by its nine slices if it has them.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;
    Fill fill = Fill::None;
    float fillAmount = 1;

    Rect LocalBounds() const;
    Rect WorldBounds() const;

private:
    DrawingRole Role() const override { return DrawingRole::Sprite; }
};

}  // namespace engine
