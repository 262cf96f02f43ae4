#pragma once

#include <cstdint>

namespace engine::detail {

/// Called with the key of each entity as it is retired, when set: for what is kept by target and ends with it.
extern void (*entityRetired)(std::uint64_t key);

}  // namespace engine::detail
