// Small text helpers the UI uses for exercise names, instructions and durations.
// Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kest::theme {

// The placeholder hosts put in instructions where the exercised side goes.
inline constexpr std::string_view kSidePlaceholder = "{side}";

// Splits at the first "{side}" only: [before, "{side}", rest], empty parts included;
// [text] when there is none.
[[nodiscard]] std::vector<std::string> controlledSplit(std::string_view text);

// First character upper case, the rest lower case; Unicode-aware ("éCOLE" -> "École").
// Text that is not valid UTF-8 only has its ASCII letters mapped.
[[nodiscard]] std::string toCapitalized(std::string_view text);

// Collapses runs of spaces to one, then capitalises each space-separated word.
// A leading or trailing space stays as a single space.
[[nodiscard]] std::string toTitleCase(std::string_view text);

// "M:SS" with unbounded minutes (3725 -> "62:05"). Negative input counts as 0, since a
// countdown that overshoots should show "0:00" rather than a negative time.
[[nodiscard]] std::string toMinutesFormat(int seconds);

// One line per entry; "None" for an empty list.
[[nodiscard]] std::string addBreakLinesToList(const std::vector<std::string>& list);

}  // namespace kest::theme
