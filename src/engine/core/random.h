#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A stream of random draws that depends on its seed alone, on every platform. Make one where a result must repeat,
/// such as the offers of a given day; everything else draws from Random.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed);

    float Value();                      // 0 to 1, both included
    int Range(int min, int max);        // `max` excluded; equal bounds give that number
    float Range(float min, float max);  // both included
    Vec2 InsideUnitCircle();

    /// One element of a vector or array; throws when it is empty.
    template <class List>
    typename List::value_type Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            using std::swap;
            swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's one shared generator. It starts differently in each process unless it is seeded.
class Random {
public:
    static void Seed(std::int64_t seed);
    static RandomGenerator& Generator();

    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }

    template <class List>
    static typename List::value_type Pick(const List& list) {
        return Generator().Pick(list);
    }
    template <class List>
    static void Shuffle(List& list) {
        Generator().Shuffle(list);
    }
};

}  // namespace engine
