// A date-time carried as ISO-8601 text. Text with a zone designator is an instant and is kept in
// UTC; text without one is a wall-clock reading, kept as read and written back without a zone.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

struct DateTime {
  // For a UTC value the instant; otherwise the wall-clock reading counted as if it were UTC.
  std::chrono::sys_time<std::chrono::microseconds> time{};
  bool isUtc = true;

  // Accepts "YYYY-MM-DD", optionally followed by "T" (or a space) and "hh:mm", ":ss" and a
  // fraction, and by "Z" or an offset "+hh:mm" / "+hhmm" / "+hh". Digits past microseconds are
  // dropped. Gives nothing for anything else, including impossible dates such as February 30.
  [[nodiscard]] static std::optional<DateTime> parse(std::string_view text);

  // "2024-03-05T08:09:10.250Z": milliseconds, or microseconds when they are not whole
  // milliseconds; "Z" only for UTC values. parse() reads every text this writes.
  [[nodiscard]] std::string toIso8601() const;

  // A JSON string holding text that parse() accepts, else a JsonTypeError.
  [[nodiscard]] static DateTime fromJson(const Json& value);
  [[nodiscard]] Json toJson() const { return toIso8601(); }

  bool operator==(const DateTime&) const = default;
};

}  // namespace kest::api

template <>
struct std::hash<kest::api::DateTime> {
  std::size_t operator()(const kest::api::DateTime& value) const noexcept;
};
