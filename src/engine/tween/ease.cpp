#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

/// The eases are declared in threes (in, out, in-out) of these shapes, after Linear.
enum class Shape { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

float Bounce(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float top) {
        return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + top;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Inlined, as every running tween eases every frame and the call cost as much as the common shapes themselves.
[[gnu::always_inline]] inline float EaseIn(Shape shape, float t, float overshoot) {
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        case Shape::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int number = static_cast<int>(ease) - 1;
    const auto shape = static_cast<Shape>(number / 3);
    switch (number % 3) {
        case 0: return EaseIn(shape, t, overshoot);
        case 1: return 1 - EaseIn(shape, 1 - t, overshoot);
        default:
            // Each half is squeezed to half the height; the larger overshoot makes up for it.
            overshoot *= 1.525f;
            return t < 0.5f ? EaseIn(shape, 2 * t, overshoot) / 2 : 1 - EaseIn(shape, 2 - 2 * t, overshoot) / 2;
    }
}

}  // namespace engine
