#pragma once

#include "foundation/prelude.h"
#include "ui_kit/theme.h"

/// How the pieces of a run's interface share the edges of the screen. The top left corner stays empty in the loot view,
/// where the hero's bar is; so the buttons are in the top right one, with the counters beside them.
namespace zolvane::hud {

/// The middles of the two rows at the top, from the top edge.
inline constexpr float kFirstRowY = -100;
inline constexpr float kSecondRowY = -236;
/// The middles of the buttons and of the counters, from the right edge.
inline constexpr float kButtonsX = -kit::kMargin - kit::kTouchSize / 2;
inline constexpr float kCountersX = -324;
/// What those two take of the screen's width.
inline constexpr float kRightCornerWidth = 490;

/// The paid shop's row of the hero's life and the wave's enemies, and the least room between it and the stat cards.
inline constexpr float kPaidRowHeight = 76;
inline constexpr float kPaidRowGap = 12;

/// The row of main buttons at the bottom.
inline constexpr float kActionHeight = 180;
inline constexpr float kActionY = 60;

}  // namespace zolvane::hud
