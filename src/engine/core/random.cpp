/*
 * Every draw comes from one 64-bit state that moves on by a fixed step, so a seed repeats its
 * results only if the same draws are made in the same order.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace engine {

RandomGenerator::RandomGenerator(std::int64_t seed) : state(static_cast<std::uint64_t>(seed)) {}

// SplitMix64: neighbouring seeds, such as one day and the next, give unrelated streams.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, and dividing by the largest such number lets the result
    // reach 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

int RandomGenerator::Range(int min, int max) {
    // Equal bounds leave the stream where it was and avoid a remainder by zero.
    if (min == max) return min;
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Reversed bounds count downwards: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

// Points outside the circle are drawn again, so the number of draws used varies.
Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

void Random::Seed(std::int64_t seed) {
    Generator() = RandomGenerator(seed);
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(std::random_device{}());
    return generator;
}

}  // namespace engine
