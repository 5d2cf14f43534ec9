/*
 * Parses ISO-8601 text into a microsecond time point and writes it back. A cursor walks the text
 * once, from date to clock to zone, and each reader gives nothing at its first mismatch, which
 * ends the whole parse. Text with a zone is shifted to UTC, while text without one keeps its
 * reading and clears isUtc, which later decides whether a Z is written.
 */
#include "api/records/date_time.h"

#include <cstdio>
#include <cstdlib>

#include "api/records/json_reader.h"
#include "util/hash.h"

namespace kest::api {
namespace {

using namespace std::chrono;

// Views the text without owning it, so the text must outlive the cursor. A failed digits() does
// not rewind past the digits already taken, so callers stop on failure.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  [[nodiscard]] bool atEnd() const { return pos_ == text_.size(); }
  [[nodiscard]] bool nextIsDigit() const {
    return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9';
  }
  bool take(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Exactly `count` decimal digits.
  std::optional<int> digits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (!nextIsDigit()) return std::nullopt;
      value = value * 10 + (text_[pos_++] - '0');
    }
    return value;
  }
  // One or more fraction digits as microseconds; digits past the sixth are dropped.
  std::optional<microseconds> fraction() {
    if (!nextIsDigit()) return std::nullopt;
    int value = 0;
    // The first digit counts 100000 microseconds, so "25" gives 200000 + 50000 = 250000. After six
    // digits the scale is 0, and further digits are consumed without adding anything.
    int scale = 100000;
    while (nextIsDigit()) {
      value += (text_[pos_++] - '0') * scale;
      scale /= 10;
    }
    return microseconds{value};
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<year_month_day> readDate(Cursor& in) {
  // Four-digit years, or the expanded form: a sign and six digits.
  int sign = 1;
  int yearDigits = 4;
  if (in.take('+')) {
    yearDigits = 6;
  } else if (in.take('-')) {
    sign = -1;
    yearDigits = 6;
  }
  const auto y = in.digits(yearDigits);
  // 32767 is the largest year std::chrono::year can hold, so the limit is checked before the value
  // is built.
  if (!y || *y > 32767 || !in.take('-')) return std::nullopt;
  const auto m = in.digits(2);
  if (!m || !in.take('-')) return std::nullopt;
  const auto d = in.digits(2);
  if (!d) return std::nullopt;
  const year_month_day date{year{sign * *y}, month{static_cast<unsigned>(*m)},
                            day{static_cast<unsigned>(*d)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::optional<microseconds> readClock(Cursor& in) {
  const auto h = in.digits(2);
  if (!h || !in.take(':')) return std::nullopt;
  const auto m = in.digits(2);
  if (!m) return std::nullopt;
  int s = 0;
  microseconds fraction{0};
  if (in.take(':')) {
    const auto seconds = in.digits(2);
    if (!seconds) return std::nullopt;
    s = *seconds;
    if (in.take('.') || in.take(',')) {
      const auto f = in.fraction();
      if (!f) return std::nullopt;
      fraction = *f;
    }
  }
  // digits() accepts any two digits, so the ranges are checked here: 24:00 and a leap second of 60
  // are refused.
  if (*h > 23 || *m > 59 || s > 59) return std::nullopt;
  return hours{*h} + minutes{*m} + seconds{s} + fraction;
}

// The offset east of UTC; "Z" is zero.
std::optional<minutes> readZone(Cursor& in) {
  if (in.take('Z') || in.take('z')) return minutes{0};
  int sign = 1;
  if (in.take('-')) {
    sign = -1;
  } else if (!in.take('+')) {
    return std::nullopt;
  }
  const auto h = in.digits(2);
  if (!h) return std::nullopt;
  int m = 0;
  // The minutes may follow with or without a colon, or be absent: "+05:30" and "+0530" both give
  // 330, "+05" gives 300.
  if (in.take(':') || in.nextIsDigit()) {
    const auto mm = in.digits(2);
    if (!mm) return std::nullopt;
    m = *mm;
  }
  if (*h > 23 || m > 59) return std::nullopt;
  // The sign covers hours and minutes together: "-03:30" is -(180 + 30) = -210.
  return minutes{sign * (*h * 60 + m)};
}

}  // namespace

std::optional<DateTime> DateTime::parse(std::string_view text) {
  Cursor in(text);
  const auto date = readDate(in);
  if (!date) return std::nullopt;
  microseconds clock{0};
  std::optional<minutes> offset;
  if (!in.atEnd()) {
    // Anything after the date must begin with a separator and a clock, so a date followed directly
    // by Z is refused.
    if (!in.take('T') && !in.take('t') && !in.take(' ')) return std::nullopt;
    const auto c = readClock(in);
    if (!c) return std::nullopt;
    clock = *c;
    if (!in.atEnd()) {
      offset = readZone(in);
      if (!offset) return std::nullopt;
    }
  }
  if (!in.atEnd()) return std::nullopt;

  // Local time minus its offset gives UTC: 10:00+02:00 becomes 08:00.
  const DateTime result{sys_days{*date} + clock - offset.value_or(minutes{0}), offset.has_value()};
  // An offset can carry the instant past the years the calendar types hold.
  const auto resultDay = floor<days>(result.time);
  if (resultDay < sys_days{year{-32767} / January / 1} ||
      resultDay > sys_days{year{32767} / December / 31})
    return std::nullopt;
  return result;
}

std::string DateTime::toIso8601() const {
  // floor rounds towards the past, so the time of day is never negative, even before 1970: one
  // microsecond before the epoch is 23:59:59.999999 on 1969-12-31.
  const auto dayStart = floor<days>(time);
  const year_month_day date{dayStart};
  const hh_mm_ss<microseconds> clock{time - dayStart};
  const int y = static_cast<int>(date.year());
  const auto micros = static_cast<int>(clock.subseconds().count());

  char buffer[64];
  int length = 0;
  // Years outside 0 to 9999 take a sign and six digits, the expanded form readDate accepts: year
  // 12024 becomes "+012024".
  if (y >= 0 && y <= 9999) {
    length = std::snprintf(buffer, sizeof buffer, "%04d", y);
  } else {
    length = std::snprintf(buffer, sizeof buffer, "%c%06d", y < 0 ? '-' : '+', std::abs(y));
  }
  length += std::snprintf(buffer + length, sizeof buffer - length, "-%02u-%02uT%02d:%02d:%02d",
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                          static_cast<int>(clock.hours().count()),
                          static_cast<int>(clock.minutes().count()),
                          static_cast<int>(clock.seconds().count()));
  // 250000 gives ".250" and 250001 gives ".250001".
  if (micros % 1000 == 0) {
    length += std::snprintf(buffer + length, sizeof buffer - length, ".%03d", micros / 1000);
  } else {
    length += std::snprintf(buffer + length, sizeof buffer - length, ".%06d", micros);
  }
  std::string text(buffer, static_cast<std::size_t>(length));
  if (isUtc) text += 'Z';
  return text;
}

DateTime DateTime::fromJson(const Json& value) {
  if (!value.is_string()) json::wrongType(value, "ISO-8601 date-time text");
  const auto& text = value.get_ref<const std::string&>();
  const auto parsed = parse(text);
  if (!parsed) throw JsonTypeError("", "expected ISO-8601 date-time text, got \"" + text + "\"");
  return *parsed;
}

}  // namespace kest::api

std::size_t std::hash<kest::api::DateTime>::operator()(
    const kest::api::DateTime& value) const noexcept {
  // isUtc takes part because an instant and a wall-clock reading with the same count are unequal.
  return kest::util::hashAll(value.time.time_since_epoch().count(), value.isUtc);
}
