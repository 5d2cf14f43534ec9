// Reading one text style from a host style object.
#include "theme/text_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "theme_printers.h"

namespace kest::theme {
namespace {

using Json = nlohmann::ordered_json;

TEST(GetTextStyle, ReadsFontWeightAndSize) {
  struct Case {
    Json host;
    std::optional<std::string> font;
    int weight;
    std::optional<double> size;
  };
  // A missing key and an explicit null come out alike: no font, weight 400, no size. The size has
  // no range check, so -3 is kept.
  const std::vector<Case> cases = {
      {{{"size", 11}, {"weight", 700}}, std::nullopt, 700, 11.0},
      {{{"size", 11}}, std::nullopt, 400, 11.0},
      {{{"font", "Volte"}, {"weight", 800}}, "Volte", 800, std::nullopt},
      {{{"font", nullptr}, {"weight", nullptr}, {"size", nullptr}},
       std::nullopt,
       400,
       std::nullopt},
      {Json::object(), std::nullopt, 400, std::nullopt},
      {{{"size", -3}}, std::nullopt, 400, -3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host.dump());
    const TextStyle style = getTextStyle(c.host);
    EXPECT_EQ(style.fontFamily(), c.font);
    EXPECT_EQ(style.weight(), c.weight);
    EXPECT_EQ(style.size(), c.size);
  }
}

// Other weights become 400 and are not rounded or clamped: 650 goes to neither 600 nor 700, and
// 1000 does not become 900.
TEST(GetTextStyle, OnlyHundredStepWeightsAreKept) {
  struct Case {
    Json weight;
    int expected;
  };
  // 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit integer; it has to end as
  // 400 like other numbers off the scale.
  const std::vector<Case> cases = {
      {100, 100}, {700, 700}, {800, 800},  {900, 900},  {650, 400},
      {0, 400},   {50, 400},  {1000, 400}, {-100, 400}, {Json(18446744073709551615u), 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight.dump());
    EXPECT_EQ(getTextStyle(Json{{"weight", c.weight}}).weight(), c.expected);
  }
}

// fontFamily() gives the host's name back, while family() puts the package path before it. Without
// a font, the family and the package are absent as well.
TEST(GetTextStyle, FontNamesFamilyAndPackage) {
  const TextStyle bundled = getTextStyle(Json{{"font", "Volte"}});
  EXPECT_EQ(bundled.family(), "packages/kest_components/Volte");
  EXPECT_EQ(bundled.fontFamily(), "Volte");
  EXPECT_EQ(bundled.package(), "kest_components");

  const TextStyle platform = getTextStyle(Json{{"size", 12}});
  EXPECT_FALSE(platform.family().has_value());
  EXPECT_FALSE(platform.fontFamily().has_value());
  EXPECT_FALSE(platform.package().has_value());
}

// A weight off the scale falls back to 400, but a wrong JSON type throws. The check is strict:
// 14.0 is stored as a float and refused although it is whole, and true does not pass as 1. Null is
// fine for a single key but not for the whole host value.
TEST(GetTextStyle, WrongJsonTypesThrow) {
  const std::vector<Json> inputs = {
      {{"size", 14.5}},    {{"size", 14.0}},    {{"size", true}}, {{"size", "14"}},
      {{"weight", "700"}}, {{"weight", 700.0}}, {{"font", 12}},   {{"font", Json::array()}},
      Json::array(),       Json("Volte"),       Json(12),         Json(nullptr),
  };
  for (const Json& host : inputs) {
    SCOPED_TRACE(host.dump());
    EXPECT_THROW(static_cast<void>(getTextStyle(host)), TypeError);
  }
}

// The constructor applies the same weight rule as getTextStyle(), so a style built in code cannot
// hold 650 either.
TEST(TextStyle, ConstructorNormalisesWeight) {
  EXPECT_EQ(TextStyle("Volte", 650, 12.0).weight(), 400);
  EXPECT_EQ(TextStyle("Volte", 300, 12.0).weight(), 300);
  EXPECT_EQ(TextStyle().weight(), 400);
}

TEST(TextStyle, EqualityAndHashCoverEveryField) {
  const std::hash<TextStyle> hash;
  const TextStyle style("Volte", 600, 14.0);
  EXPECT_EQ(style, getTextStyle(Json{{"font", "Volte"}, {"weight", 600}, {"size", 14}}));
  // Hashes are compared for equal styles alone, since unequal ones may share a hash.
  EXPECT_EQ(hash(style), hash(TextStyle("Volte", 600, 14.0)));
  // Each line from here changes one field of `style`, so a field left out of the comparison would
  // fail its own line. An absent font or size differs from a given one.
  EXPECT_NE(style, TextStyle("Other", 600, 14.0));
  EXPECT_NE(style, TextStyle(std::nullopt, 600, 14.0));
  EXPECT_NE(style, TextStyle("Volte", 700, 14.0));
  EXPECT_NE(style, TextStyle("Volte", 600, 15.0));
  EXPECT_NE(style, TextStyle("Volte", 600, std::nullopt));
}

}  // namespace
}  // namespace kest::theme
