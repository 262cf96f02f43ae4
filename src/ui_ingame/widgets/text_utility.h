#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct TextUtility {
    /// A translation in which each "@key" is replaced by that key's translation. A key ends at a bar, which is dropped,
    /// or else at a blank.
    static std::string GetLocalizedTextWithReference(const std::string& locaKey);
};

}  // namespace zolvane
