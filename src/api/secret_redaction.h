// Keeps the API key out of error texts: a server that echoes the request would otherwise put
// the key into messages that end up on error screens and in traces.
#pragma once

#include <string>
#include <string_view>

namespace kest::api {

inline constexpr std::string_view kRedacted = "[redacted]";

// `text` with every occurrence of `secret` replaced by kRedacted; unchanged when `secret` is "".
[[nodiscard]] std::string redactSecret(std::string text, std::string_view secret);

}  // namespace kest::api
