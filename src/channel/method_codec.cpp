// Method calls and reply envelopes, built on the value reader and writer.
#include "channel/method_codec.h"

#include <string>

#include "channel/value_reader.h"
#include "channel/value_writer.h"
#include "channel/wire_format.h"

namespace kest::channel {
namespace {

// An absent text becomes a null value, so it still fills its position in the envelope.
Value optionalText(std::optional<std::string_view> text) {
  return text ? Value(*text) : Value();
}

// Reads a field that must be a string or null; anything else is a malformed envelope.
std::optional<std::string> readOptionalString(detail::ValueReader& reader, std::string_view field) {
  // Taken before the read moves on, so that an error points at the start of the field.
  const std::size_t fieldOffset = reader.offset();
  Value value = reader.readValue();
  if (value.isNull()) return std::nullopt;
  if (!value.isString()) {
    throw CodecError("error " + std::string(field) + " is a " +
                         std::string(typeName(value.type())) + ", not a string or null",
                     fieldOffset);
  }
  return value.asString();
}

}  // namespace

Bytes encodeValue(const Value& value) {
  Bytes out;
  detail::ValueWriter(out).writeValue(value);
  return out;
}

Value decodeValue(std::span<const std::uint8_t> message) {
  detail::ValueReader reader(message);
  Value value = reader.readValue();
  // Bytes left over after the value make the whole message malformed.
  reader.expectEnd();
  return value;
}

// Name and arguments are two values back to back. Null arguments are written as well, because
// decodeMethodCall always reads a second value.
Bytes encodeMethodCall(std::string_view method, const Value& arguments) {
  Bytes out;
  detail::ValueWriter writer(out);
  writer.writeValue(Value(method));
  writer.writeValue(arguments);
  return out;
}

MethodCall decodeMethodCall(std::span<const std::uint8_t> message) {
  detail::ValueReader reader(message);
  Value name = reader.readValue();
  // The name is the first thing in the message, hence offset 0 in the error.
  if (!name.isString()) {
    throw CodecError("method name is a " + std::string(typeName(name.type())) + ", not a string",
                     0);
  }
  Value arguments = reader.readValue();
  reader.expectEnd();
  return MethodCall{name.asString(), std::move(arguments)};
}

Bytes encodeSuccessEnvelope(const Value& result) {
  Bytes out;
  detail::ValueWriter writer(out);
  writer.writeByte(detail::kEnvelopeSuccess);
  writer.writeValue(result);
  return out;
}

// Fields are told apart by position alone: kind byte, code, message, details, then perhaps a stack
// trace. With just the code "error", the output is the kind byte, that string and two nulls.
Bytes encodeErrorEnvelope(std::string_view code, std::optional<std::string_view> message,
                          const Value& details, std::optional<std::string_view> stackTrace) {
  Bytes out;
  detail::ValueWriter writer(out);
  writer.writeByte(detail::kEnvelopeError);
  writer.writeValue(Value(code));
  writer.writeValue(optionalText(message));
  writer.writeValue(details);
  // Only the last field can be left out; skipping an earlier one would shift those after it.
  if (stackTrace) writer.writeValue(Value(*stackTrace));
  return out;
}

Bytes encodeErrorEnvelope(const PlatformError& error) {
  // The views point into the caller's error, which outlives the call below, so no text is copied
  // here.
  const auto view = [](const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  };
  return encodeErrorEnvelope(error.code, view(error.message), error.details,
                             view(error.stackTrace));
}

Envelope decodeEnvelope(std::span<const std::uint8_t> reply) {
  // Has to come before readByte: zero bytes are a valid reply, not a truncated one.
  if (reply.empty()) return EmptyReply{};
  detail::ValueReader reader(reply);
  const std::uint8_t kind = reader.readByte();
  if (kind == detail::kEnvelopeSuccess) {
    Value result = reader.readValue();
    reader.expectEnd();
    return result;
  }
  // A first byte of 2, for instance, gives "reply starts with 2, expected 0 or 1".
  if (kind != detail::kEnvelopeError) {
    throw CodecError("reply starts with " + std::to_string(kind) + ", expected 0 or 1", 0);
  }
  PlatformError error;
  const std::size_t codeOffset = reader.offset();
  Value code = reader.readValue();
  // Unlike the message and the stack trace, the code may not be null.
  if (!code.isString()) {
    throw CodecError("error code is a " + std::string(typeName(code.type())) + ", not a string",
                     codeOffset);
  }
  error.code = code.asString();
  error.message = readOptionalString(reader, "message");
  error.details = reader.readValue();
  // The stack trace is optional: a sender may stop after the details.
  if (!reader.atEnd()) error.stackTrace = readOptionalString(reader, "stack trace");
  // Reached with three or four values read; anything further is rejected.
  reader.expectEnd();
  return error;
}

}  // namespace kest::channel
