#pragma once

#include "foundation/prelude.h"

namespace zolvane {

// A page is as large as the screen, and the two bars are drawn over it: its backdrop runs under them, and the rest
// keeps between them.
inline constexpr float kTopBarHeight = 200;
inline constexpr float kTabBarHeight = 230;
/// How far the current tab stands above the tab bar.
inline constexpr float kCurrentTabRise = 50;

/// The margins of the room between the bars: `Node("Room").Stretch(kBetweenBars)`.
inline const Padding kBetweenBars{0, kTopBarHeight, 0, kTabBarHeight};

}  // namespace zolvane
