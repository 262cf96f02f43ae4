#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The kinds of damage over time.
NAMED_ENUM(DOTType, Poison, Burn);

}  // namespace zolvane
