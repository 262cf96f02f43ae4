/*
 * Keeps the throw behind Shared's operators out of the template header.
 */
#include "engine/core/shared.h"

#include <stdexcept>

namespace engine::detail {

void ThrowEmptyShared() {
    throw std::logic_error("an absent record was used");
}

}  // namespace engine::detail
