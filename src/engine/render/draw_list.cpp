#include "engine/render/draw_list.h"

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace engine {
namespace {

// After an effect, plain quads up to this area stay with the slower shader, which is cheaper than a draw call each.
constexpr float kSmallQuadArea = 400 * 400;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
}

DrawList::Uv ToUv(Vec2 uv) {
    const auto fixed = [](float value) { return static_cast<uint16_t>(std::clamp(value, 0.f, 1.f) * 65535 + 0.5f); };
    return {fixed(uv.x), fixed(uv.y)};
}

// What a point of a patch covers in the atlas, as Rect::At and FractionOf would find it, with the patch's two sizes
// worked out once for all its corners.
Vec2 UvOf(const Patch& patch, Vec2 areaSize, Vec2 uvSize, Vec2 local) {
    return patch.uv.min + (local - patch.area.min) / areaSize * uvSize;
}

// Flashes and grey need the slower shader.
bool HasEffects(const Paint& paint) {
    return paint.flash.a > 0 || paint.grey > 0;
}

// The shader computes texel * multiply + texel's alpha * add. Additive light is colour that covers nothing.
void SetColors(DrawList::Colors& colors, Color tint, const Paint& paint) {
    const float kept = tint.a * (1 - paint.flash.a);
    colors.multiply = {ToByte(tint.r * kept), ToByte(tint.g * kept), ToByte(tint.b * kept),
                       ToByte(paint.additive ? 0 : tint.a)};
    if (paint.flash.a <= 0 && paint.grey <= 0) return;
    const float lit = tint.a * paint.flash.a;
    colors.add = {ToByte(paint.flash.r * lit), ToByte(paint.flash.g * lit), ToByte(paint.flash.b * lit),
                  ToByte(paint.grey)};
}

// Room for `N` of a kind, left unwritten until used: polygons and fans are made for every quad that is cut, and
// clearing the room that they never use showed in the frame's cost. What is put there is plain data, an aggregate
// that the bytes hold as it is written.
template <class T, size_t N>
class Room {
public:
    static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T>);

    Room() {}
    T& operator[](size_t index) { return std::launder(reinterpret_cast<T*>(bytes))[index]; }
    const T& operator[](size_t index) const { return std::launder(reinterpret_cast<const T*>(bytes))[index]; }

private:
    alignas(T) std::byte bytes[sizeof(T) * N];
};

}  // namespace

// A convex polygon that is cut down step by step. Each corner is known in every space that a cut may be given in.
class DrawList::Polygon {
public:
    struct Corner {
        Vec2 local;
        Vec2 screen;
        Vec2 mask;
    };
    using Space = Vec2 Corner::*;

    Polygon(const Affine& placement, const Rect& area) {
        for (const Vec2& point : {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}) {
            corners[count++] = {point, placement.Apply(point), {}};
        }
    }

    Polygon(const Polygon& other) : count(other.count), masked(other.masked) {
        std::copy_n(&other.corners[0], count, &corners[0]);
    }

    void MapToMask(const Affine& fromScreen) {
        for (size_t i = 0; i < count; ++i) corners[i].mask = fromScreen.Apply(corners[i].screen);
        masked = true;
    }

    void Cut(Space space, const HalfPlane& plane) {
        std::array<float, kMostCorners> depths;  // left unwritten beyond the corners, like the rooms
        bool allIn = true;
        bool allOut = true;
        for (size_t i = 0; i < count; ++i) {
            depths[i] = plane.Depth(corners[i].*space);
            allIn = allIn && depths[i] >= 0;
            allOut = allOut && depths[i] < 0;
        }
        // Most cuts leave a quad whole or take all of it. A full polygon keeps only the room for two more corners.
        if (allIn && count + 1 < kMostCorners) return;
        if (allOut) {
            count = 0;
            return;
        }
        Room<Corner, kMostCorners> old;
        std::copy_n(&corners[0], count, &old[0]);
        const size_t oldCount = std::exchange(count, 0);
        for (size_t i = 0; i < oldCount && count + 2 <= kMostCorners; ++i) {
            const size_t next = i + 1 < oldCount ? i + 1 : 0;
            const Corner& from = old[i];
            const Corner& to = old[next];
            const float fromDepth = depths[i];
            const float toDepth = depths[next];
            if (fromDepth >= 0) corners[count++] = from;
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                // Until the corners are mapped into a mask, that space holds nothing worth carrying along.
                corners[count++] = {Between(from.local, to.local, t), Between(from.screen, to.screen, t),
                                    masked ? Between(from.mask, to.mask, t) : Vec2{}};
            }
        }
    }

    void Cut(Space space, const Rect& box) {
        Cut(space, HalfPlane::Through(box.min, {1, 0}));
        Cut(space, HalfPlane::Through(box.min, {0, 1}));
        Cut(space, HalfPlane::Through(box.max, {-1, 0}));
        Cut(space, HalfPlane::Through(box.max, {0, -1}));
    }

    Rect Bounds(Space space) const {
        Rect bounds{corners[0].*space, corners[0].*space};
        for (size_t i = 1; i < count; ++i) bounds = Union(bounds, {corners[i].*space, corners[i].*space});
        return bounds;
    }

    static constexpr size_t kMostCorners = 20;
    Room<Corner, kMostCorners> corners;
    size_t count = 0;
    bool masked = false;
};

// The colours of the corners of patches painted alike: those of the paint, or along its gradient those of each corner's
// depth. Corners at the same depth share them, as the two of each side of a bar do, and so do the patches of one
// picture: the two depths met last are kept, which are a bar's two edges.
class DrawList::Shading {
public:
    explicit Shading(const Paint& paint) : paint(paint) { SetColors(even, paint.tint, paint); }

    const Paint& paint;
    Colors even;

    const Colors& At(Vec2 local) {
        if (!paint.gradient) return even;
        const float depth = paint.gradient->axis.Depth(local);
        for (const Shade& shade : kept) {
            if (shade.depth == depth) return shade.colors;
        }
        return Reshade(depth);
    }

private:
    struct Shade {
        float depth = std::numeric_limits<float>::quiet_NaN();
        Colors colors;
    };

    // Out of line, so that the look-up that mostly finds its colours stays small: inlined, a frame of 300 enemies takes
    // 6.15 million instructions instead of 6.09.
    [[gnu::noinline]] const Colors& Reshade(float depth) {
        Shade& shade = kept[std::exchange(older, 1 - older)];
        shade = {depth, {}};
        SetColors(shade.colors, paint.tint * Lerp(paint.gradient->from, paint.gradient->to, depth), paint);
        return shade.colors;
    }

    std::array<Shade, 2> kept;
    size_t older = 0;
};

DrawList::DrawList() {
    constexpr size_t kFirstRoom = 4096;
    vertices.reserve(kFirstRoom);
}

void DrawList::Begin(Vec2 screenSize, float newDensity) {
    if (atlas.Full()) atlas.StartAgain();
    vertices.clear();
    batches.clear();
    masks.clear();
    clips = {{.box = {{0, 0}, screenSize}}};
    white = ToUv(atlas.White());
    density = newDensity;
}

void DrawList::Add(const Affine& placement, const Patch& patch, const Paint& paint, std::span<const HalfPlane> cuts) {
    if (paint.tint.a <= 0) return;
    Shading shading(paint);
    AddPatch(placement, patch, shading, cuts);
}

void DrawList::AddAll(const Affine& placement, std::span<const Patch> patches, const Paint& paint,
                      std::span<const HalfPlane> cuts) {
    if (paint.tint.a <= 0) return;
    Shading shading(paint);
    for (const Patch& patch : patches) AddPatch(placement, patch, shading, cuts);
}

void DrawList::AddPatch(const Affine& placement, const Patch& patch, Shading& shading,
                        std::span<const HalfPlane> cuts) {
    if (patch.area.Empty()) return;
    const Clip& clip = clips.back();
    const Rect bounds = placement.Apply(patch.area);
    if (!clip.box.Overlaps(bounds)) return;

    // The edge of the screen needs no cutting: the viewport sees to it.
    const bool crossesClip = clips.size() > 1 && !Encloses(clip.box, bounds);
    if (crossesClip || clip.mask || !cuts.empty() || shading.paint.gradient) {
        return AddCut(placement, patch, shading, cuts, crossesClip);
    }
    AddWhole(placement, patch, shading.even);
}

void DrawList::AddWhole(const Affine& placement, const Patch& patch, const Colors& colors) {
    const Vec2 size = patch.area.Size();
    const Vec2 corner = placement.Apply(patch.area.min);
    const Vec2 across = placement.xAxis * size.x;
    const Vec2 upward = placement.yAxis * size.y;
    const Uv low = ToUv(patch.uv.min);
    const Uv high = ToUv(patch.uv.max);
    const auto [multiply, add] = colors;
    const Vertex quad[] = {{corner, low, white, multiply, add},
                           {corner + across, {high.u, low.v}, white, multiply, add},
                           {corner + across + upward, high, white, multiply, add},
                           {corner + upward, {low.u, high.v}, white, multiply, add}};
    AddQuad(quad, add != Pixel{}, std::abs(placement.Determinant()) * size.x * size.y);
}

void DrawList::AddCut(const Affine& placement, const Patch& patch, Shading& shading, std::span<const HalfPlane> cuts,
                      bool crossesClip) {
    const Clip& clip = clips.back();
    // Most cuts leave a patch whole or take all of it, as a fill does to all but one patch of a bar: then no polygon
    // need be made. Cuts are taken in order as the polygon takes them, and only while it would still be the patch.
    if (!crossesClip && !clip.mask) {
        const Rect& area = patch.area;
        const std::array<Vec2, 4> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
        bool whole = true;
        for (size_t cut = 0; cut < cuts.size() && whole; ++cut) {
            bool allIn = true;
            bool allOut = true;
            for (const Vec2& corner : corners) {
                const float depth = cuts[cut].Depth(corner);
                allIn = allIn && depth >= 0;
                allOut = allOut && depth < 0;
            }
            if (allOut) return;
            whole = allIn;
        }
        if (whole) return AddUncut(placement, patch, shading, corners);
    }

    Polygon polygon(placement, patch.area);
    for (const HalfPlane& cut : cuts) polygon.Cut(&Polygon::Corner::local, cut);
    if (crossesClip) polygon.Cut(&Polygon::Corner::screen, clip.box);
    if (!clip.mask) return AddPolygon(polygon, patch, shading, nullptr);

    const Mask& mask = masks[*clip.mask];
    polygon.MapToMask(mask.fromScreen);
    const Rect boundsInMask = polygon.Bounds(&Polygon::Corner::mask);
    for (const Patch& maskPatch : mask.shape) {
        if (!maskPatch.area.Overlaps(boundsInMask)) continue;
        Polygon piece = polygon;
        piece.Cut(&Polygon::Corner::mask, maskPatch.area);
        AddPolygon(piece, patch, shading, &maskPatch);
    }
}

// Paints the four corners of a patch, which AddPolygon would be given in this order by a polygon of the patch, just as
// it would paint them.
void DrawList::AddUncut(const Affine& placement, const Patch& patch, Shading& shading,
                        std::span<const Vec2, 4> corners) {
    // Each corner has one of the patch's two edges on each axis, which are mapped into the atlas once.
    const Vec2 areaSize = patch.area.Size();
    const Vec2 uvSize = patch.uv.Size();
    const Uv low = ToUv(UvOf(patch, areaSize, uvSize, patch.area.min));
    const Uv high = ToUv(UvOf(patch, areaSize, uvSize, patch.area.max));
    const std::array<Uv, 4> uvs{low, Uv{high.u, low.v}, high, Uv{low.u, high.v}};
    Room<Vertex, 4> quad;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Colors& shaded = shading.At(corners[i]);
        quad[i] = {placement.Apply(corners[i]), uvs[i], white, shaded.multiply, shaded.add};
    }
    Rect bounds{quad[0].position, quad[0].position};
    for (size_t i = 1; i < corners.size(); ++i) bounds = Union(bounds, {quad[i].position, quad[i].position});
    const Vec2 size = bounds.Size();
    AddQuad(std::span<const Vertex, 4>(&quad[0], 4), HasEffects(shading.paint), size.x * size.y);
}

void DrawList::AddPolygon(const Polygon& polygon, const Patch& patch, Shading& shading, const Patch* maskPatch) {
    if (polygon.count < 3) return;
    Room<Vertex, Polygon::kMostCorners> fan;
    const Vec2 areaSize = patch.area.Size();
    const Vec2 uvSize = patch.uv.Size();
    for (size_t i = 0; i < polygon.count; ++i) {
        const Polygon::Corner& corner = polygon.corners[i];
        const Colors& shaded = shading.At(corner.local);
        fan[i] = {corner.screen, ToUv(UvOf(patch, areaSize, uvSize, corner.local)),
                  maskPatch ? ToUv(maskPatch->uv.At(maskPatch->area.FractionOf(corner.mask))) : white, shaded.multiply,
                  shaded.add};
    }
    const bool effects = maskPatch || HasEffects(shading.paint);
    const Vec2 size = polygon.Bounds(&Polygon::Corner::screen).Size();
    // Four corners are one quad in their own order.
    if (polygon.count == 4) return AddQuad(std::span<const Vertex, 4>(&fan[0], 4), effects, size.x * size.y);
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        const Vertex quad[] = {fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.count - 1)]};
        AddQuad(quad, effects, size.x * size.y);
    }
}

// Adds a quad, to the last batch or to a batch of its own.
void DrawList::AddQuad(std::span<const Vertex, 4> quad, bool effects, float area) {
    const bool small = area < kSmallQuadArea;
    const bool joins = !batches.empty() && batches.back().quads < kQuadsPerBatch &&
                       (batches.back().effects == effects || (!effects && small));
    if (!joins) batches.push_back({.firstQuad = static_cast<int>(vertices.size() / 4), .effects = effects});
    ++batches.back().quads;
    for (const Vertex& corner : quad) vertices.push_back(corner);
}

void DrawList::PushClip(const Rect& box) {
    const Rect inside = Intersection(clips.back().box, box);
    // An empty box at the origin overlaps nothing that is on screen; one turned inside out might.
    clips.push_back({inside.Empty() ? Rect{} : inside, clips.back().mask});
}

void DrawList::PushMask(const Affine& placement, std::span<const Patch> shape) {
    if (shape.empty() || placement.Determinant() == 0) return PushClip({});
    Rect area = shape.front().area;
    for (const Patch& patch : shape) area = Union(area, patch.area);
    PushClip(placement.Apply(area));
    clips.back().mask = masks.size();
    masks.push_back({placement.Inverse(), {shape.begin(), shape.end()}});
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

}  // namespace engine
