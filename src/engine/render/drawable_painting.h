#pragma once

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Image;
class SpriteRenderer;
class Text;

/// Where an object is, as found by the walk down the tree.
struct Spot {
    Affine toScreen;
    Rect rect;
    /// Of all the canvas groups above it.
    float alpha = 1;
};

// How each kind of drawable becomes quads.
void PaintSprite(DrawList& list, const SpriteRenderer& renderer, const Spot& spot);
void PaintImage(DrawList& list, const Image& image, const Spot& spot);
void PaintText(DrawList& list, const Text& text, const Spot& spot);
void PushImageAsMask(DrawList& list, const Image& image, const Spot& spot);

}  // namespace engine
