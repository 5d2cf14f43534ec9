// Styled pieces for exercise instructions.
#include "theme/list_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theme_printers.h"

namespace kest::theme {
namespace {

constexpr PieceStyle M = PieceStyle::Main;
constexpr PieceStyle S = PieceStyle::Side;

TEST(GenerateListText, PlacesTheSideInItsOwnPiece) {
  struct Case {
    std::string question;
    std::string side;
    bool bilateral;
    std::vector<StyledPiece> pieces;
  };
  const std::vector<Case> cases = {
      {"Raise your arm", "Left", true, {{"Raise your arm", M}, {" Left", S}, {" Side", M}}},
      {"Raise your arm", "Left", false, {{"Raise your arm", M}}},
      {"Stand on your {side} leg",
       "Left",
       false,
       {{"Stand on your ", M}, {" Left", S}, {" Side", M}, {" leg", M}}},
      // With a placeholder, bilateral adds nothing more.
      {"Stand on your {side} leg",
       "Right",
       true,
       {{"Stand on your ", M}, {" Right", S}, {" Side", M}, {" leg", M}}},
      // Empty parts around the placeholder are skipped.
      {"{side}", "Left", false, {{" Left", S}, {" Side", M}}},
      {"{side} knee", "Left", true, {{" Left", S}, {" Side", M}, {" knee", M}}},
      // The rest after the first placeholder still holds another, so it goes as a whole.
      {"a {side} b {side} c", "L", false, {{"a ", M}, {" L", S}, {" Side", M}, {" L", S}, {" Side", M}}},
      {"", "Left", false, {{"", M}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question + (c.bilateral ? " (bilateral)" : ""));
    EXPECT_EQ(generateListText(c.side, c.bilateral, c.question), c.pieces);
  }
}

}  // namespace
}  // namespace kest::theme
