// Equality and hashing of theme colours.
#include "theme/theme_color.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "theme/material_color.h"
#include "theme_printers.h"

namespace kest::theme {
namespace {

// Pins down the identity of a ThemeColor: its kind, its ARGB value and its shades all count, and
// equal colours hash alike so they can serve as keys in unordered containers. Also checks that
// withAlpha() overwrites the top byte.
TEST(ThemeColor, EqualValuesOfTheSameKindAreEqualAndHashAlike) {
  const std::hash<ThemeColor> hash;
  EXPECT_EQ(ThemeColor::plain(0xFF3E66B9), ThemeColor::plain(0xFF3E66B9));
  EXPECT_EQ(hash(ThemeColor::plain(0xFF3E66B9)), hash(ThemeColor::plain(0xFF3E66B9)));
  EXPECT_EQ(toMaterialColor(0xFF3E66B9), toMaterialColor(0xFF3E66B9));
  EXPECT_EQ(hash(toMaterialColor(0xFF3E66B9)), hash(toMaterialColor(0xFF3E66B9)));
}

TEST(ThemeColor, KindValueAndShadesAllMatter) {
  const ThemeColor swatch = toMaterialColor(0xFF3E66B9);
  ThemeColor otherShades = swatch;
  // Changes one shade in the copy and leaves its main ARGB value alone, so only the shades can
  // tell the two apart.
  otherShades.shades->argb[3] = 0xFF000000;

  EXPECT_NE(swatch, ThemeColor::plain(0xFF3E66B9));
  EXPECT_NE(ThemeColor::plain(0xFF3E66B9), ThemeColor::plain(0xFF3E66BA));
  EXPECT_NE(swatch, toMaterialColor(0x803E66B9));
  EXPECT_NE(swatch, otherShades);

  // The repeated swatch collapses, while the plain colour with the same ARGB stays separate,
  // giving 2.
  const std::unordered_set<ThemeColor> set = {swatch, ThemeColor::plain(0xFF3E66B9), swatch};
  EXPECT_EQ(set.size(), 2u);
}

TEST(WithAlpha, ReplacesTheAlpha) {
  EXPECT_EQ(withAlpha(0xFF3E66B9, 26), 0x1A3E66B9u);
  // 26 is 0x1A and replaces the existing 0x80; scaling by it would give about 0x0D.
  EXPECT_EQ(withAlpha(0x803E66B9, 26), 0x1A3E66B9u);
  EXPECT_EQ(withAlpha(0x00000000, 0xFF), 0xFF000000u);
}

}  // namespace
}  // namespace kest::theme
