// Reading host colour texts.
#include "theme/hex_color.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kest::theme {
namespace {

// The six- and seven-character texts here gain alpha FF, with a hash counted in the length; the
// other lengths are read as they stand, so "#FFF" ends up with alpha 0.
TEST(FromHex, ReadsValidTexts) {
  struct Case {
    std::string text;
    std::uint32_t argb;
  };
  // "123456789" is 0x123456789; dropping what lies above 32 bits leaves 0x23456789.
  const std::vector<Case> cases = {
      {"#3E66B9", 0xFF3E66B9},
      {"3E66B9", 0xFF3E66B9},
      {"#3e66b9", 0xFF3E66B9},
      {"#803E66B9", 0x803E66B9},
      {"803E66B9", 0x803E66B9},
      {"#FFF", 0x00000FFF},  // no short-form expansion
      {"#AABBCCDD", 0xAABBCCDD},
      {"AB#CDEF", 0xFFABCDEF},  // seven characters: alpha first, then "#" removed
      {"ABCDEF#", 0xFFABCDEF},
      {"123456789", 0x23456789},           // only the low 32 bits count
      {"FFFFFFFFFFFFFFFF", 0xFFFFFFFF},    // largest 64-bit value
      {"000000000000000000000042", 0x42},  // leading zeros do not overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fromHex(c.text), c.argb);
  }
}

TEST(FromHex, RejectsTextsThatAreNotHexIntegers) {
  struct Case {
    std::string text;
    const char* why;
  };
  // "##FFFFFF" still holds a hash once the first is removed, and that is no hex digit.
  // "10000000000000000" is 2^64, one more than the largest value accepted above.
  const std::vector<Case> cases = {
      {"", "empty"},
      {"#", "nothing after the hash"},
      {"##FFFFFF", "only the first hash is removed"},
      {"GG0000", "not hex"},
      {"+FFFFFF", "sign"},
      {"-FFFFFF", "sign"},
      {" FFFFFF", "space"},
      {"#FF FF", "space"},
      {"0x12345678", "prefix"},
      {"10000000000000000", "beyond 64 bits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " (" + c.why + ")");
    EXPECT_THROW(static_cast<void>(fromHex(c.text)), FormatError);
  }
}

// Where fromHex() throws, primaryColorFrom() gives the default instead, for the empty text too.
// Two different readable colours are tried, so a constant result could not pass.
TEST(PrimaryColor, AnUnreadableTextFallsBackToTheDefault) {
  EXPECT_EQ(primaryColorFrom("#3E66B9"), 0xFF3E66B9u);
  EXPECT_EQ(primaryColorFrom("#112233"), 0xFF112233u);
  EXPECT_EQ(primaryColorFrom("blue"), kDefaultPrimaryColor);
  EXPECT_EQ(primaryColorFrom(""), kDefaultPrimaryColor);
}

}  // namespace
}  // namespace kest::theme
