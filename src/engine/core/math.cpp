/*
 * Square roots of summed squares give the lengths, and the distance, direction and step functions
 * build on them.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}
float Length(Vec3 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}
float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The zero test matters when maxDistance is negative: two equal points would otherwise divide
    // zero by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

}  // namespace engine
