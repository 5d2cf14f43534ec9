// Splits an assessment question into styled pieces, putting the exercised side in
// its own piece so the UI can emphasise it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kest::theme {

// Which of the two styles the UI applies to a piece.
enum class PieceStyle { Main, Side };

struct StyledPiece {
  std::string text;
  PieceStyle style = PieceStyle::Main;

  bool operator==(const StyledPiece&) const = default;
};

// With a "{side}" in the question, the placeholder becomes the side pair " <side>" (Side) and
// " Side" (Main), and the text around it stays Main. Only the first placeholder splits: when the
// text after it holds another one, that whole text becomes a second side pair (the words in it
// are dropped). Without a placeholder the question is one Main piece, followed by the side pair
// only for a bilateral exercise.
[[nodiscard]] std::vector<StyledPiece> generateListText(std::string_view sideWord, bool bilateral,
                                                        std::string_view question);

}  // namespace kest::theme
