#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// A translated word followed by a number: "Round 3".
std::string Numbered(std::string_view key, int number);

}  // namespace zolvane
