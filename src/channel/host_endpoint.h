// The host's end of an in-process channel, for tests and the demo host: delivers bytes to
// the module's channel and answers the module's outgoing calls with handlers it registers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QCoroTask>
#include <QPointer>

#include "channel/binary_messenger.h"
#include "channel/bytes.h"
#include "channel/method_channel.h"
#include "channel/method_codec.h"
#include "channel/value.h"

namespace kest::channel {

// Hand it (as a shared_ptr) to the module's MethodChannel as its messenger, then attach() the
// channel. Calls complete synchronously unless a handler suspends; a handler that should answer
// later can return a DeferredReply's wait(), and one that never answers leaves the caller pending.
class HostEndpoint : public BinaryMessenger {
 public:
  // Answers one message from the module with the reply bytes (empty: not implemented).
  using MessageHandler = std::function<QCoro::Task<Bytes>(Bytes message)>;

  // Routes host-to-module messages for `channel.name()` to it; tracked, not owned.
  void attach(MethodChannel& channel);

  // Replaces the handler for module messages on `channel`; an empty one unregisters it.
  // Messages on a channel without a handler get an empty reply.
  void setMessageHandler(const std::string& channel, MessageHandler handler);

  // Module to host.
  QCoro::Task<Bytes> send(std::string channel, Bytes message) override;

  // Host to module: the module channel's reply bytes, or an empty reply when no channel of
  // that name is attached (or it has been destroyed).
  [[nodiscard]] QCoro::Task<Bytes> deliver(std::string channel, Bytes message);
  // deliver() of an encoded method call, with the reply decoded. Throws CodecError for a
  // reply that does not decode.
  [[nodiscard]] QCoro::Task<Envelope> callModule(std::string channel, std::string method,
                                                 Value arguments = {});

 private:
  std::map<std::string, QPointer<MethodChannel>, std::less<>> channels_;
  std::map<std::string, MessageHandler, std::less<>> handlers_;
};

}  // namespace kest::channel
