#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A designer's curve: straight lines between points (x, y) in rising order of x, level beyond the ends.
/// In data files it is the list of its points, `[[0, 1], [10, 2.5]]`.
struct Curve {
    std::vector<Vec2> points;

    /// 0 for a curve without points.
    float Evaluate(float x) const;
};

class JsonReader;
void ReadJson(const JsonReader& in, Curve& curve);

}  // namespace engine
