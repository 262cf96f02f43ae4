#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Grows from nothing, on real time, each time it is activated.
Node PoppingIn(const Node& node, float seconds = 0.3f, float delay = 0);
/// Slides to where it has been placed from that far to the side, each time it is activated.
Node SlidingIn(const Node& node, float fromX);

}  // namespace zolvane
