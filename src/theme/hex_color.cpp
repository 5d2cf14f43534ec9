// Hex colour text parsing.
#include "theme/hex_color.h"

#include <string>

namespace kest::theme {
namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::uint32_t fromHex(std::string_view text) {
  std::string digits;
  // The alpha is added before "#" is removed, so "#RRGGBB" and "RRGGBB" both become opaque.
  if (text.size() == 6 || text.size() == 7) digits = "ff";
  digits += text;
  if (const auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);

  if (digits.empty()) throw FormatError("empty colour text: \"" + std::string(text) + "\"");
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = hexDigitValue(c);
    if (digit < 0) throw FormatError("not a hex colour: \"" + std::string(text) + "\"");
    // Leading zeros are harmless; only a value beyond 64 bits is rejected.
    if (value >> 60 != 0)
      throw FormatError("hex colour out of range: \"" + std::string(text) + "\"");
    value = (value << 4) | static_cast<std::uint64_t>(digit);
  }
  return static_cast<std::uint32_t>(value & 0xFFFFFFFFu);
}

std::uint32_t primaryColorFrom(std::string_view text) {
  try {
    return fromHex(text);
  } catch (const FormatError&) {
    return kDefaultPrimaryColor;
  }
}

}  // namespace kest::theme
