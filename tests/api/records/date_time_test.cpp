// ISO-8601 date-times: what is read, what is refused, and what is written back.
#include "api/records/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "record_test_support.h"

namespace kest::api {
namespace {

using namespace std::chrono;
using testing::expectTypeError;

// Compares DateTime with times built from calendar parts by this helper, which adds the time of
// day to midnight of the date and keeps microseconds. A DateTime is a time plus a flag that is
// true for a UTC instant and false for a reading without a zone. Texts go through parse, which
// gives nullopt on bad input, and toIso8601 writes them back; the JSON form adds a type error
// where parse gives nothing.
sys_time<microseconds> at(year_month_day date, hours h, minutes m, seconds s,
                          microseconds us = microseconds{0}) {
  return sys_days{date} + h + m + s + us;
}

TEST(DateTime, ParsesInstantsAndWallClockReadings) {
  struct Case {
    std::string text;
    DateTime expected;
  };
  const auto march5 = 2024y / March / 5;
  // An offset is subtracted from the reading: 03:39:10-0430 is 03:39:10 plus 4:30, so 08:09:10
  // UTC. The date can move as well: 01:00 on 1 March at +02:00 is 23:00 on 29 February, as 2024 is
  // a leap year.
  const std::vector<Case> cases = {
      {"2024-03-05T08:09:10.250Z", {at(march5, 8h, 9min, 10s, 250ms), true}},
      {"2024-03-05T08:09:10Z", {at(march5, 8h, 9min, 10s), true}},
      {"2024-03-05t08:09:10z", {at(march5, 8h, 9min, 10s), true}},
      {"2024-03-05T08:09:10,5Z", {at(march5, 8h, 9min, 10s, 500ms), true}},
      // Digits past microseconds are dropped, not rounded.
      {"2024-03-05T08:09:10.123456789Z", {at(march5, 8h, 9min, 10s, 123456us), true}},
      // Offsets are folded into UTC, in every accepted spelling.
      {"2024-03-05T10:09:10+02:00", {at(march5, 8h, 9min, 10s), true}},
      {"2024-03-05T03:39:10-0430", {at(march5, 8h, 9min, 10s), true}},
      {"2024-03-05T08:09:10+00", {at(march5, 8h, 9min, 10s), true}},
      {"2024-03-01T01:00:00+02:00", {at(2024y / February / 29, 23h, 0min, 0s), true}},
      // Without a zone the reading is kept as it is, not converted.
      {"2024-03-05T08:09:10.250", {at(march5, 8h, 9min, 10s, 250ms), false}},
      {"2024-03-05 08:09", {at(march5, 8h, 9min, 0s), false}},
      {"2024-03-05", {at(march5, 0h, 0min, 0s), false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTime::parse(c.text), c.expected);
  }
}

TEST(DateTime, RefusesMalformedAndImpossibleTexts) {
  // Besides bad shapes, the list holds well-formed texts with impossible values: 29 February in
  // 2023, hour 24, second 60 and an offset of 24 hours. Text after the zone is refused, even a
  // single space. Year 32768 is one more than std::chrono::year can hold.
  const std::vector<std::string> texts = {
      "",
      "not a date",
      "2024-3-5",
      "24-03-05",
      "2024-02-30T00:00:00Z",
      "2023-02-29",
      "2024-13-01",
      "2024-03-05T",
      "2024-03-05T8:09:10Z",
      "2024-03-05T24:00:00Z",
      "2024-03-05T08:60:00Z",
      "2024-03-05T08:09:60Z",
      "2024-03-05T08:09:10.Z",
      "2024-03-05T08:09:10+2",
      "2024-03-05T08:09:10+02:3",
      "2024-03-05T08:09:10+24:00",
      "2024-03-05T08:09:10Z ",
      "2024-03-05T08:09:10 UTC",
      "+32768-01-01",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DateTime::parse(text), std::nullopt);
  }
}

TEST(DateTime, WritesMillisecondsOrMicrosecondsAndZoneOnlyForUtc) {
  struct Case {
    DateTime value;
    std::string text;
  };
  // Three digits are written when the time falls on a whole millisecond, even .000, and six
  // otherwise. Years below 0 or above 9999 get a sign and six digits. The 1969 case lies one
  // millisecond before the epoch, where rounding towards zero instead of down would give the wrong
  // day.
  const std::vector<Case> cases = {
      {{at(2024y / March / 5, 8h, 9min, 10s, 250ms), true}, "2024-03-05T08:09:10.250Z"},
      {{at(2024y / March / 5, 8h, 9min, 10s), true}, "2024-03-05T08:09:10.000Z"},
      {{at(2024y / March / 5, 8h, 9min, 10s, 123456us), true}, "2024-03-05T08:09:10.123456Z"},
      {{at(2024y / March / 5, 8h, 9min, 10s, 250ms), false}, "2024-03-05T08:09:10.250"},
      {{at(1969y / December / 31, 23h, 59min, 59s, 999ms), true}, "1969-12-31T23:59:59.999Z"},
      {{at(year{-1} / December / 31, 23h, 0min, 0s), true}, "-000001-12-31T23:00:00.000Z"},
      {{at(year{12345} / January / 2, 0h, 0min, 0s), false}, "+012345-01-02T00:00:00.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.toIso8601(), c.text);
    EXPECT_EQ(DateTime::parse(c.text), c.value);
  }
}

TEST(DateTime, WhatIsReadIsWrittenSoThatItReadsTheSame) {
  // The original offset is not kept, only the instant. In the year 0 case, 00:30 at +01:00 falls
  // back to 23:30 of the day before, so the text written has a negative year and must still be
  // readable.
  for (const std::string text : {"2024-03-05T10:09:10.5+02:00", "2024-03-05",
                                 "0000-01-01T00:30:00+01:00", "2024-03-05T08:09:10.000001Z"}) {
    SCOPED_TRACE(text);
    const auto first = DateTime::parse(text);
    // Without this check two failed parses would compare equal.
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(DateTime::parse(first->toIso8601()), first);
  }
}

TEST(DateTime, JsonFormIsTextAndAnythingElseIsATypeError) {
  const DateTime value = DateTime::fromJson("2024-03-05T08:09:10.250Z");
  EXPECT_EQ(value.toJson(), Json("2024-03-05T08:09:10.250Z"));
  // A number is refused even if it could be a Unix time, and a string that does not parse is a
  // type error too, not an empty result. The path is empty because the value stands alone.
  for (const Json& bad : {Json(1709626150), Json(nullptr), Json("yesterday"), Json::object()}) {
    SCOPED_TRACE(bad.dump());
    expectTypeError([&] { (void)DateTime::fromJson(bad); }, "");
  }
}

}  // namespace
}  // namespace kest::api
