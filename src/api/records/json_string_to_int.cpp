/*
 * Converts between a 64-bit integer and its JSON forms, choosing the path by the value's type.
 * Text goes to parseDecimal, which answers 0 for what it cannot read, while an unfit number or
 * another type raises a JsonTypeError.
 */
#include "api/records/json_string_to_int.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "api/records/json_reader.h"

namespace kest::api::workout {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::int64_t parseDecimal(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a leading '-' but not '+', and must not see "+-5" as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" and "12.5" stop early and give 0, as do empty text and
  // an overflow.
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

std::int64_t JsonStringToInt::fromJson(const Json& value) const {
  if (value.is_string()) return parseDecimal(value.get_ref<const std::string&>());
  if (value.is_number_float()) {
    const double number = std::trunc(value.get<double>());
    // 2^63 is exact as a double; anything from it upwards does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Checked before the cast, whose result is undefined for a double out of range. -2^63 itself
    // fits, so only the upper bound is excluded.
    if (!std::isfinite(number) || number < -limit || number >= limit)
      throw JsonTypeError("", "expected a number within 64 signed bits, got a larger one");
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number()) return json::ValueReader<std::int64_t>::read(value);
  json::wrongType(value, "a number or numeric text");
}

Json JsonStringToInt::toJson(std::int64_t value) const {
  return std::to_string(value);
}

}  // namespace kest::api::workout
