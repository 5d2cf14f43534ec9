// The backend sends a workout exercise's id sometimes as a number and sometimes as text; this
// converter reads both and writes the id back as text.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace kest::api::workout {

using Json = nlohmann::ordered_json;

struct JsonStringToInt {
  // A number gives its integer part (a real number is truncated toward zero). Text gives its
  // decimal integer (optional sign, surrounding white space allowed), or 0 when it is not one
  // that fits 64 signed bits. Null, booleans, arrays, objects and numbers beyond 64 signed bits
  // are a JsonTypeError.
  [[nodiscard]] std::int64_t fromJson(const Json& value) const;
  // The decimal digits as JSON text: 17 becomes "17".
  [[nodiscard]] Json toJson(std::int64_t value) const;
};

inline constexpr JsonStringToInt jsonStringToInt{};

}  // namespace kest::api::workout
