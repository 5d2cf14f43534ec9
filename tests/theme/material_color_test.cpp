// Swatch shades derived from one colour.
#include "theme/material_color.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "theme_printers.h"

namespace kest::theme {
namespace {

TEST(ToMaterialColor, ProducesKnownShades) {
  struct Case {
    std::uint32_t input;
    int key;
    std::uint32_t shade;
  };
  // Shade 500 is the input's RGB. Darker shades lose about a tenth of each channel per step: red
  // 0x3E is 62, then 56, 50, 43 and 37. Lighter ones move towards white, by 45% at 50 down to 10%
  // at 400: 62 + 0.45 * 193 is about 149, or 0x95. White therefore has no lighter shades and black
  // no darker ones.
  const std::vector<Case> cases = {
      {0xFF3E66B9, 50, 0xFF95ABD9},
      {0xFF3E66B9, 100, 0xFF8BA3D5},
      {0xFF3E66B9, 200, 0xFF7894CE},
      {0xFF3E66B9, 300, 0xFF6585C7},
      {0xFF3E66B9, 400, 0xFF5175C0},
      {0xFF3E66B9, 500, 0xFF3E66B9},
      {0xFF3E66B9, 600, 0xFF385CA6},
      {0xFF3E66B9, 700, 0xFF325294},
      {0xFF3E66B9, 800, 0xFF2B4781},
      {0xFF3E66B9, 900, 0xFF253D6F},
      {0xFFFFFFFF, 50, 0xFFFFFFFF},
      {0xFFFFFFFF, 100, 0xFFFFFFFF},
      {0xFFFFFFFF, 200, 0xFFFFFFFF},
      {0xFFFFFFFF, 300, 0xFFFFFFFF},
      {0xFFFFFFFF, 400, 0xFFFFFFFF},
      {0xFFFFFFFF, 500, 0xFFFFFFFF},
      {0xFFFFFFFF, 600, 0xFFE5E5E5},
      {0xFFFFFFFF, 900, 0xFF999999},
      {0xFF000000, 50, 0xFF737373},
      {0xFF000000, 500, 0xFF000000},
      {0xFF000000, 600, 0xFF000000},
      {0xFF000000, 700, 0xFF000000},
      {0xFF000000, 800, 0xFF000000},
      {0xFF000000, 900, 0xFF000000},
      // Alpha of the input does not reach the shades.
      {0x003E66B9, 50, 0xFF95ABD9},
      {0x803E66B9, 900, 0xFF253D6F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.input << " shade " << std::dec << c.key);
    const ThemeColor swatch = toMaterialColor(c.input);
    // Has to stop the test on failure, since the next line dereferences `shades`.
    ASSERT_TRUE(swatch.isSwatch());
    EXPECT_EQ(swatch.shades->at(c.key), c.shade);
  }
}

// The colour's own value keeps its alpha, while the shades are opaque.
TEST(ToMaterialColor, KeepsTheInputAsItsOwnValue) {
  for (const std::uint32_t argb : {0xFF3E66B9u, 0x803E66B9u, 0x00000FFFu}) {
    EXPECT_EQ(toMaterialColor(argb).argb, argb);
  }
}

TEST(ToMaterialColor, HasExactlyTheTenShadeKeys) {
  // A copy, since the temporary colour is gone after this statement.
  const Shades shades = *toMaterialColor(0xFF3E66B9).shades;
  for (const int key : {50, 100, 200, 300, 400, 500, 600, 700, 800, 900}) {
    EXPECT_TRUE(shades.at(key).has_value()) << key;
  }
  // Keys between two shades, such as 150, are not rounded to a neighbour; they give an empty
  // result without throwing.
  for (const int key : {0, 25, 150, 450, 950, 1000}) {
    EXPECT_FALSE(shades.at(key).has_value()) << key;
  }
}

}  // namespace
}  // namespace kest::theme
