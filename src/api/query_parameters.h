// Query parameters of a request and their encoding as a URL query string.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kest::api {

// In the order they were given: that is the order they travel in.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// "key=value&..." with keys and values percent-encoded (only unreserved characters stay as
// they are), so "available_equipment[3]" travels as "available_equipment%5B3%5D".
[[nodiscard]] std::string encodeQuery(const QueryParameters& parameters);

}  // namespace kest::api
