// The standard method codec: byte-exact encoding of values, method calls and reply envelopes.
// Decoders take the whole message and throw CodecError for anything malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "channel/bytes.h"
#include "channel/codec_error.h"
#include "channel/method_call.h"
#include "channel/platform_error.h"
#include "channel/value.h"

namespace kest::channel {

// An empty reply: the receiving side has no implementation for the method.
struct EmptyReply {
  bool operator==(const EmptyReply&) const = default;
};

// A decoded reply: the success value, the error, or the empty "not implemented" reply.
using Envelope = std::variant<Value, PlatformError, EmptyReply>;

[[nodiscard]] Bytes encodeValue(const Value& value);
[[nodiscard]] Value decodeValue(std::span<const std::uint8_t> message);

[[nodiscard]] Bytes encodeMethodCall(std::string_view method, const Value& arguments = {});
[[nodiscard]] MethodCall decodeMethodCall(std::span<const std::uint8_t> message);

[[nodiscard]] Bytes encodeSuccessEnvelope(const Value& result);
// The stack trace field is written only when present.
[[nodiscard]] Bytes encodeErrorEnvelope(std::string_view code,
                                        std::optional<std::string_view> message = std::nullopt,
                                        const Value& details = {},
                                        std::optional<std::string_view> stackTrace = std::nullopt);
[[nodiscard]] Bytes encodeErrorEnvelope(const PlatformError& error);
// Zero bytes decode to EmptyReply; a null or absent stack trace decodes to std::nullopt.
[[nodiscard]] Envelope decodeEnvelope(std::span<const std::uint8_t> reply);

}  // namespace kest::channel
