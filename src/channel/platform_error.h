// The fields of an error reply: what a failing method call reports back to its caller.
#pragma once

#include <optional>
#include <string>

#include "channel/value.h"

namespace kest::channel {

struct PlatformError {
  std::string code;
  std::optional<std::string> message;
  Value details;
  std::optional<std::string> stackTrace;

  bool operator==(const PlatformError&) const = default;
};

}  // namespace kest::channel
