// Text helpers for names, instructions and durations.
#include "theme/text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kest::theme {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

// The result has one part (the whole text, even an empty one) or three: before, the placeholder,
// after. Empty outer parts are kept, so the placeholder sits at index 1 whenever there is one. The
// match is case-sensitive.
TEST(ControlledSplit, SplitsAtTheFirstPlaceholderOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases = {
      {"Stand on your {side} leg", {"Stand on your ", "{side}", " leg"}},
      {"{side}", {"", "{side}", ""}},
      {"{side} knee", {"", "{side}", " knee"}},
      {"a {side} b {side} c", {"a ", "{side}", " b {side} c"}},
      {"Raise your arm", {"Raise your arm"}},
      {"{sid} {SIDE}", {"{sid} {SIDE}"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(controlledSplit(c.text), c.parts);
  }
}

TEST(ToCapitalized, UpperFirstLowerRest) {
  // The octal escape ends after three digits; a hex escape would swallow the following "aBC",
  // which are hex digits too.
  const std::vector<TextCase> cases = {
      {"", ""},
      {"bODY", "Body"},
      {"b", "B"},
      {"warm-UP", "Warm-up"},
      {"1ST", "1st"},
      {"éCOLE", "École"},
      {"üBUNG", "Übung"},
      {"нОГА", "Нога"},
      {"💪ARM", "💪arm"},        // a first character outside the BMP stays whole
      {"\377aBC", "\377abc"},  // broken UTF-8 is kept byte for byte
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(toCapitalized(c.input), c.expected);
  }
}

// Each run of spaces shrinks to one, at the ends as well, where nothing is trimmed. A hyphen does
// not start a new word, hence "Warm-up".
TEST(ToTitleCase, CollapsesSpacesAndCapitalisesWords) {
  const std::vector<TextCase> cases = {
      {"", ""},
      {"upper  BODY warm-up", "Upper Body Warm-up"},
      {"squat", "Squat"},
      {"  leading", " Leading"},
      {"trailing   ", "Trailing "},
      {"   ", " "},
      {"éLAN  vital", "Élan Vital"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(toTitleCase(c.input), c.expected);
  }
}

// Minutes are not carried into hours or padded: 3725 is 62 * 60 + 5, so "62:05".
TEST(ToMinutesFormat, FormatsMinutesAndTwoDigitSeconds) {
  struct Case {
    int seconds;
    std::string text;
  };
  const std::vector<Case> cases = {
      {6, "0:06"},   {75, "1:15"}, {3725, "62:05"}, {0, "0:00"},
      {59, "0:59"},  {60, "1:00"}, {600, "10:00"},  {-1, "0:00"},  // negative counts as zero
      {-75, "0:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(toMinutesFormat(c.seconds), c.text);
  }
}

// An empty list reads "None", but a list of empty texts does not: newlines go between items, so
// two empty texts give a single newline.
TEST(AddBreakLinesToList, JoinsWithNewlines) {
  struct Case {
    std::vector<std::string> list;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, "None"},
      {{"Knee pain"}, "Knee pain"},
      {{"Knee pain", "Back pain", "Dizziness"}, "Knee pain\nBack pain\nDizziness"},
      {{"", ""}, "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(addBreakLinesToList(c.list), c.text);
  }
}

}  // namespace
}  // namespace kest::theme
