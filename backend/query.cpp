/*
 * Looks up decoded query parameters and parses integers strictly, so that malformed text is
 * reported rather than half read.
 */
#include "backend/query.h"

#include <charconv>

#include "backend/api_error.h"

namespace kest::backend {

// The reference points into the query map, so the map must outlive it.
const std::string& requiredParameter(const Query& query, const std::string& name) {
  const auto found = query.find(name);
  if (found == query.end()) throw ApiError::badRequest("Missing query parameter \"" + name + "\"");
  return found->second;
}

std::optional<std::string> optionalParameter(const Query& query, const std::string& name) {
  const auto found = query.find(name);
  if (found == query.end()) return std::nullopt;
  return found->second;
}

std::optional<long long> parseInteger(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars reads a minus sign but no plus sign, so "+7" is stepped to "7" first.
  if (begin != end && *begin == '+') ++begin;
  long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Refuses "" and "+" (nothing left to read), "12a" (stops early) and values that overflow long
  // long.
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace kest::backend
