#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"

namespace engine {

class Artwork;

/// A picture laid over a rectangle, stretched or nine-sliced, ready to be drawn or to serve as a mask.
class Shape {
public:
    /// Without a picture the shape is the plain rectangle. `placement` takes `area` to the screen. With a `borderScale`
    /// above 0 the picture's borders keep that many units to each of their pixels, and only its middle stretches.
    Shape(DrawList& list, const Affine& placement, const Artwork* picture, const Rect& area, float borderScale = 0);

    void Draw(const Paint& paint, std::span<const HalfPlane> cuts = {}) const;
    /// Draws the slice of a pie that starts in the direction `fromDegrees` and sweeps anticlockwise, or clockwise when
    /// the sweep is negative.
    void DrawSector(const Paint& paint, float fromDegrees, float sweepDegrees) const;
    /// A slanted band of light, which crosses the shape from left to right as `progress` goes from 0 to 1.
    void DrawShine(float progress, float opacity) const;
    void PushAsMask() const { list.PushMask(placement, Patches()); }

    /// The scale that a sliced picture's borders get in `area`. Where they do not fit they shrink, on both axes alike
    /// so that corners stay round.
    static float FittedBorderScale(const Artwork& picture, const Rect& area, float borderScale);

private:
    void Stretch(const Artwork& picture);
    void Slice(const Artwork& picture, float borderScale);
    std::span<const Patch> Patches() const { return {patches.data(), count}; }

    DrawList& list;
    Affine placement;
    Rect area;
    std::array<Patch, 9> patches;
    size_t count = 0;
};

/// Draws a picture at its own size, with its pivot at the origin of `placement`: the short way, for the many.
void DrawArtwork(DrawList& list, const Affine& placement, const Artwork& picture, const Paint& paint);

}  // namespace engine
