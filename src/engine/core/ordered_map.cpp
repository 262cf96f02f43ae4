/*
 * Throws std::out_of_range with the missing key in its message.
 */
#include "engine/core/ordered_map.h"

namespace engine {

void ThrowMissingKey(const std::string& key) {
    throw std::out_of_range("The map has no key '" + key + "'");
}

}  // namespace engine
