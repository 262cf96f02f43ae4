#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// Enough for the trees of the game; the walks up and down a deeper one take it in stretches of this many.
constexpr int kClimbed = 16;

float Cosine(float degrees) {
    return degrees == 0 ? 1 : std::cos(degrees * kDegreesToRadians);
}

/// -1 under a parent that is seen from behind, where a turn about z looks reversed.
float TurnDirection(Vec3 rotation) {
    return Cosine(rotation.x) * Cosine(rotation.y) < 0 ? -1.0f : 1.0f;
}

// The inverse of a placement, which ToLocalFindingRect works out for every level above a point set in world space: most
// levels are neither scaled nor turned, and for those the axes are known without the divisions, which would give
// exactly these numbers (1 and -0 over a determinant of 1) at many times the cost.
Affine InverseOf(const Affine& placement) {
    // +0 off the diagonal, to the bit: a -0 there would turn up as a +0 in the inverse.
    const bool plain = placement.xAxis.x == 1 && placement.yAxis.y == 1 &&
                       std::bit_cast<std::uint32_t>(placement.xAxis.y) == 0 &&
                       std::bit_cast<std::uint32_t>(placement.yAxis.x) == 0;
    if (!plain) return placement.Inverse();
    Affine inverse{{1, -0.0f}, {-0.0f, 1}, {}};
    inverse.origin = -inverse.Apply(placement.origin);
    return inverse;
}

}  // namespace

Rect Object::ParentRect() const {
    return hasRect && parent ? parent->LocalRect() : Rect{};
}

Vec3 Object::LocalPosition() const {
    return hasRect ? offset + Vec3(AnchorPoint(ParentRect()), 0) : offset;
}

void Object::SetLocalPosition(Vec3 position) {
    offset = hasRect ? position - Vec3(AnchorPoint(ParentRect()), 0) : position;
}

void Object::SetLocalX(float x) {
    offset.x = x - AnchorPoint(ParentRect()).x;
}
void Object::SetLocalY(float y) {
    offset.y = y - AnchorPoint(ParentRect()).y;
}

Vec3 Object::Position() const {
    return Climb(
        [this](const Rect& parentRect) { return hasRect ? offset + Vec3(AnchorPoint(parentRect), 0) : offset; });
}
void Object::SetPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    Rect parentRect{};
    const Vec3 local = parent->ToLocalFindingRect(position, hasRect ? &parentRect : nullptr);
    offset = hasRect ? local - Vec3(AnchorPoint(parentRect), 0) : local;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vec3 Object::Rotation() const {
    if (!parent) return localRotation;
    const Vec3 above = parent->Rotation();
    return {above.x + localRotation.x, above.y + localRotation.y,
            above.z * TurnDirection(localRotation) + localRotation.z};
}

void Object::SetRotation(Vec3 degrees) {
    const Vec3 above = parent ? parent->Rotation() : Vec3{};
    localRotation = degrees - above;
    localRotation.z = degrees.z - above.z * TurnDirection(localRotation);
}

// Out of line, for the sines that few objects need.
Affine Object::TurnedToParentWithin(const Rect& parentRect) const {
    Affine placed{{localScale.x, 0}, {0, localScale.y}, Vec2(offset) + AnchorPoint(parentRect)};
    if (localRotation.z != 0) {
        const float sine = std::sin(localRotation.z * kDegreesToRadians);
        const float cosine = Cosine(localRotation.z);
        placed.xAxis = Vec2{cosine, sine} * localScale.x;
        placed.yAxis = Vec2{-sine, cosine} * localScale.y;
    }
    if (localRotation.x != 0 || localRotation.y != 0) {
        const Vec2 foreshortening{Cosine(localRotation.y), Cosine(localRotation.x)};
        placed.xAxis *= foreshortening;
        placed.yAxis *= foreshortening;
    }
    return placed;
}

Affine Object::LocalToParent() const {
    return LocalToParentWithin(ParentRect());
}
Affine Object::LocalToWorld() const {
    return LocalToWorldFindingRect(nullptr);
}

Rect Object::WorldRect() const {
    Rect ownRect;
    const Affine toWorld = LocalToWorldFindingRect(&ownRect);
    return toWorld.Apply(ownRect);
}

// As the placements multiply from the top down, the walk meets each rectangle on the way, as ToLocalFindingRect does.
Affine Object::LocalToWorldFindingRect(Rect* ownRect) const {
    Rect parentRect{};
    const Affine above = parent ? parent->LocalToWorldFindingRect(hasRect ? &parentRect : nullptr) : Affine{};
    if (ownRect) *ownRect = LocalRectAmong(parentRect);
    const Affine placed = LocalToParentWithin(parentRect);
    return parent ? above * placed : placed;
}

// Depth only orders the drawing, so it adds up unscaled and unturned.

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return Climb([this, localPoint](const Rect& parentRect) {
        return Vec3(LocalToParentWithin(parentRect).Apply(Vec2(localPoint)), localPoint.z + offset.z);
    });
}

// A point goes up from the bottom, while each placement needs its parent's rectangle, which needs the one above: the
// rectangles are worked out once each from the top down, where asking every level for its parent's would work out the
// whole chain above it again, level after level.
template <class FirstStep>
Vec3 Object::Climb(FirstStep firstStep) const {
    // Levels without a rectangle need nothing from above, so the point goes up through them as each link is read: their
    // placements then come in from memory along with the links, where the walk below reads every link before any of
    // them. The first level with a rectangle takes the point the rest of the way.
    if (!hasRect) {
        Vec3 point = firstStep(Rect{});
        for (const Object* level = parent; level; level = level->parent) {
            if (level->hasRect) return level->ToWorld(point);
            point = Vec3(level->LocalToParentWithin(Rect{}).Apply(Vec2(point)), point.z + level->offset.z);
        }
        return point;
    }
    std::array<const Object*, kClimbed> levels;
    int count = 0;
    for (const Object* level = this; level && count < kClimbed; level = level->parent) levels[count++] = level;
    const Object& top = *levels[count - 1];

    std::array<Rect, kClimbed> parentRects;
    parentRects[count - 1] = top.ParentRect();
    for (int index = count - 2; index >= 0; --index) {
        parentRects[index] =
            levels[index]->hasRect ? levels[index + 1]->LocalRectAmong(parentRects[index + 1]) : Rect{};
    }

    Vec3 point = firstStep(parentRects[0]);
    for (int index = 1; index < count; ++index) {
        const Object& level = *levels[index];
        point = Vec3(level.LocalToParentWithin(parentRects[index]).Apply(Vec2(point)), point.z + level.offset.z);
    }
    return top.parent ? top.parent->ToWorld(point) : point;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return ToLocalFindingRect(worldPoint, nullptr);
}

// The walk down from the top meets every rectangle that the placements below depend on: each is worked out once on the
// way, where asking each object for its parent's would work out the whole chain above it again, level after level.
Vec3 Object::ToLocalFindingRect(Vec3 worldPoint, Rect* ownRect) const {
    std::array<const Object*, kClimbed> levels;
    int count = 0;
    for (const Object* level = this; level && count < kClimbed; level = level->parent) levels[count++] = level;
    const Object& top = *levels[count - 1];

    // What ParentRect() is to the level at hand.
    Rect parentRect{};
    Vec3 point =
        top.parent ? top.parent->ToLocalFindingRect(worldPoint, top.hasRect ? &parentRect : nullptr) : worldPoint;
    for (int index = count - 1; index >= 0; --index) {
        const Object& level = *levels[index];
        const bool rectWanted = index > 0 ? levels[index - 1]->hasRect : ownRect != nullptr;
        const Rect levelRect = rectWanted ? level.LocalRectAmong(parentRect) : Rect{};
        point = {InverseOf(level.LocalToParentWithin(parentRect)).Apply(Vec2(point)), point.z - level.offset.z};
        parentRect = levelRect;
    }
    if (ownRect) *ownRect = parentRect;
    return point;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    hasRect = true;
    InvalidateLayout();
}

void Object::SetPivot(Vec2 value) {
    pivot = value;
    hasRect = true;
    InvalidateLayout();
}

void Object::SetSizeDelta(Vec2 delta) {
    if (hasRect && delta == sizeDelta) return;
    sizeDelta = delta;
    hasRect = true;
    InvalidateLayout();
}

Vec2 Object::Size() const {
    return SizeAmong(ParentRect());
}

Vec2 Object::SizeAmong(const Rect& parentRect) const {
    return anchorMin == anchorMax ? sizeDelta : parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
}

void Object::SetSize(Vec2 size) {
    SetSizeDelta(anchorMin == anchorMax ? size : size - ParentRect().Size() * (anchorMax - anchorMin));
}

Rect Object::LocalRect() const {
    return LocalRectAmong(ParentRect());
}

Rect Object::LocalRectAmong(const Rect& parentRect) const {
    const Vec2 size = SizeAmong(parentRect);
    return {-pivot * size, (1.0f - pivot) * size};
}

}  // namespace engine
