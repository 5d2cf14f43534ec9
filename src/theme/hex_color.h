// Reads the hex colour texts hosts send ("#3E66B9", "803E66B9", ...) into ARGB values.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kest::theme {

// Raised when a colour text is not a hexadecimal integer.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Six- or seven-character texts get an opaque "ff" alpha; the first "#" is dropped
// wherever it stands; the rest must be 1+ hex digits whose value fits in 64 bits,
// of which the low 32 bits are the ARGB value. Short forms like "#FFF" are not
// expanded. Throws FormatError otherwise.
[[nodiscard]] std::uint32_t fromHex(std::string_view text);

// The opaque default of the host's primary colour, "#3E66B9".
inline constexpr std::uint32_t kDefaultPrimaryColor = 0xFF3E66B9;

// The host's primary colour; a text fromHex cannot read gives the default instead of leaving
// the module without a look.
[[nodiscard]] std::uint32_t primaryColorFrom(std::string_view text);

}  // namespace kest::theme
