/*
 * Turns sprites, images and texts into shapes painted on a DrawList. Sprites that need more than a
 * plain picture and all images become a Panel, which PaintPanel draws whole, cut along a straight
 * line or as a sector. Plain sprites go directly to DrawArtwork, and texts to their own layout.
 * Nothing is kept from one call to the next.
 */
#include "engine/render/drawable_painting.h"

#include "engine/render/artwork.h"
#include "engine/render/shape.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kShineOpacity = 0.7f;

// A picture over a rectangle, as both sprite renderers and images may ask for.
struct Panel {
    const Artwork* artwork = nullptr;
    Rect area;
    float borderScale = 0;
    Fill fill = Fill::None;
    float amount = 1;
};

// The area must be in the coordinates the shape is drawn in, as the gradient is measured there.
// For y from 10 to 60 the normal is 0.02 and the offset 0.2, so the depth is 0 at the bottom edge
// and 1 at the top. An area without height gets no gradient, which would divide by zero.
Paint PaintOf(const Drawable& drawable, const Rect& area, float alpha) {
    Paint paint{drawable.color.WithAlpha(drawable.color.a * alpha),
                drawable.flashColor.WithAlpha(Clamp01(drawable.flash)), drawable.gray, drawable.additive};
    if ((drawable.gradientTop != kWhite || drawable.gradientBottom != kWhite) && area.Height() > 0) {
        paint.gradient = {HalfPlane::Through(area.min, {0, 1 / area.Height()}), drawable.gradientBottom,
                          drawable.gradientTop};
    }
    return paint;
}

bool IsShining(const Drawable& drawable) {
    return drawable.shine > 0 && drawable.shine < 1;
}

// A sliced picture is made shorter, so that a bar keeps its rounded end, until only the borders are left; from there,
// like any other picture, it is cut off.
void PaintStraightFill(DrawList& list, const Affine& placement, Panel panel, const Paint& paint) {
    const int axis = panel.fill == Fill::Rightwards || panel.fill == Fill::Leftwards ? 0 : 1;
    const bool rising = panel.fill == Fill::Rightwards || panel.fill == Fill::Upwards;
    const float sign = rising ? 1 : -1;
    // The edge that stays put while the amount changes. Leftwards over x from 0 to 100 with an
    // amount of 0.3 starts at 100 with a length of 30, so the cut lies at 70 and what is right of
    // it stays.
    const float start = (rising ? panel.area.min : panel.area.max)[axis];
    const float length = panel.area.Size()[axis] * panel.amount;

    if (panel.artwork && panel.artwork->IsSliced() && panel.borderScale > 0) {
        // Fitted to the full area, before it is shortened, so that the borders keep one size as
        // the bar empties. If they take 20 of 100, an amount of 0.5 gives a panel 50 long that the
        // cut leaves whole, and 0.1 gives one 20 long, cut at 10.
        panel.borderScale = Shape::FittedBorderScale(*panel.artwork, panel.area, panel.borderScale);
        const float shortest = panel.artwork->Borders()[axis] * panel.borderScale;
        (rising ? panel.area.max : panel.area.min)[axis] = start + sign * std::max(length, shortest);
    }
    Vec2 backwards;
    backwards[axis] = -sign;
    const HalfPlane filled = HalfPlane::Through(Vec2(start + sign * length), backwards);
    Shape(list, placement, panel.artwork, panel.area, panel.borderScale).Draw(paint, {&filled, 1});
}

void PaintPanel(DrawList& list, const Drawable& drawable, const Affine& placement, const Panel& panel, float alpha) {
    const Paint paint = PaintOf(drawable, panel.area, alpha);
    const bool whole = panel.fill == Fill::None || panel.amount >= 1;
    if (paint.tint.a <= 0 || !(whole || panel.amount > 0)) return;
    // Leaves before the shine is reached, as the sector below does, so only a whole panel shines.
    if (!whole && panel.fill != Fill::Radial) return PaintStraightFill(list, placement, panel, paint);

    const Shape shape(list, placement, panel.artwork, panel.area, panel.borderScale);
    if (!whole) return shape.DrawSector(paint, 90, -360 * panel.amount);
    shape.Draw(paint);
    if (IsShining(drawable)) shape.DrawShine(drawable.shine, kShineOpacity * paint.tint.a);
}

Panel PanelOf(const Image& image, const Rect& rect) {
    Panel panel{image.sprite.GetArtwork(), rect, image.sliceScale, image.fill, image.fillAmount};
    if (panel.artwork && !panel.artwork->IsSliced() && image.preserveAspect) {
        // The smaller ratio makes the picture fit both ways. One of 200 x 100 in a room of 100 x
        // 100 has ratios 0.5 and 1, and so becomes 100 x 50 in the middle. A sliced picture fills
        // the room instead.
        const Vec2 room = rect.Size() / panel.artwork->size;
        const Vec2 half = panel.artwork->size * (std::min(room.x, room.y) / 2);
        panel.area = {rect.Center() - half, rect.Center() + half};
    }
    return panel;
}

}  // namespace

void PaintSprite(DrawList& list, const SpriteRenderer& renderer, const Spot& spot) {
    const Artwork* artwork = renderer.sprite.GetArtwork();
    if (!artwork || renderer.color.a <= 0) return;

    // From here on lengths are the picture's own pixels.
    const float unit = 1 / renderer.pixelsPerUnit;
    // The pivot lies at the origin of these coordinates, so a negative axis mirrors the picture
    // about its pivot without moving it.
    const Affine placement{spot.toScreen.xAxis * (renderer.flipX ? -unit : unit),
                           spot.toScreen.yAxis * (renderer.flipY ? -unit : unit), spot.toScreen.origin};
    const Vec2 size = renderer.size ? *renderer.size * renderer.pixelsPerUnit : artwork->size;
    // A size of its own moves the pivot in proportion: 50 of a width of 100 becomes 200 when the
    // width is 400.
    const Vec2 pivot = renderer.size ? artwork->pivot / artwork->size * size : artwork->pivot;
    const Rect area{-pivot, size - pivot};
    if (!renderer.size && renderer.fill == Fill::None && !IsShining(renderer)) {
        DrawArtwork(list, placement, *artwork, PaintOf(renderer, area, spot.alpha));
    } else {
        PaintPanel(list, renderer, placement, {artwork, area, 1, renderer.fill, renderer.fillAmount}, spot.alpha);
    }
}

void PaintImage(DrawList& list, const Image& image, const Spot& spot) {
    PaintPanel(list, image, spot.toScreen, PanelOf(image, spot.rect), spot.alpha);
}

void PushImageAsMask(DrawList& list, const Image& image, const Spot& spot) {
    const Panel panel = PanelOf(image, spot.rect);
    // Only the picture and its place count here: fill, colour and alpha have no effect on the
    // mask.
    Shape(list, spot.toScreen, panel.artwork, panel.area, panel.borderScale).PushAsMask();
}

void PaintText(DrawList& list, const Text& text, const Spot& spot) {
    if (text.GetText().empty() || text.color.a <= 0) return;
    const TextLayout& layout = text.LayoutIn(spot.rect.Size());
    // The text's colour is only that of the letters without one of their own.
    Paint paint = PaintOf(text, layout.Area(), spot.alpha);
    // The text's colour goes to the layout separately, so leaving it in the tint would apply it
    // twice. Flash, grey and gradient stay in the paint.
    paint.tint = kWhite.WithAlpha(spot.alpha);
    layout.Draw(list, spot.toScreen * Placed(spot.rect.min, {1, 1}), text.color, text.edge, paint, text.wave);
}

}  // namespace engine
