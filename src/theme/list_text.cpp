// Styled pieces for exercise instructions.
#include "theme/list_text.h"

#include <utility>

#include "theme/text_format.h"

namespace kest::theme {
namespace {

void appendSidePair(std::vector<StyledPiece>& pieces, std::string_view sideWord) {
  // Appended rather than `" " + ...`: GCC 12 warns falsely (-Wrestrict) on that form when
  // optimising.
  std::string side = " ";
  side += sideWord;
  pieces.push_back({std::move(side), PieceStyle::Side});
  pieces.push_back({" Side", PieceStyle::Main});
}

}  // namespace

std::vector<StyledPiece> generateListText(std::string_view sideWord, bool bilateral,
                                          std::string_view question) {
  std::vector<StyledPiece> pieces;
  if (question.find(kSidePlaceholder) == std::string_view::npos) {
    pieces.push_back({std::string(question), PieceStyle::Main});
    if (bilateral) appendSidePair(pieces, sideWord);
    return pieces;
  }

  // Only the first placeholder splits; a rest that still holds another one is replaced as a
  // whole by the side pair, like the placeholder itself.
  for (std::string& part : controlledSplit(question)) {
    if (part.empty()) continue;
    if (part.find(kSidePlaceholder) == std::string::npos)
      pieces.push_back({std::move(part), PieceStyle::Main});
    else
      appendSidePair(pieces, sideWord);
  }
  return pieces;
}

}  // namespace kest::theme
