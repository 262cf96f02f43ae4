/*
 * Works out the rectangle that a sprite covers around its object.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/object.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 extent = size.value_or(sprite.Size() / pixelsPerUnit);
    Vec2 pivot = sprite.Pivot();
    // Flipping mirrors the picture about its pivot: 0.25 becomes 0.75, so the longer side changes
    // over.
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    return {-pivot * extent, (1.f - pivot) * extent};
}

Rect SpriteRenderer::WorldBounds() const {
    return object->LocalToWorld().Apply(LocalBounds());
}

}  // namespace engine
