// Readable GoogleTest output for theme values in failure messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>

#include "theme/list_text.h"
#include "theme/text_style.h"
#include "theme/theme_color.h"

namespace kest::theme {

// Formats theme values for GoogleTest, which finds PrintTo by argument-dependent lookup, so the
// overloads belong in the namespace of the types they print.
inline void printArgb(std::uint32_t argb, std::ostream* os) {
  // Ten bytes fit exactly: the hash sign, eight hex digits and the terminating null.
  char text[10];
  std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(argb));
  *os << text;
}

inline void PrintTo(const ThemeColor& color, std::ostream* os) {
  printArgb(color.argb, os);
  *os << (color.isSwatch() ? " (swatch)" : " (plain)");
}

inline void PrintTo(const TextStyle& style, std::ostream* os) {
  *os << style.family().value_or("<platform>") << " " << style.weight() << " ";
  // Family and size may both be absent, so each has a placeholder; size must be tested before it
  // is dereferenced.
  if (style.size()) {
    *os << *style.size();
  } else {
    *os << "<no size>";
  }
}

inline void PrintTo(const StyledPiece& piece, std::ostream* os) {
  *os << '"' << piece.text << '"' << (piece.style == PieceStyle::Side ? "(S)" : "(M)");
}

}  // namespace kest::theme
