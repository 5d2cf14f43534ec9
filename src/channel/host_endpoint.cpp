// HostEndpoint: an in-process loopback between the module's channel and a host.
#include "channel/host_endpoint.h"

#include <utility>

namespace kest::channel {

void HostEndpoint::attach(MethodChannel& channel) {
  channels_[channel.name()] = &channel;
}

void HostEndpoint::setMessageHandler(const std::string& channel, MessageHandler handler) {
  if (handler) {
    handlers_[channel] = std::move(handler);
  } else {
    handlers_.erase(channel);
  }
}

// The coroutines below touch no member after a co_await: the endpoint may be gone by then.

QCoro::Task<Bytes> HostEndpoint::send(std::string channel, Bytes message) {
  const auto found = handlers_.find(channel);
  if (found == handlers_.end()) co_return Bytes{};
  // Our own copy keeps a coroutine lambda's closure alive while its call is suspended.
  const MessageHandler handler = found->second;
  co_return co_await handler(std::move(message));
}

QCoro::Task<Bytes> HostEndpoint::deliver(std::string channel, Bytes message) {
  const auto found = channels_.find(channel);
  if (found == channels_.end() || found->second.isNull()) co_return Bytes{};
  co_return co_await found->second->handleIncoming(std::move(message));
}

QCoro::Task<Envelope> HostEndpoint::callModule(std::string channel, std::string method,
                                               Value arguments) {
  const Bytes reply = co_await deliver(std::move(channel), encodeMethodCall(method, arguments));
  co_return decodeEnvelope(reply);
}

}  // namespace kest::channel
