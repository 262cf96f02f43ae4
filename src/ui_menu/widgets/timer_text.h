#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Writes the time left as "05:59:59" after `textBefore`, once a real second, leaving whole days out. It ends, without
/// writing, when none is left.
Sequence TimerTextSequence(Ref<Text> label, TimeSpan left, std::string textBefore);

}  // namespace zolvane
