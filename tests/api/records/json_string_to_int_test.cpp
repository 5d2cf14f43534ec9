// The exercise-id converter: a number or numeric text in, decimal text out.
#include "api/records/json_string_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "record_test_support.h"

namespace kest::api::workout {
namespace {

TEST(JsonStringToInt, ReadsNumbersAndNumericText) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  struct Case {
    Json value;
    std::int64_t expected;
  };
  // Numbers and text follow different rules. The number 17.9 is truncated to 17, while the text
  // "17.0" is not integer text and reads as 0. Whitespace around the digits, one leading sign and
  // leading zeros are accepted, but "1 7", "+-5" and "0x11" are not. The real
  // -9223372036854775808.0 is exactly the smallest 64-bit value, so it still converts.
  const std::vector<Case> cases = {
      {17, 17},
      {-3, -3},
      {17.9, 17},
      {-17.9, -17},  // truncated toward zero
      {0.5, 0},
      {Json(static_cast<std::uint64_t>(max)), max},
      {-9223372036854775808.0, min},
      {"17", 17},
      {" \t17\n", 17},
      {"+17", 17},
      {"-17", -17},
      {"007", 7},
      {"9223372036854775807", max},
      {"-9223372036854775808", min},
      // Text that is not an integer of 64 signed bits reads as 0.
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"17abc", 0},
      {"1 7", 0},
      {"17.0", 0},
      {"+-5", 0},
      {"--5", 0},
      {"+", 0},
      {"0x11", 0},
      {"9223372036854775808", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(jsonStringToInt.fromJson(c.value), c.expected);
  }
}

TEST(JsonStringToInt, RefusesOtherTypesAndNumbersBeyond64Bits) {
  // Size is treated differently by type: the text "9223372036854775808" reads as 0, but the same
  // amount as a number throws.
  const std::vector<Json> values = {
      nullptr,
      true,
      Json::array({17}),
      Json::object({{"id", 17}}),
      Json(std::numeric_limits<std::uint64_t>::max()),
      9223372036854775808.0,
      1e300,
      -1e300,
  };
  for (const Json& value : values) {
    SCOPED_TRACE(value.dump());
    // The converter is handed a bare value and knows no key, so the path is empty here.
    testing::expectTypeError([&] { (void)jsonStringToInt.fromJson(value); }, "");
  }
}

TEST(JsonStringToInt, WritesDecimalText) {
  EXPECT_EQ(jsonStringToInt.toJson(17), Json("17"));
  EXPECT_EQ(jsonStringToInt.toJson(-3), Json("-3"));
  const auto min = std::numeric_limits<std::int64_t>::min();
  // The smallest value is the edge case for writing, since its positive counterpart does not fit
  // in 64 signed bits.
  EXPECT_EQ(jsonStringToInt.fromJson(jsonStringToInt.toJson(min)), min);
}

}  // namespace
}  // namespace kest::api::workout
