// A decoded method call: the method's name and its single argument value (null when none).
#pragma once

#include <string>

#include "channel/value.h"

namespace kest::channel {

struct MethodCall {
  std::string method;
  Value arguments;

  bool operator==(const MethodCall&) const = default;
};

}  // namespace kest::channel
