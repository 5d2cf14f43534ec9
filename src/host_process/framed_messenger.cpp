// FramedMessenger: frames in, channel calls and replies out.
#include "host_process/framed_messenger.h"

#include <stdexcept>
#include <utility>

#include "channel/method_codec.h"

namespace kest::host_process {
namespace {

// Answers the host's message `id` with the channel's reply. The messenger may be gone by the
// time the reply is ready: the writer is held weakly, and a reply nobody can take is dropped.
QCoro::Task<> answer(std::weak_ptr<const FramedMessenger::Writer> writer,
                     QPointer<channel::MethodChannel> target, std::uint32_t id,
                     channel::Bytes message) {
  // Stays empty when there is no target, which tells the host that nothing handled the message.
  channel::Bytes reply;
  if (target) reply = co_await target->handleIncoming(std::move(message));
  // Locked only after the wait, so a running answer does not keep the writer alive; once locked,
  // it lasts through both writes below.
  const auto write = writer.lock();
  if (!write) co_return;
  try {
    (*write)(encodeFrame({FrameKind::Reply, id, {}, std::move(reply)}));
  } catch (const std::length_error&) {
    (*write)(encodeFrame({FrameKind::Reply,
                          id,
                          {},
                          channel::encodeErrorEnvelope(channel::kHandlerErrorCode,
                                                       "the reply is longer than a frame")}));
  }
}

}  // namespace

FramedMessenger::FramedMessenger(Writer writer, std::function<void()> onCloseRequest,
                                 std::function<void()> onShowRequest)
    : writer_(std::make_shared<const Writer>(std::move(writer))),
      onCloseRequest_(std::move(onCloseRequest)),
      onShowRequest_(std::move(onShowRequest)) {}

void FramedMessenger::attach(channel::MethodChannel& channel) {
  // One channel at a time: attaching another replaces the earlier one.
  channel_ = &channel;
}

void FramedMessenger::receive(std::span<const std::uint8_t> bytes) {
  reader_.append(bytes);
  // One chunk may complete several frames or none, so this runs until the reader needs more bytes.
  // A FrameError from the reader or from dispatch leaves the loop.
  while (auto incoming = reader_.next()) {
    if (auto* malformed = std::get_if<MalformedMessage>(&*incoming)) {
      (*writer_)(encodeFrame(
          {FrameKind::Reply,
           malformed->id,
           {},
           channel::encodeErrorEnvelope(kMalformedFrameErrorCode, malformed->problem)}));
    } else {
      dispatch(std::get<Frame>(std::move(*incoming)));
    }
  }
}

void FramedMessenger::dispatch(Frame frame) {
  switch (frame.kind) {
    case FrameKind::Message: {
      const bool ours = channel_ && frame.channel == channel_->name();
      (void)answer(writer_, ours ? channel_ : QPointer<channel::MethodChannel>(), frame.id,
                   std::move(frame.payload));
      return;
    }
    case FrameKind::Reply: {
      const auto found = pending_.find(frame.id);
      if (found == pending_.end())
        throw FrameError("a reply to id " + std::to_string(frame.id) +
                         ", which no message is waiting for");
      const channel::DeferredReply reply = found->second;
      pending_.erase(found);
      reply.resolve(std::move(frame.payload));
      return;
    }
    case FrameKind::Close:
      if (onCloseRequest_) onCloseRequest_();
      return;
    case FrameKind::Show:
      if (onShowRequest_) onShowRequest_();
      return;
  }
}

void FramedMessenger::finishInput() const {
  reader_.finish();
}

QCoro::Task<channel::Bytes> FramedMessenger::send(std::string channel, channel::Bytes message) {
  while (pending_.contains(nextId_)) ++nextId_;
  // Ids still waiting were skipped above, which matters once the counter has wrapped round: a
  // reused id would mix up two replies.
  const std::uint32_t id = nextId_++;
  // Encoded before the id is registered: if the frame is too long, the exception leaves no entry
  // in pending_ that no reply would ever clear.
  const channel::Bytes frame = encodeFrame({FrameKind::Message, id, channel, std::move(message)});
  const channel::DeferredReply reply;
  // Registered before the write, so a reply that arrives while the writer runs already finds its
  // entry.
  pending_.emplace(id, reply);
  (*writer_)(frame);
  // Nothing of this messenger is touched once suspended: the reply's state lives in `reply`.
  co_return co_await reply.wait();
}

void FramedMessenger::sendCloseRequest() {
  (*writer_)(encodeFrame({FrameKind::Close, 0, {}, {}}));
}

void FramedMessenger::abandonPending() {
  // The map is emptied first, so a send() started by one of these replies adds to the new map and
  // not to the one being walked.
  auto pending = std::exchange(pending_, {});
  for (const auto& [id, reply] : pending) reply.resolve({});
}

}  // namespace kest::host_process
