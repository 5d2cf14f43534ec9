// Reads the host's configuration text into an update of the module keys, checking the JSON type
// of every key it uses.
#pragma once

#include <stdexcept>
#include <string_view>

#include "module/module_keys.h"

namespace kest::module {

// The configuration is not a JSON object, or a key holds a value of the wrong JSON type.
class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Missing keys and JSON nulls take the defaults of the configuration contract; without "theme"
// both style overrides become empty objects, and a part missing inside "theme" stays as it was.
[[nodiscard]] ModuleKeysUpdate readConfiguration(std::string_view jsonText);

}  // namespace kest::module
