// The module's side of the host channel: takes the host's configuration into the module keys,
// sends the usage counters back, and runs the exit routine.
#pragma once

#include <memory>
#include <string>

#include <QCoro/QCoroTask>
#include <QPointer>

#include "channel/method_call.h"
#include "channel/method_channel.h"
#include "state/container.h"

namespace kest::module {

class MethodChannelService : public std::enable_shared_from_this<MethodChannelService> {
 public:
  MethodChannelService(state::Container& ref, channel::MethodChannel& channel);

  // Registers _receiveFromHost as the channel's handler, replacing any earlier one. The handler
  // keeps this service alive for as long as it stays registered.
  void initChannel();

  // "getResult" resets the usage counters, then merges the configuration into the module keys.
  // A configuration that cannot be read leaves the keys as they were and fails the call, so the
  // host gets an error reply. Other methods are answered with no value and change nothing.
  QCoro::Task<channel::Value> _receiveFromHost(const channel::MethodCall& call);

  // Sends "receiveResult" with `data`; never fails, and the host's reply is not used.
  QCoro::Task<> sendData(std::string data);

 private:
  QPointer<state::Container> ref_;
  QPointer<channel::MethodChannel> channel_;
};

// The host channel, given by the composition root.
extern const state::Holder<channel::MethodChannel*> methodChannelProvider;

// Building it creates a service and registers its handler.
extern const state::Holder<std::shared_ptr<MethodChannelService>> invokeMethodChannelProvider;

// The exit routine: hands the usage counters to the host ("receiveResult", not awaited), then
// asks for the module's view to be closed. A failed send never prevents the close.
void exitSDK(state::Container& ref);

}  // namespace kest::module
