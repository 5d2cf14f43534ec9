// The byte transport between the module and its host, seen from the module's side.
#pragma once

#include <string>

#include <QCoroTask>

#include "channel/bytes.h"

namespace kest::channel {

class BinaryMessenger {
 public:
  virtual ~BinaryMessenger() = default;

  // Sends `message` on `channel` and completes with the reply bytes (empty: no implementation).
  // Parameters are by value so a coroutine override owns them across its suspensions. May
  // throw, or complete with an exception, when the transport fails.
  virtual QCoro::Task<Bytes> send(std::string channel, Bytes message) = 0;
};

}  // namespace kest::channel
