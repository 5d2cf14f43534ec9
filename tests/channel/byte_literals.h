// Builds expected messages for codec tests from hex text, ASCII text and zero padding.
#pragma once

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "channel/bytes.h"

namespace kest::channel::test {

// "03 78 56 34 12" -> {0x03, 0x78, 0x56, 0x34, 0x12}; whitespace is ignored.
inline Bytes hex(std::string_view text) {
  Bytes out;
  std::string digits;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    digits += c;
  }
  if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

inline Bytes ascii(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

inline Bytes zeros(std::size_t count) {
  return Bytes(count, 0);
}

inline Bytes repeated(std::uint8_t byte, std::size_t count) {
  return Bytes(count, byte);
}

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace kest::channel::test
