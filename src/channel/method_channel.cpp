// MethodChannel: decodes incoming calls for the handler and encodes outgoing ones.
#include "channel/method_channel.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include <QString>

#include "channel/codec_error.h"
#include "channel/method_codec.h"
#include "channel/not_implemented.h"
#include "channel/platform_exception.h"

namespace kest::channel {

MethodChannel::MethodChannel(std::string name, std::shared_ptr<BinaryMessenger> messenger,
                             QObject* parent)
    : QObject(parent), name_(std::move(name)), messenger_(std::move(messenger)) {
  if (!messenger_) throw std::invalid_argument("MethodChannel needs a messenger");
}

MethodChannel::~MethodChannel() = default;

void MethodChannel::setMethodCallHandler(Handler handler) {
  handler_ = std::move(handler);
}

namespace {

// `text` with every byte that is not part of a valid UTF-8 sequence replaced by U+FFFD: hosts'
// codecs refuse (or silently alter) strings that are not UTF-8.
std::string validUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdString();
}

// The reply for a handler that failed; never throws, so no failure escapes to the host. Its
// error envelope has three fields (code, message, details): some hosts' codecs take a fourth,
// a stack trace, for a corrupted reply.
Bytes replyForFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const MethodNotImplemented&) {
    return Bytes{};
  } catch (const PlatformException& error) {
    const PlatformError& platform = error.error();
    try {
      return encodeErrorEnvelope(
          validUtf8(platform.code),
          platform.message ? std::optional(validUtf8(*platform.message)) : std::nullopt,
          platform.details);
    } catch (const CodecError& unencodable) {
      return encodeErrorEnvelope(kHandlerErrorCode, validUtf8(unencodable.what()));
    }
  } catch (const std::exception& error) {
    return encodeErrorEnvelope(kHandlerErrorCode, validUtf8(error.what()));
  } catch (...) {
    return encodeErrorEnvelope(kHandlerErrorCode, "unknown exception");
  }
}

}  // namespace

// The coroutines below copy what they need into locals and touch no member after a co_await:
// the channel may be gone by the time a handler result or a reply arrives.

QCoro::Task<Bytes> MethodChannel::handleIncoming(Bytes message) {
  MethodCall call;
  try {
    call = decodeMethodCall(message);
  } catch (const CodecError& error) {
    co_return encodeErrorEnvelope(kMalformedCallErrorCode, validUtf8(error.what()));
  }
  // Our own copy: a coroutine lambda's captures live in its closure, which must outlive the
  // suspended call even if the handler is replaced meanwhile.
  const Handler handler = handler_;
  if (!handler) co_return Bytes{};
  std::exception_ptr failure;
  try {
    const Value result = co_await handler(call);
    co_return encodeSuccessEnvelope(result);
  } catch (...) {
    failure = std::current_exception();
  }
  co_return replyForFailure(failure);
}

QCoro::Task<Value> MethodChannel::invokeMethod(std::string method, Value arguments) {
  const std::shared_ptr<BinaryMessenger> messenger = messenger_;
  const std::string channel = name_;
  Bytes request = encodeMethodCall(method, arguments);
  const Bytes reply = co_await messenger->send(channel, std::move(request));
  Envelope envelope = decodeEnvelope(reply);
  if (auto* error = std::get_if<PlatformError>(&envelope)) {
    throw PlatformException(std::move(*error));
  }
  if (std::holds_alternative<EmptyReply>(envelope)) {
    throw NotImplementedException(channel, std::move(method));
  }
  co_return std::get<Value>(std::move(envelope));
}

}  // namespace kest::channel
