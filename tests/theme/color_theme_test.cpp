// Building the colour theme from the host's "colors" object.
#include "theme/color_theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "theme/material_color.h"
#include "theme_printers.h"

namespace kest::theme {
namespace {

using Json = nlohmann::ordered_json;
using ColorGetter = const ThemeColor& (ColorTheme::*)() const;
using SwatchGetter = const std::optional<ThemeColor>& (ColorTheme::*)() const;

// Ties a host key to the getter it feeds and to the plain colour expected when the host gives
// nothing usable. Alpha is the top byte: 0x1A38BFA7 is the RGB of 0xFF38BFA7 at alpha 0x1A (26 of
// 255, about 10%).
struct ColorField {
  const char* key;
  ColorGetter get;
  std::uint32_t defaultArgb;
};

// Both the default checks and the per-key host checks walk this table, so a new colour field is
// covered by them once it has a row here.
const std::vector<ColorField>& colorFields() {
  static const std::vector<ColorField> fields = {
      {"kest_beige", &ColorTheme::kestBeige, 0xFFF9F7F4},
      {"kest_navy", &ColorTheme::kestNavy, 0xFF172957},
      {"kest_black", &ColorTheme::kestBlack, 0xFF4F4F4F},
      {"prescriptions", &ColorTheme::prescriptions, 0xFF38BFA7},
      {"prescriptions_light", &ColorTheme::prescriptionsLight, 0x1A38BFA7},
      {"assessments", &ColorTheme::assessments, 0xFF3E66B9},
      {"assessments_light", &ColorTheme::assessmentsLight, 0x1A3E66B9},
      {"session_builder", &ColorTheme::session, 0xFFF58E65},
      {"session_builder_light", &ColorTheme::sessionLight, 0x1AF58E65},
      {"icons_color", &ColorTheme::iconsColor, 0xFF172957},
  };
  return fields;
}

// These fields have no default colour: their optional stays empty unless the host gives a usable
// value. They are therefore kept out of colorFields(), and expectDefaultsExcept() does not look at
// them.
const std::vector<std::pair<const char*, SwatchGetter>>& swatchFields() {
  static const std::vector<std::pair<const char*, SwatchGetter>> fields = {
      {"button_background_color", &ColorTheme::buttonBackgroundColor},
      {"slider_input_color", &ColorTheme::sliderInputColor},
      {"slider_input_background_color", &ColorTheme::sliderInputBackgroundColor},
      {"slider_input_icon_color", &ColorTheme::sliderInputIconColor},
  };
  return fields;
}

ColorTheme colorThemeOf(const Json& colors) {
  return buildColorTheme(&colors);
}

// Every colour field other than those in `except` holds its plain default.
void expectDefaultsExcept(const ColorTheme& theme, const std::vector<std::string>& except) {
  for (const ColorField& field : colorFields()) {
    // The elements of `except` are std::string, so the keys are compared by text and not by
    // pointer. A misspelt name excuses nothing, and its field is then checked like the others.
    if (std::find(except.begin(), except.end(), field.key) != except.end()) continue;
    SCOPED_TRACE(field.key);
    EXPECT_EQ((theme.*field.get)(), ThemeColor::plain(field.defaultArgb));
  }
}

TEST(ColorTheme, DefaultsArePlainColours) {
  const ColorTheme theme;
  expectDefaultsExcept(theme, {});
  EXPECT_EQ(theme.assessmentsLight().argb, 0x1A3E66B9u);
  EXPECT_FALSE(theme.hideDropShadow());
  EXPECT_FALSE(theme.showAssessmentPreviewCloseIcon());
  for (const auto& [key, get] : swatchFields()) {
    EXPECT_FALSE((theme.*get)().has_value()) << key;
  }
}

TEST(BuildColorTheme, MissingOrNonObjectColorsGiveTheDefaults) {
  EXPECT_EQ(buildColorTheme(nullptr), ColorTheme{});
  // Valid JSON that is not an object counts as no colours at all, even a bare "#000000" that would
  // be a good value for a single key.
  const std::vector<Json> inputs = {Json::object(),  Json(nullptr), Json::array({"#000000"}),
                                    Json("#000000"), Json(42),      Json(true)};
  for (const Json& colors : inputs) {
    SCOPED_TRACE(colors.dump());
    EXPECT_EQ(colorThemeOf(colors), ColorTheme{});
  }
}

TEST(BuildColorTheme, HostColoursBecomeSwatches) {
  for (const ColorField& field : colorFields()) {
    SCOPED_TRACE(field.key);
    // Eight digits carry their own alpha, so 0x80 has to reach the result. For the light keys this
    // also shows that a host value takes the place of the derived one and becomes a swatch.
    const ColorTheme theme = colorThemeOf(Json{{field.key, "#803E66B9"}});
    EXPECT_EQ((theme.*field.get)(), toMaterialColor(0x803E66B9));
  }
  for (const auto& [key, get] : swatchFields()) {
    SCOPED_TRACE(key);
    // Six digits without a hash are read as opaque, so "3E66B9" becomes 0xFF3E66B9.
    EXPECT_EQ((colorThemeOf(Json{{key, "3E66B9"}}).*get)(), toMaterialColor(0xFF3E66B9));
    // An explicit null counts as a missing key.
    EXPECT_FALSE((colorThemeOf(Json{{key, nullptr}}).*get)().has_value());
  }
}

// A light colour the host leaves out is derived once its base is settled: the base's RGB at alpha
// 0x1A, as a plain colour and not a swatch. Setting a base thus moves two fields, and both have to
// be excused from the default check.
TEST(BuildColorTheme, LightDefaultFollowsTheFinalBase) {
  const ColorTheme black = colorThemeOf(Json{{"session_builder", "#000000"}});
  EXPECT_EQ(black.session(), toMaterialColor(0xFF000000));
  EXPECT_EQ(black.sessionLight(), ThemeColor::plain(0x1A000000));
  expectDefaultsExcept(black, {"session_builder", "session_builder_light"});

  // The base's own alpha is replaced, not multiplied.
  const ColorTheme translucent = colorThemeOf(Json{{"prescriptions", "#80112233"}});
  // 0x80112233 keeps 112233 and swaps 0x80 for 0x1A; multiplying the two alphas would give about
  // 0x0D.
  EXPECT_EQ(translucent.prescriptionsLight(), ThemeColor::plain(0x1A112233));
  expectDefaultsExcept(translucent, {"prescriptions", "prescriptions_light"});
}

// Derivation runs from base to light, not back. The host's light colour is also taken as given:
// "#FFFFFF" stays opaque and is not dimmed to alpha 0x1A.
TEST(BuildColorTheme, HostLightColourDoesNotTouchItsBase) {
  const ColorTheme theme = colorThemeOf(Json{{"session_builder_light", "#FFFFFF"}});
  EXPECT_EQ(theme.sessionLight(), toMaterialColor(0xFFFFFFFF));
  expectDefaultsExcept(theme, {"session_builder_light"});
}

TEST(BuildColorTheme, ReadsFlags) {
  struct Case {
    Json value;
    bool expected;
  };
  const std::vector<Case> cases = {{true, true}, {false, false}, {nullptr, false}};
  for (const char* key : {"hide_drop_shadow", "show_assessment_preview_close_icon"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(key) + " = " + c.value.dump());
      const ColorTheme theme = colorThemeOf(Json{{key, c.value}});
      // The flags have no getter table, so the key picks the getter here. Another key added to the
      // loop needs its own branch, or it would read the close icon flag.
      const bool actual = std::string(key) == "hide_drop_shadow"
                              ? theme.hideDropShadow()
                              : theme.showAssessmentPreviewCloseIcon();
      EXPECT_EQ(actual, c.expected);
    }
  }
}

TEST(BuildColorTheme, MalformedValueFallsBackForThatKeyOnly) {
  // Each bad value sits next to valid keys that must still apply.
  const std::vector<Json> badValues = {Json(42),       Json("not a colour"), Json(true),
                                       Json::object(), Json::array(),        Json("#FF FF")};
  for (const Json& bad : badValues) {
    SCOPED_TRACE(bad.dump());
    const ColorTheme theme = colorThemeOf(Json{{"kest_beige", bad},
                                        {"kest_navy", "#000000"},
                                        {"assessments", bad},
                                        {"hide_drop_shadow", true},
                                        {"button_background_color", bad},
                                        {"slider_input_color", "#FF0000"}});
    EXPECT_EQ(theme.kestNavy(), toMaterialColor(0xFF000000));
    // Just kest_navy is excused, so assessments_light is checked too: with a malformed base it is
    // derived from the default 0xFF3E66B9 and stays 0x1A3E66B9.
    expectDefaultsExcept(theme, {"kest_navy"});
    EXPECT_TRUE(theme.hideDropShadow());
    // A swatch field has no default colour to fall back to, so a malformed value leaves it empty.
    EXPECT_FALSE(theme.buttonBackgroundColor().has_value());
    EXPECT_EQ(theme.sliderInputColor(), toMaterialColor(0xFFFF0000));
  }
}

// A malformed light value is treated like a missing one: it comes from the host's black base as
// 0x1A000000, not from the default 0x1A3E66B9.
TEST(BuildColorTheme, MalformedLightFallsBackToTheFinalBase) {
  const ColorTheme theme = colorThemeOf(Json{{"assessments", "#000000"}, {"assessments_light", 42}});
  EXPECT_EQ(theme.assessments(), toMaterialColor(0xFF000000));
  EXPECT_EQ(theme.assessmentsLight(), ThemeColor::plain(0x1A000000));
}

TEST(BuildColorTheme, NonBooleanFlagIsFalse) {
  // The text "true" and the number 1 are not converted to a flag. The other flag is valid in the
  // same object, to show that the bad one spoils nothing beside it.
  for (const Json& bad : {Json("true"), Json(1), Json::object()}) {
    SCOPED_TRACE(bad.dump());
    const ColorTheme theme =
        colorThemeOf(Json{{"hide_drop_shadow", bad}, {"show_assessment_preview_close_icon", true}});
    EXPECT_FALSE(theme.hideDropShadow());
    EXPECT_TRUE(theme.showAssessmentPreviewCloseIcon());
  }
}

TEST(BuildColorTheme, EqualConfigurationsGiveEqualThemes) {
  // ordered_json keeps insertion order, so the two objects really present their keys in different
  // orders; plain nlohmann::json would sort them and leave nothing to test.
  const Json colors = {{"assessments", "#112233"},
                       {"hide_drop_shadow", true},
                       {"slider_input_icon_color", "#445566"}};
  // Key order carries no meaning.
  const Json reordered = {{"slider_input_icon_color", "#445566"},
                          {"hide_drop_shadow", true},
                          {"assessments", "#112233"}};
  const std::hash<ColorTheme> hash;
  EXPECT_EQ(colorThemeOf(colors), colorThemeOf(reordered));
  // Equal themes must hash alike for use in unordered containers. The unequal ones below are
  // compared by value alone, since different themes may share a hash.
  EXPECT_EQ(hash(colorThemeOf(colors)), hash(colorThemeOf(reordered)));
  EXPECT_EQ(hash(ColorTheme{}), hash(buildColorTheme(nullptr)));

  Json changed = colors;
  changed["hide_drop_shadow"] = false;
  EXPECT_NE(colorThemeOf(colors), colorThemeOf(changed));
  // Starts again from the original, so that the flag is true once more and the icon colour alone
  // differs, by one step of blue (0x66 to 0x67).
  changed = colors;
  changed["slider_input_icon_color"] = "#445567";
  EXPECT_NE(colorThemeOf(colors), colorThemeOf(changed));
}

}  // namespace
}  // namespace kest::theme
