// The module's framed messenger between a method channel and the frames a host reads and writes:
// every message answered once under its id, replies in any order, bad frames answered or fatal.
#include "host_process/framed_messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "channel/byte_literals.h"
#include "channel/deferred_reply.h"
#include "channel/method_codec.h"
#include "channel/not_implemented.h"
#include "support/task_outcome.h"

namespace kest::host_process {
namespace {

using channel::Bytes;
using channel::Envelope;
using channel::Value;
using kest::test::startTask;

constexpr const char* kChannel = "kest.module/host";

class FramedMessengerTest : public ::testing::Test {
 protected:
  FramedMessengerTest() {
    messenger->attach(module);
    // "later" suspends until the test resolves the deferred reply, which lets another call
    // overtake it; other methods answer at once with their own name.
    module.setMethodCallHandler([this](const channel::MethodCall& call) -> QCoro::Task<Value> {
      if (call.method == "later") co_return Value(channel::decodeValue(co_await later.wait()));
      co_return Value(call.method + " done");
    });
  }

  // What the host sends, as bytes on its stream.
  void hostSends(const Frame& frame) { messenger->receive(encodeFrame(frame)); }
  void hostCalls(std::uint32_t id, const std::string& method, const char* name = kChannel) {
    hostSends({FrameKind::Message, id, name, channel::encodeMethodCall(method)});
  }

  // The frames the module wrote so far, read as a host reads them.
  std::vector<Frame> written() {
    // A new reader goes over the whole output each time, so the result holds the frames since the
    // start of the test, not just the new ones. std::get throws if the module wrote a message that
    // reads as malformed.
    FrameReader reader;
    for (const auto& frame : output) reader.append(frame);
    std::vector<Frame> frames;
    while (auto next = reader.next()) frames.push_back(std::get<Frame>(std::move(*next)));
    return frames;
  }
  Frame replyTo(std::uint32_t id, const Bytes& envelope) {
    return {FrameKind::Reply, id, {}, envelope};
  }

  std::vector<Bytes> output;
  int closeRequests = 0;
  int showRequests = 0;
  std::shared_ptr<FramedMessenger> messenger = std::make_shared<FramedMessenger>(
      [this](const Bytes& frame) { output.push_back(frame); }, [this] { ++closeRequests; },
      [this] { ++showRequests; });
  channel::MethodChannel module{kChannel, messenger};  // the module's end
  channel::DeferredReply later;
};

TEST_F(FramedMessengerTest, AnswersEveryMessageOnceUnderItsIdInTheOrderRepliesAreReady) {
  // Call 7 suspends in the handler, 8 and 9 are answered during their own receive(), and 7 only
  // inside resolve(), hence the order 8, 9, 7.
  hostCalls(7, "later");
  hostCalls(8, "now");
  hostCalls(9, "now", "another/channel");
  later.resolve(channel::encodeValue(Value("late")));

  EXPECT_EQ(written(), (std::vector<Frame>{
                           replyTo(8, channel::encodeSuccessEnvelope(Value("now done"))),
                           replyTo(9, {}),  // no handler on that channel: an empty reply
                           replyTo(7, channel::encodeSuccessEnvelope(Value("late"))),
                       }));
}

TEST_F(FramedMessengerTest, AnswersBadMessagesWithAnErrorAndGoesOn) {
  // Two levels of damage: frame 3 has the name byte ff, which is not UTF-8, so it fails in the
  // frame reader. Frame 4 is a sound frame whose payload announces a string of 3 bytes and holds
  // one, so it fails when the call is decoded. The two give different error codes.
  messenger->receive(channel::test::hex("08 00 00 00 00 03 00 00 00 01 00 ff"));
  hostSends({FrameKind::Message, 4, kChannel, channel::test::hex("07 03 61")});
  hostCalls(5, "now");

  const auto frames = written();
  ASSERT_EQ(frames.size(), 3u);
  const auto errorCode = [](const Frame& frame) {
    const Envelope envelope = channel::decodeEnvelope(frame.payload);
    const auto* error = std::get_if<channel::PlatformError>(&envelope);
    // A reply that is no error gives a text that matches neither code, so the comparison fails
    // with a readable message.
    return error ? error->code : std::string("no error");
  };
  EXPECT_EQ(frames[0].id, 3u);
  EXPECT_EQ(errorCode(frames[0]), kMalformedFrameErrorCode);
  EXPECT_EQ(frames[1].id, 4u);
  EXPECT_EQ(errorCode(frames[1]), channel::kMalformedCallErrorCode);
  EXPECT_EQ(frames[2], replyTo(5, channel::encodeSuccessEnvelope(Value("now done"))));
}

TEST_F(FramedMessengerTest, CompletesTheModulesCallsWithTheirRepliesInAnyOrder) {
  const auto first = startTask(module.invokeMethod("receiveResult", Value("{}")));
  const auto second = startTask(module.invokeMethod("other"));
  const auto frames = written();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].kind, FrameKind::Message);
  EXPECT_EQ(frames[0].channel, kChannel);
  EXPECT_EQ(frames[0].payload, channel::encodeMethodCall("receiveResult", Value("{}")));
  // The test asks only that the ids differ, and takes them from the frames instead of assuming a
  // numbering.
  EXPECT_NE(frames[0].id, frames[1].id);

  // Answering the second call first shows that replies are matched by id and not by order of
  // sending.
  hostSends(replyTo(frames[1].id, channel::encodeSuccessEnvelope(Value(2))));
  EXPECT_FALSE(first->finished);
  hostSends(replyTo(frames[0].id, channel::encodeSuccessEnvelope(Value(1))));
  // Both must be finished before get() is called for their results.
  ASSERT_TRUE(first->finished && second->finished);
  EXPECT_EQ(first->get(), Value(1));
  EXPECT_EQ(second->get(), Value(2));
}

TEST_F(FramedMessengerTest, AReplyNobodyWaitsForStopsTheStream) {
  const auto call = startTask(module.invokeMethod("receiveResult"));
  const std::uint32_t id = written().at(0).id;
  // This reply uses up the waiting call. The same id a second time matches no call, and receive()
  // throws.
  hostSends(replyTo(id, channel::encodeSuccessEnvelope({})));
  EXPECT_TRUE(call->finished);
  EXPECT_THROW(hostSends(replyTo(id, channel::encodeSuccessEnvelope({}))), FrameError);
}

TEST_F(FramedMessengerTest, CallsLeftWaitingWhenTheHostIsGoneEndAsUnanswered) {
  const auto call = startTask(module.invokeMethod("receiveResult"));
  // Ends the waiting call at once, without a reply; the caller sees it as NotImplementedException.
  messenger->abandonPending();
  ASSERT_TRUE(call->finished);
  EXPECT_THROW((void)call->get(), channel::NotImplementedException);
}

TEST_F(FramedMessengerTest, WritesTheCloseRequestAndPassesOnTheHosts) {
  messenger->sendCloseRequest();
  EXPECT_EQ(written(), (std::vector<Frame>{{FrameKind::Close, 0, {}, {}}}));
  hostSends({FrameKind::Close, 0, {}, {}});
  EXPECT_EQ(closeRequests, 1);
}

TEST_F(FramedMessengerTest, PassesOnTheHostsShowRequestAndAnswersNothing) {
  hostSends({FrameKind::Show, 0, {}, {}});
  EXPECT_EQ(showRequests, 1);
  EXPECT_EQ(closeRequests, 0);
  EXPECT_TRUE(written().empty());
}

TEST_F(FramedMessengerTest, TheEndOfTheStreamInsideAFrameIsAnError) {
  // Length 5 is announced but only the kind byte follows. receive() accepts that, as more could
  // still come; finishInput() says that nothing will.
  messenger->receive(channel::test::hex("05 00 00 00 01"));
  EXPECT_THROW(messenger->finishInput(), FrameError);
}

}  // namespace
}  // namespace kest::host_process
