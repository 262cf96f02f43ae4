#pragma once

#include "engine/core/math.h"

namespace engine {

/// The virtual screen that the game sees, whatever the window: origin bottom left, y up, pixels equal to canvas units.
class Screen {
public:
    static constexpr float kHeight = 2436;
    /// The width that screens are composed for.
    static constexpr float kMinWidth = 1125;
    /// 9:16. A wider window gets side bars.
    static constexpr float kMaxWidth = 1370;

    static float Width() { return width; }
    static float Height() { return kHeight; }
    static Vec2 Size() { return {width, kHeight}; }

    /// Follows the shape of a window or screenshot, within the two limits.
    static void FitTo(Vec2 surface) {
        width = Clamp<float>(RoundToInt(kHeight * surface.x / surface.y), kMinWidth, kMaxWidth);
    }

private:
    static inline float width = kMinWidth;
};

/// Screen pixels to a world unit, which is also a bag cell.
inline constexpr float kPixelsPerUnit = 243.6f;

}  // namespace engine
