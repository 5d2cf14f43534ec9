// The byte buffer type every channel message travels in.
#pragma once

#include <cstdint>
#include <vector>

namespace kest::channel {

using Bytes = std::vector<std::uint8_t>;

}  // namespace kest::channel
