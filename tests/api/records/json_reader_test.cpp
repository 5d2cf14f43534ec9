// The strict reader under every record: JSON types are checked, and failures name the key.
#include "api/records/json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "record_test_support.h"

namespace kest::api {
namespace {

using testing::expectTypeError;

TEST(JsonReader, IntegersAreOnlyJsonIntegersWithin64SignedBits) {
  // The limits mark where acceptance ends. 9223372036854775807 is read, and one more is refused
  // instead of wrapping round to a negative number.
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  struct Case {
    Json value;
    std::optional<std::int64_t> expected;  // none: refused
  };
  // The casts to uint64_t make the library hold the value as an unsigned integer. That kind must
  // still be accepted while the value fits, so the unsigned form of max passes and max + 1 does
  // not. The reals 12.0 and 12.5 are refused alike: the JSON type decides, not whether the
  // fraction is zero.
  const std::vector<Case> cases = {
      {12, 12},
      {-5, -5},
      {0, 0},
      {Json(max), max},
      {Json(min), min},
      {Json(static_cast<std::uint64_t>(max)), max},
      {Json(static_cast<std::uint64_t>(max) + 1), std::nullopt},
      {Json(std::numeric_limits<std::uint64_t>::max()), std::nullopt},
      {Json::parse("18446744073709551616"), std::nullopt},  // parsed as a real number
      {12.0, std::nullopt},
      {12.5, std::nullopt},
      {"12", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {Json::array({12}), std::nullopt},
      {Json::object(), std::nullopt},
  };
  for (const Case& c : cases) {
    // The trace prints the value under test, since a failure inside the loop would otherwise not
    // say which case it belongs to.
    SCOPED_TRACE(c.value.dump());
    const Json object = {{"count", c.value}};
    // A case without an expected number must throw, and the error must name the key that was asked
    // for.
    if (c.expected) {
      EXPECT_EQ(json::required<std::int64_t>(object, "count"), *c.expected);
    } else {
      expectTypeError([&] { (void)json::required<std::int64_t>(object, "count"); }, "count");
    }
  }
}

TEST(JsonReader, StringsAndBooleansAreNotConverted) {
  // Each value looks like one of another type: the text "true", the number 1 for a flag, 0 for a
  // text. A lenient reader would convert them.
  const Json object = {{"text", "true"}, {"flag", 1}, {"number", 0}, {"yes", true}};
  expectTypeError([&] { (void)json::required<bool>(object, "text"); }, "text");
  expectTypeError([&] { (void)json::required<bool>(object, "flag"); }, "flag");
  expectTypeError([&] { (void)json::required<std::string>(object, "number"); }, "number");
  expectTypeError([&] { (void)json::required<std::string>(object, "yes"); }, "yes");
  // Read with their proper types the same keys succeed, so the refusals above come from the type
  // and not from the key.
  EXPECT_EQ(json::required<std::string>(object, "text"), "true");
  EXPECT_TRUE(json::required<bool>(object, "yes"));
}

TEST(JsonReader, MissingNullAndWrongTypeByKind) {
  // The three keys stand for null, a wrong type and a good value, and "absent" is left out on
  // purpose. The three kinds of read are compared on these same four situations.
  const Json object = {{"null", nullptr}, {"wrong", "x"}, {"given", 7}};
  // A required key refuses both a missing key and null.
  expectTypeError([&] { (void)json::required<std::int64_t>(object, "absent"); }, "absent");
  expectTypeError([&] { (void)json::required<std::int64_t>(object, "null"); }, "null");
  // Defaults and optionals cover missing and null, never a wrong type.
  EXPECT_EQ(json::withDefault<std::int64_t>(object, "absent", 3), 3);
  EXPECT_EQ(json::withDefault<std::int64_t>(object, "null", 3), 3);
  // The default 3 must give way to the value 7 that is present.
  EXPECT_EQ(json::withDefault<std::int64_t>(object, "given", 3), 7);
  // A default must not hide bad data: a text where a number belongs is still an error.
  expectTypeError([&] { (void)json::withDefault<std::int64_t>(object, "wrong", 3); }, "wrong");
  // For a nullable read, missing and null give the same empty result, so a caller cannot tell them
  // apart.
  EXPECT_EQ(json::nullable<std::int64_t>(object, "absent"), std::nullopt);
  EXPECT_EQ(json::nullable<std::int64_t>(object, "null"), std::nullopt);
  EXPECT_EQ(json::nullable<std::int64_t>(object, "given"), 7);
  expectTypeError([&] { (void)json::nullable<std::int64_t>(object, "wrong"); }, "wrong");
}

TEST(JsonReader, KeysAreCaseSensitive) {
  const Json object = {{"Name", "Ann"}};
  expectTypeError([&] { (void)json::required<std::string>(object, "name"); }, "name");
  // With a default, a key in the wrong case goes unnoticed: "Name" is ignored and the empty
  // default comes back without an error.
  EXPECT_EQ(json::withDefault<std::string>(object, "name", ""), "");
}

TEST(JsonReader, ListsCheckEveryElementAndNameItsIndex) {
  using Texts = std::vector<std::string>;
  // "bad" has its one wrong element in the middle, so the reported index must be 1. "nested" puts
  // a null at position 1 of the second inner list, after an empty list, so both indexes in the
  // path are 1.
  const Json object = {{"good", Json::array({"a", "b"})},
                       {"empty", Json::array()},
                       {"bad", Json::array({"a", 2, "c"})},
                       {"nested", Json::array({Json::array(), Json::array({"x", nullptr})})},
                       {"notList", Json::object({{"a", "b"}})}};
  EXPECT_EQ(json::required<Texts>(object, "good"), (Texts{"a", "b"}));
  // An empty list is a valid value for a required key, unlike a missing key or null.
  EXPECT_EQ(json::required<Texts>(object, "empty"), Texts{});
  expectTypeError([&] { (void)json::required<Texts>(object, "bad"); }, "bad[1]");
  expectTypeError([&] { (void)json::required<std::vector<Texts>>(object, "nested"); },
                  "nested[1][1]");
  // An object is not taken as a list of its values, and the path carries no index because no
  // element was reached.
  expectTypeError([&] { (void)json::required<Texts>(object, "notList"); }, "notList");
}

TEST(JsonTypeError, PathsJoinKeysAndIndexes) {
  const JsonTypeError inner("duration", "expected an integer, got a real number");
  // The path is built from the inside out, as an error passes from a nested reader to its callers.
  // "duration" becomes "[0].duration", then "exercises[0].duration", then
  // "[2].exercises[0].duration", and last the full path. Calls in any other order would give a
  // different path.
  const JsonTypeError outer =
      inner.underIndex(0).underKey("exercises").underIndex(2).underKey("workout_blocks");
  EXPECT_EQ(outer.path(), "workout_blocks[2].exercises[0].duration");
  EXPECT_EQ(outer.problem(), inner.problem());
  EXPECT_STREQ(outer.what(),
               "JSON key \"workout_blocks[2].exercises[0].duration\": expected an integer, got a "
               "real number");

  // An empty path means that the value itself is wrong. Adding an index or a key must then leave
  // no stray dot, so the results are "[3]" and "page".
  const JsonTypeError itself("", "expected an object, got an array");
  EXPECT_EQ(itself.underIndex(3).path(), "[3]");
  EXPECT_EQ(itself.underKey("page").path(), "page");
  // The message is unchanged after the two calls above, because they return new errors and leave
  // this one as it was.
  EXPECT_STREQ(itself.what(), "JSON value: expected an object, got an array");
}

}  // namespace
}  // namespace kest::api
