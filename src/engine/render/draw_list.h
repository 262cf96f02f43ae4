#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/atlas.h"
#include "engine/render/geometry.h"

namespace engine {

/// A rectangle of a shape, in the shape's own coordinates, and the part of the atlas that covers it.
struct Patch {
    Rect area;
    Rect uv;
};

/// How patches are coloured.
struct Paint {
    /// Multiplies the tint by a colour that changes from `from` at depth 0 of the axis to `to` at depth 1.
    struct Gradient {
        HalfPlane axis;
        Color from;
        Color to;
    };

    Color tint;
    Color flash = kClear;  // the colour that replaces the picture's own, and in alpha how far
    float grey = 0;
    bool additive = false;
    std::optional<Gradient> gradient;
};

/// One frame as quads in painting order, on the virtual screen, ready to be handed to the Gpu. Clipping is done here
/// by cutting the quads, so that it costs no draw call. It makes no OpenGL call.
class DrawList {
public:
    /// The most that 16-bit indices reach.
    static constexpr int kQuadsPerBatch = 16384;

    struct Uv {
        uint16_t u = 0;
        uint16_t v = 0;
    };

    struct Vertex {
        Vec2 position;
        Uv uv;
        Uv maskUv;
        Pixel multiply;
        Pixel add;  // alpha is how grey
    };

    /// The colours that every corner of an evenly painted quad gets.
    struct Colors {
        Pixel multiply;
        Pixel add;
    };

    /// One draw call. Flashes, grey and masks need the slower shader, which matters where there is no GPU.
    struct Batch {
        int firstQuad = 0;
        int quads = 0;
        bool effects = false;
    };

    DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Empties the list. `density` is the number of device pixels to one of the virtual screen.
    void Begin(Vec2 screenSize, float density);
    /// Runs `draw` after Begin, and again if the atlas filled up on the way and had to start afresh.
    template <class Draw>
    void Build(Vec2 screenSize, float density, Draw draw) {
        do {
            Begin(screenSize, density);
            draw();
        } while (atlas.Full());
        atlas.CountFrame();
    }

    /// Draws what lies inside all the `cuts`, which are in the shape's own coordinates.
    void Add(const Affine& placement, const Patch& patch, const Paint& paint, std::span<const HalfPlane> cuts = {});
    /// Draws each patch as Add would, working out the paint's colours once for all of them.
    void AddAll(const Affine& placement, std::span<const Patch> patches, const Paint& paint,
                std::span<const HalfPlane> cuts = {});
    Patch Solid(const Rect& area) const { return {area, {atlas.White(), atlas.White()}}; }

    /// Until the matching PopClip, draws only inside the box of the screen, or only where the shape is opaque. Of
    /// shapes within shapes the innermost counts, and the others by their bounds.
    void PushClip(const Rect& box);
    void PushMask(const Affine& placement, std::span<const Patch> shape);
    void PopClip();
    /// Whether anything inside this box of the screen could be seen.
    bool Shows(const Rect& box) const { return clips.back().box.Overlaps(box); }

    /// Bitmap pixels to make for each pixel of the virtual screen.
    float RasterDensity() const { return density * atlas.Detail(); }
    Vec2 ScreenSize() const { return clips.front().box.max; }
    std::span<const Vertex> Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

    Atlas atlas;

private:
    /// Where painting is clipped, as PushClip, PushMask and PopClip leave it.
    struct Clip {
        Rect box;
        std::optional<size_t> mask;
    };
    struct Mask {
        Affine fromScreen;
        std::vector<Patch> shape;
    };
    class Polygon;
    class Shading;

    void AddPatch(const Affine& placement, const Patch& patch, Shading& shading, std::span<const HalfPlane> cuts);
    void AddWhole(const Affine& placement, const Patch& patch, const Colors& colors);
    void AddCut(const Affine& placement, const Patch& patch, Shading& shading, std::span<const HalfPlane> cuts,
                bool crossesClip);
    void AddUncut(const Affine& placement, const Patch& patch, Shading& shading, std::span<const Vec2, 4> corners);
    void AddPolygon(const Polygon& polygon, const Patch& patch, Shading& shading, const Patch* maskPatch);
    // Inlined into its four callers, a frame of 300 enemies takes 6.09 million instructions instead of 6.16.
    [[gnu::always_inline]] void AddQuad(std::span<const Vertex, 4> quad, bool effects, float area);

    /// Its capacity is kept from frame to frame.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Clip> clips{1};
    std::vector<Mask> masks;
    Uv white;
    float density = 1;
};

}  // namespace engine
