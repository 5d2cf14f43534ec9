// The decoded query parameters of a request, and the checks every endpoint shares.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace kest::backend {

using Query = std::map<std::string, std::string>;

// The parameter's value; a missing parameter is a bad request.
[[nodiscard]] const std::string& requiredParameter(const Query& query, const std::string& name);

[[nodiscard]] std::optional<std::string> optionalParameter(const Query& query,
                                                           const std::string& name);

// A whole decimal integer (optional sign, nothing else), or nothing.
[[nodiscard]] std::optional<long long> parseInteger(const std::string& text);

}  // namespace kest::backend
