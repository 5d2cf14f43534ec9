// The JSON type of the backend: ordered, so records keep the key order of the fixtures.
#pragma once

#include <nlohmann/json.hpp>

namespace kest::backend {

using Json = nlohmann::ordered_json;

}  // namespace kest::backend
