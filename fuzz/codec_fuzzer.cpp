// The method codec's three decoders on arbitrary bytes. Malformed bytes are refused with a
// CodecError and nothing else; whatever decodes must encode again, and the encoding must decode
// to something that encodes to the same bytes. Comparing encodings rather than values keeps the
// check bitwise, so a NaN (unequal to itself as a value) still has to survive the round trip.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "channel/method_codec.h"
#include "fuzz_check.h"

namespace {

using namespace kest::channel;
using kest::fuzz::check;

template <class Decode, class Encode>
void checkRoundTrip(std::span<const std::uint8_t> message, const Decode& decode,
                    const Encode& encode, const char* what) {
  std::optional<decltype(decode(message))> decoded;
  try {
    decoded = decode(message);
  } catch (const CodecError&) {
    return;  // refused: the expected outcome for malformed bytes
  }
  // A CodecError from here on escapes and is a finding: decoded values are always encodable.
  const Bytes canonical = encode(*decoded);
  check(encode(decode(canonical)) == canonical, what);
}

Bytes encodeEnvelope(const Envelope& envelope) {
  if (const auto* value = std::get_if<Value>(&envelope)) return encodeSuccessEnvelope(*value);
  if (const auto* error = std::get_if<PlatformError>(&envelope)) return encodeErrorEnvelope(*error);
  return Bytes{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> message(data, size);
  checkRoundTrip(
      message,
      [](std::span<const std::uint8_t> bytes) {
        Value value = decodeValue(bytes);
        (void)value.toDebugString();  // the rendering used in logs must cope with any value
        return value;
      },
      encodeValue, "value round trip");
  checkRoundTrip(
      message, decodeMethodCall,
      [](const MethodCall& call) { return encodeMethodCall(call.method, call.arguments); },
      "method call round trip");
  checkRoundTrip(message, decodeEnvelope, encodeEnvelope, "reply envelope round trip");
  return 0;
}
