#pragma once

#include "engine/core/color.h"

namespace engine {

/// The edge of a text's letters. The widths are fractions of the font size; 0 for none.
struct TextEdge {
    Color color = kBlack;
    float outline = 0;
    /// How far below the letters their shadow lies.
    float shadow = 0;
    /// A band of `rimColor` around the outline and the shadow, which marks where a text ends when it lies over another.
    float rim = 0;
    Color rimColor = kWhite;

    bool operator==(const TextEdge&) const = default;
};

/// Lifts each letter by `height` * sin(`phase` + `frequency` * x), in pixels.
struct TextWave {
    float height = 0;
    float frequency = 0;
    float phase = 0;
};

}  // namespace engine
