/*
 * Evaluates a curve by finding the two points around x and interpolating between them.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/json.h"

namespace engine {

float Curve::Evaluate(float x) const {
    if (points.empty()) return 0;
    // Strictly greater, so where two points share an x, the later one counts there.
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const Vec2 previous = *(next - 1);
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, x));
}

void ReadJson(const JsonReader& in, Curve& curve) {
    ReadJson(in, curve.points);
}

}  // namespace engine
