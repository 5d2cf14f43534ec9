// The module's named method channel: answers the host's method calls through one registered
// handler, and calls methods on the host through a BinaryMessenger.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QCoroTask>
#include <QObject>

#include "channel/binary_messenger.h"
#include "channel/bytes.h"
#include "channel/method_call.h"
#include "channel/value.h"

namespace kest::channel {

// Error code of the reply when a handler throws something other than PlatformException.
inline constexpr std::string_view kHandlerErrorCode = "error";
// Error code of the reply when incoming bytes are not a valid method call.
inline constexpr std::string_view kMalformedCallErrorCode = "malformed-call";

class MethodChannel : public QObject {
  Q_OBJECT

 public:
  // The handler's outcome becomes the reply: its value a success envelope, a PlatformException
  // an error envelope with its fields, MethodNotImplemented an empty reply, and any other
  // std::exception an error envelope with kHandlerErrorCode and what() as the message.
  // `call` stays valid until the returned task completes.
  using Handler = std::function<QCoro::Task<Value>(const MethodCall& call)>;

  // Throws std::invalid_argument for a null messenger.
  MethodChannel(std::string name, std::shared_ptr<BinaryMessenger> messenger,
                QObject* parent = nullptr);
  ~MethodChannel() override;

  [[nodiscard]] const std::string& name() const { return name_; }

  // Replaces any earlier handler; an empty one unregisters it. Calls already running keep the
  // handler they started with.
  void setMethodCallHandler(Handler handler);
  [[nodiscard]] bool hasMethodCallHandler() const { return static_cast<bool>(handler_); }

  // Entry point for bytes the host sends on this channel; completes with the reply bytes.
  // Never throws: every failure becomes an error envelope (or an empty reply).
  [[nodiscard]] QCoro::Task<Bytes> handleIncoming(Bytes message);

  // Calls `method` on the host. Completes with the success value, or throws PlatformException
  // (error reply), NotImplementedException (empty reply), CodecError (undecodable reply), or
  // whatever the messenger threw. A host that never answers leaves the task pending.
  [[nodiscard]] QCoro::Task<Value> invokeMethod(std::string method, Value arguments = {});

 private:
  std::string name_;
  std::shared_ptr<BinaryMessenger> messenger_;
  Handler handler_;
};

}  // namespace kest::channel
