#include "engine/render/shape.h"

#include <bit>
#include <memory>

#include "engine/render/artwork.h"

namespace engine {
namespace {

// What is enlarged further than this is a glow or a plain fill, and gains nothing from more pixels.
constexpr float kSharpUpToEnlargement = 5;

constexpr Vec2 kShineDirection{0.906f, -0.423f};
constexpr float kShineHalfWidth = 0.16f;  // of the way across the shape

std::optional<Patch> RasterFor(DrawList& list, const Artwork& picture, Vec2 stretch) {
    // A picture pulled far along one axis is a strip of even colour, so the other axis has the say.
    const float scale = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
    if (!(scale > 0)) return std::nullopt;
    return picture.Rasterized(list.atlas, std::min(scale, kSharpUpToEnlargement) * list.RasterDensity());
}

// One of the three runs of a sliced picture along one axis: where it lands, and what it shows.
struct Band {
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 0;
};

std::array<Band, 3> BandsOf(int axis, const Artwork& picture, const Patch& painted, const Rect& area, float scale) {
    const float low = picture.lowBorder[axis];
    const float high = picture.highBorder[axis];
    const std::array source{0.f, low, picture.size[axis] - high, picture.size[axis]};
    const std::array target{area.min[axis], area.min[axis] + low * scale, area.max[axis] - high * scale,
                            area.max[axis]};
    const auto uvAt = [&](float at) { return painted.uv.At(painted.area.FractionOf(Vec2(at)))[axis]; };

    std::array<Band, 3> bands;
    for (size_t i = 0; i < bands.size(); ++i) {
        const float from = std::max(source[i], painted.area.min[axis]);
        const float to = std::min(source[i + 1], painted.area.max[axis]);
        if (from > to) continue;
        // Uncropped ends are taken as they are, so that neighbours meet exactly.
        const auto land = [&](float at) {
            return Lerp(target[i], target[i + 1], InverseLerp(source[i], source[i + 1], at));
        };
        bands[i] = {from == source[i] ? target[i] : land(from), to == source[i + 1] ? target[i + 1] : land(to),
                    uvAt(from), uvAt(to)};
    }
    return bands;
}

// The texel on a slicing line holds a little of the border, which stretching would smear far across the middle.
void KeepOffTheBorders(Band& middle, int atlasSide) {
    const float span = middle.uvTo - middle.uvFrom;
    const float inset = std::copysign(std::min(1.f / atlasSide, std::abs(span) / 2), span);
    middle.uvFrom += inset;
    middle.uvTo -= inset;
}

// Everything that a sliced picture's patches follow from, bit for bit: the picture's measures stand for the picture,
// and the raster's place for the atlas and its generation.
using SliceKey = std::array<uint32_t, 21>;

SliceKey KeyOf(const Artwork& picture, const Rect& area, float scale, const Patch& painted, glm::ivec2 atlasSize) {
    const std::array points{picture.size,     picture.lowBorder, picture.highBorder, area.min,      area.max,
                            painted.area.min, painted.area.max,  painted.uv.min,     painted.uv.max};
    SliceKey key;
    auto word = key.begin();
    for (const Vec2& point : points) {
        *word++ = std::bit_cast<uint32_t>(point.x);
        *word++ = std::bit_cast<uint32_t>(point.y);
    }
    *word++ = std::bit_cast<uint32_t>(scale);
    *word++ = static_cast<uint32_t>(atlasSize.x);
    *word = static_cast<uint32_t>(atlasSize.y);
    return key;
}

struct SlicedPatches {
    SliceKey key{};
    bool used = false;
    uint8_t count = 0;
    std::array<Patch, 9> patches;
};

// Hundreds of life bars and panels are sliced alike frame after frame, so their patches are kept, one set in each slot.
// A key must match bit for bit: then the patches are what slicing would make again.
using Slicings = std::array<SlicedPatches, 1024>;
std::unique_ptr<Slicings> slicings;

// Pictures differ in where their rasters lie, and bars of one picture in their area and scale: those words are enough
// to spread keys over the slots.
SlicedPatches& SlotFor(const SliceKey& key) {
    uint64_t hash = 14695981039346656037ull;
    for (const size_t spread : {6, 7, 8, 9, 14, 15, 18}) hash = (hash ^ key[spread]) * 1099511628211ull;
    if (!slicings) slicings = std::make_unique<Slicings>();
    return (*slicings)[(hash ^ (hash >> 32)) % slicings->size()];
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

}  // namespace

Shape::Shape(DrawList& list, const Affine& placement, const Artwork* picture, const Rect& area, float borderScale)
    : list(list), placement(placement), area(area) {
    if (area.Empty() || !list.Shows(placement.Apply(area))) return;
    if (!picture) {
        patches[count++] = list.Solid(area);
    } else if (borderScale > 0 && picture->IsSliced()) {
        Slice(*picture, borderScale);
    } else {
        Stretch(*picture);
    }
}

void Shape::Stretch(const Artwork& picture) {
    const Vec2 scale = area.Size() / picture.size;
    if (const auto painted = RasterFor(list, picture, StretchOf(placement) * scale)) {
        patches[count++] = {{area.min + painted->area.min * scale, area.min + painted->area.max * scale}, painted->uv};
    }
}

float Shape::FittedBorderScale(const Artwork& picture, const Rect& area, float borderScale) {
    const Vec2 borders = picture.Borders();
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, area.Size()[axis] / borders[axis]);
    }
    return borderScale;
}

void Shape::Slice(const Artwork& picture, float borderScale) {
    const float scale = FittedBorderScale(picture, area, borderScale);
    const auto painted = RasterFor(list, picture, StretchOf(placement) * scale);
    if (!painted) return;
    const SliceKey key = KeyOf(picture, area, scale, *painted, list.atlas.Size());
    SlicedPatches& kept = SlotFor(key);
    if (!kept.used || kept.key != key) {
        kept = {.key = key, .used = true};
        std::array<Band, 3> columns = BandsOf(0, picture, *painted, area, scale);
        std::array<Band, 3> rows = BandsOf(1, picture, *painted, area, scale);
        if (picture.Borders().x > 0) KeepOffTheBorders(columns[1], list.atlas.Size().x);
        if (picture.Borders().y > 0) KeepOffTheBorders(rows[1], list.atlas.Size().y);
        for (const Band& row : rows) {
            for (const Band& column : columns) {
                const Patch patch{{{column.from, row.from}, {column.to, row.to}},
                                  {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}};
                if (!patch.area.Empty()) kept.patches[kept.count++] = patch;
            }
        }
    }
    count = kept.count;
    std::copy_n(kept.patches.begin(), count, patches.begin());
}

void Shape::Draw(const Paint& paint, std::span<const HalfPlane> cuts) const {
    list.AddAll(placement, Patches(), paint, cuts);
}

void Shape::DrawSector(const Paint& paint, float fromDegrees, float sweepDegrees) const {
    if (std::abs(sweepDegrees) >= 360) return Draw(paint);
    if (sweepDegrees == 0) return;
    // Two cuts can only leave a convex piece, so the sector is drawn as two halves.
    const float half = std::abs(sweepDegrees) / 2;
    const float first = std::min(fromDegrees, fromDegrees + sweepDegrees);
    for (const float from : {first, first + half}) {
        Draw(paint, std::array{HalfPlane::Through(area.Center(), Direction(from + 90)),
                               HalfPlane::Through(area.Center(), Direction(from + half - 90))});
    }
}

void Shape::DrawShine(float progress, float opacity) const {
    const float across = area.Width() * kShineDirection.x - area.Height() * kShineDirection.y;
    const float halfWidth = across * kShineHalfWidth;
    const Vec2 middle = area.Center() + kShineDirection * ((progress - 0.5f) * (across + 2 * halfWidth));
    for (const Vec2& outward : {kShineDirection, -kShineDirection}) {
        const HalfPlane fromMiddle = HalfPlane::Through(middle, outward / halfWidth);
        const Paint light{.tint = kWhite.WithAlpha(opacity),
                          .flash = kWhite,
                          .gradient = Paint::Gradient{fromMiddle, kWhite, kWhite.WithAlpha(0)}};
        Draw(light, std::array{fromMiddle, HalfPlane::Through(middle + outward * halfWidth, -outward)});
    }
}

void DrawArtwork(DrawList& list, const Affine& placement, const Artwork& picture, const Paint& paint) {
    if (!list.Shows(placement.Apply(Rect{-picture.pivot, picture.size - picture.pivot}))) return;
    if (const auto painted = RasterFor(list, picture, StretchOf(placement))) {
        list.Add(placement, {{painted->area.min - picture.pivot, painted->area.max - picture.pivot}, painted->uv},
                 paint);
    }
}

}  // namespace engine
