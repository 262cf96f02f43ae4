#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// The points p for which dot(normal, p) >= offset.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;

    static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, normal.x * point.x + normal.y * point.y}; }
    float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
};

inline Vec2 Between(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Empty when the two do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// How much longer a transform makes each of its axes.
inline Vec2 StretchOf(const Affine& transform) {
    const auto length = [](Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    return {length(transform.xAxis), length(transform.yAxis)};
}

/// Scales, then turns, then moves.
inline Affine Placed(Vec2 position, Vec2 scale, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kDegreesToRadians);
    const float sine = std::sin(degrees * kDegreesToRadians);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

}  // namespace engine
