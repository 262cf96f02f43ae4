#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

// The eases themselves, inline for the tweens: every running tween eases on every frame, and the call cost as much as
// the common shapes do.

namespace engine::detail {

/// The eases are declared in threes (in, out, in-out) of these shapes, after Linear.
enum class EaseShape { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

inline float Bounce(float t) {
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

inline float EaseIn(EaseShape shape, float t, float overshoot) {
    switch (shape) {
        case EaseShape::Sine: return 1 - std::cos(t * kPi / 2);
        case EaseShape::Quad: return t * t;
        case EaseShape::Cubic: return t * t * t;
        case EaseShape::Quart: return t * t * t * t;
        case EaseShape::Expo: return std::exp2(10 * (t - 1));
        case EaseShape::Circ: return 1 - std::sqrt(1 - t * t);
        case EaseShape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case EaseShape::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        case EaseShape::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

/// The ease numbered from InSine on, of the given shape and kind (in, out, in-out).
inline float EaseNumbered(int number, float t, float overshoot) {
    const auto shape = static_cast<EaseShape>(number / 3);
    switch (number % 3) {
        case 0: return EaseIn(shape, t, overshoot);
        case 1: return 1 - EaseIn(shape, 1 - t, overshoot);
        default:
            // Each half is squeezed to half the height; the larger overshoot makes up for it.
            overshoot *= 1.525f;
            return t < 0.5f ? EaseIn(shape, 2 * t, overshoot) / 2 : 1 - EaseIn(shape, 2 - 2 * t, overshoot) / 2;
    }
}

template <int number>
float EaseOfNumber(float t, float overshoot) {
    return EaseNumbered(number, t, overshoot);
}

/// One function for each ease, its shape and kind fixed: one indirect call in place of working both out on every
/// frame of every tween.
template <int... numbers>
constexpr auto EaseTable(std::integer_sequence<int, numbers...>) {
    return std::array<float (*)(float, float), sizeof...(numbers)>{&EaseOfNumber<numbers>...};
}
inline constexpr auto kEases = EaseTable(std::make_integer_sequence<int, 3 * 9>());

/// What Evaluate gives.
inline float EaseAt(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int number = static_cast<int>(ease) - 1;
    return number >= 0 && number < static_cast<int>(kEases.size()) ? kEases[number](t, overshoot)
                                                                   : EaseNumbered(number, t, overshoot);
}

}  // namespace engine::detail
