// Record ids as pages hold them: JavaScript numbers (doubles, exact to 2^53, as the JSON they
// came from), since QML's own integer is 32 bits. Typed elements take and give ids this way.
#pragma once

#include <cstdint>

namespace kest::ui {

[[nodiscard]] constexpr double idToQml(std::int64_t id) {
  return static_cast<double>(id);
}
[[nodiscard]] constexpr std::int64_t idFromQml(double id) {
  return static_cast<std::int64_t>(id);
}

}  // namespace kest::ui
