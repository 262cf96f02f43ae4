#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

/// A sprite on a canvas. One with nine slices is stretched by them, and any other is fitted, centred, in the rectangle.
/// Without a sprite it is a plain block of its colour.
class Image : public Graphic {
public:
    Sprite sprite;
    /// False stretches an unsliced sprite over the whole rectangle.
    bool preserveAspect = true;
    /// Scales the borders of a sliced sprite. They also shrink by themselves where the rectangle is too small for them.
    float sliceScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

    /// Gives the object the sprite's own size.
    void SetNativeSize();

private:
    DrawingRole Role() const override { return DrawingRole::Image; }
};

}  // namespace engine
