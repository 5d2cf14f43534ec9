// Building the text theme from the host's "text_styles" object.
#include "theme/text_theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "theme_printers.h"

namespace kest::theme {
namespace {

using Json = nlohmann::ordered_json;

// Checks how a host's JSON object of text styles becomes a TextTheme, and which inputs leave a
// role at its default. The table returned by roles() pairs a role with its key and its default
// size and weight, and the tests loop over it so that a change to one role cannot silently disturb
// another. Inputs go through textThemeOf() into buildTextTheme(), and results are compared with
// defaultTextStyle() or with a hand-built TextStyle.
struct RoleCase {
  TextRole role;
  const char* key;
  double size;
  int weight;
};

const std::vector<RoleCase>& roles() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<RoleCase> cases = {
      {TextRole::DisplayLarge, "display_large", 45, 800},
      {TextRole::DisplayMedium, "display_medium", 45, 700},
      {TextRole::DisplaySmall, "display_small", 36, 700},
      {TextRole::HeadlineLarge, "headline_large", 28, 700},
      {TextRole::HeadlineMedium, "headline_medium", 24, 600},
      {TextRole::HeadlineSmall, "headline_small", 22, 600},
      {TextRole::TitleLarge, "title_large", 16, 700},
      {TextRole::TitleMedium, "title_medium", 16, 400},
      {TextRole::TitleSmall, "title_small", 14, 600},
      {TextRole::BodyLarge, "body_large", 14, 500},
      {TextRole::BodyMedium, "body_medium", 12, 500},
      {TextRole::BodySmall, "body_small", 12, 500},
      {TextRole::LabelLarge, "label_large", 15, 600},
      {TextRole::LabelMedium, "label_medium", 12, 600},
      {TextRole::LabelSmall, "label_small", 10, 700},
  };
  return cases;
}

TextTheme textThemeOf(const Json& textStyles) {
  // The pointer is non-null even when the JSON value itself is null, so an absent object has to be
  // tested by calling buildTextTheme(nullptr) directly.
  return buildTextTheme(&textStyles);
}

TEST(TextTheme, DefaultsUseTheBundledFont) {
  const TextTheme theme;
  for (const RoleCase& c : roles()) {
    SCOPED_TRACE(c.key);
    const TextStyle& style = theme.style(c.role);
    EXPECT_EQ(style.family(), "packages/kest_components/Volte");
    EXPECT_EQ(style.fontFamily(), "Volte");
    EXPECT_EQ(style.package(), "kest_components");
    EXPECT_EQ(style.size(), c.size);
    EXPECT_EQ(style.weight(), c.weight);
    EXPECT_EQ(style, defaultTextStyle(c.role));
  }
  // Both roles default to size 12 and weight 500, and equality does not take the role into
  // account.
  EXPECT_EQ(theme.bodyMedium(), theme.bodySmall());
}

TEST(TextTheme, RoleKeysAndLookups) {
  const TextTheme theme = textThemeOf(Json{{"title_small", {{"size", 30}}}});
  for (const RoleCase& c : roles()) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(textRoleKey(c.role), c.key);
    EXPECT_EQ(textRoleFromKey(c.key), c.role);
    // Compares addresses: lookup by key must yield a pointer to the very style that lookup by role
    // refers to, not to an equal copy.
    EXPECT_EQ(theme.style(c.key), &theme.style(c.role));
  }
  EXPECT_EQ(&theme.titleSmall(), &theme.style(TextRole::TitleSmall));
  EXPECT_EQ(theme.titleSmall().size(), 30.0);
  EXPECT_FALSE(textRoleFromKey("body").has_value());
  EXPECT_EQ(theme.style("body"), nullptr);
}

TEST(BuildTextTheme, MissingOrNonObjectStylesGiveTheDefaults) {
  EXPECT_EQ(buildTextTheme(nullptr), TextTheme{});
  const std::vector<Json> inputs = {Json::object(), Json(nullptr), Json::array(), Json("x"),
                                    Json(12)};
  for (const Json& styles : inputs) {
    SCOPED_TRACE(styles.dump());
    EXPECT_EQ(textThemeOf(styles), TextTheme{});
  }
}

TEST(BuildTextTheme, HostStyleReplacesTheRoleDefaultEntirely) {
  // The null entry and the unknown key must both be ignored, leaving body_large at its default of
  // 14/500.
  const TextTheme theme = textThemeOf(Json{{"label_small", {{"size", 11}, {"weight", 700}}},
                                     {"body_large", nullptr},
                                     {"unknown_role", {{"size", 99}}}});
  // No family is expected although the default has one: a host style is not merged with the
  // default, so a field it omits becomes unset.
  EXPECT_EQ(theme.labelSmall(), TextStyle(std::nullopt, 700, 11.0));
  for (const RoleCase& c : roles()) {
    if (c.role == TextRole::LabelSmall) continue;
    SCOPED_TRACE(c.key);
    EXPECT_EQ(theme.style(c.role), defaultTextStyle(c.role));
  }
}

TEST(BuildTextTheme, MalformedEntryFallsBackForThatRoleOnly) {
  // One bad field discards its whole entry: the fractional 14.5 leaves title_large at 16/700, and
  // the string weight also drops the valid font beside it.
  const TextTheme theme = textThemeOf(Json{{"display_large", "big"},
                                     {"title_large", {{"size", 14.5}}},
                                     {"title_medium", {{"font", "Volte"}, {"weight", "bold"}}},
                                     {"body_large", {{"size", 20}}},
                                     {"label_large", Json::array({1, 2})}});
  // The omitted weight becomes 400, not the 500 that body_large has by default.
  EXPECT_EQ(theme.bodyLarge(), TextStyle(std::nullopt, 400, 20.0));
  for (const RoleCase& c : roles()) {
    if (c.role == TextRole::BodyLarge) continue;
    SCOPED_TRACE(c.key);
    EXPECT_EQ(theme.style(c.role), defaultTextStyle(c.role));
  }
}

TEST(BuildTextTheme, EqualConfigurationsGiveEqualThemes) {
  const Json styles = {{"label_small", {{"size", 11}}}, {"body_medium", {{"font", "Inter"}}}};
  // ordered_json keeps insertion order, so these two objects really do present their keys in
  // different sequences.
  const Json reordered = {{"body_medium", {{"font", "Inter"}}}, {"label_small", {{"size", 11}}}};
  const std::hash<TextTheme> hash;
  EXPECT_EQ(textThemeOf(styles), textThemeOf(reordered));
  EXPECT_EQ(hash(textThemeOf(styles)), hash(textThemeOf(reordered)));
  EXPECT_EQ(hash(TextTheme{}), hash(buildTextTheme(nullptr)));

  Json changed = styles;
  changed["label_small"]["size"] = 12;
  EXPECT_NE(textThemeOf(styles), textThemeOf(changed));
}

}  // namespace
}  // namespace kest::theme
