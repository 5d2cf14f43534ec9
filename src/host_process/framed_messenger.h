// The module's end of a framed byte stream to a host in another process: the module's messages
// go out as message frames and wait for their reply frames; the host's messages go to the
// module's channel and their replies go back as reply frames.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <QCoroTask>
#include <QPointer>

#include "channel/binary_messenger.h"
#include "channel/deferred_reply.h"
#include "channel/method_channel.h"
#include "host_process/frame.h"

namespace kest::host_process {

// Error code of the reply to a message frame that could not be read (see MalformedMessage).
inline constexpr std::string_view kMalformedFrameErrorCode = "malformed-frame";

class FramedMessenger : public channel::BinaryMessenger {
 public:
  // Takes whole frames, in order, to the host.
  using Writer = std::function<void(const channel::Bytes& frame)>;

  // `onCloseRequest` runs when the host sends a close request: it asks the module to leave.
  // `onShowRequest` runs when the host sends a show request: it shows the module's window.
  FramedMessenger(Writer writer, std::function<void()> onCloseRequest,
                  std::function<void()> onShowRequest = {});

  // Routes the host's messages on `channel.name()` to it; tracked, not owned. Messages on any
  // other name get an empty reply.
  void attach(channel::MethodChannel& channel);

  // Bytes read from the host, in any chunks. Throws FrameError when the stream cannot go on.
  void receive(std::span<const std::uint8_t> bytes);
  // The host's stream ended. Throws FrameError when it ended inside a frame.
  void finishInput() const;

  // Module to host: a message frame, completed by the host's reply frame.
  QCoro::Task<channel::Bytes> send(std::string channel, channel::Bytes message) override;
  // Writes the close request.
  void sendCloseRequest();
  // Completes every message still waiting for the host with an empty reply: call it when the
  // host is gone, before the module goes. (A waiting send holds this messenger.)
  void abandonPending();

 private:
  void dispatch(Frame frame);

  std::shared_ptr<const Writer> writer_;  // answers still running hold it weakly
  std::function<void()> onCloseRequest_;
  std::function<void()> onShowRequest_;
  FrameReader reader_;
  QPointer<channel::MethodChannel> channel_;
  std::map<std::uint32_t, channel::DeferredReply> pending_;
  std::uint32_t nextId_ = 1;
};

}  // namespace kest::host_process
