// The module calling the host: every kind of reply, failing transports and late or missing
// answers.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "byte_literals.h"
#include "channel/deferred_reply.h"
#include "channel/method_codec.h"
#include "channel/not_implemented.h"
#include "channel/platform_exception.h"
#include "channel_fixture.h"
#include "channel_printers.h"

namespace kest::channel {
namespace {

using kest::test::startTask;
using test::hex;

// Drives MethodChannel::invokeMethod against a scripted host and checks what the caller receives.
// hostReplies installs a handler that stores the incoming bytes and returns fixed ones, and
// invokeNow starts the call, drains the event loop and hands back the outcome, whose get() returns
// the value or rethrows. Late and missing answers use a DeferredReply in place of fixed bytes, so
// the test decides when the host replies. Transport failures use a messenger of their own.
class InvokeMethodTest : public test::ChannelFixture {
 protected:
  // The host answers every call on the channel with `reply` and remembers what it got.
  void hostReplies(Bytes reply) {
    // The reply is captured by value because hostReplies returns before the handler runs.
    host->setMessageHandler(kChannel, [this, reply](Bytes message) -> QCoro::Task<Bytes> {
      received = std::move(message);
      co_return reply;
    });
  }

  // Runs invokeMethod, which must complete without the event loop having to wait.
  std::shared_ptr<const kest::test::TaskOutcome<Value>> invokeNow(std::string method,
                                                                  Value arguments = {}) {
    const auto result = startTask(channel->invokeMethod(std::move(method), std::move(arguments)));
    kest::test::drainEvents();
    EXPECT_TRUE(result->finished);
    return result;
  }

  // Empty until the host is called, so a call that never reached it cannot compare equal to the
  // expected bytes.
  std::optional<Bytes> received;
};

TEST_F(InvokeMethodTest, SendsEncodedCallAndReturnsSuccessValue) {
  // 00 marks success, 03 an int32, and 2a 00 00 00 is 42 in little-endian order.
  hostReplies(hex("00 03 2a 00 00 00"));
  const auto result = invokeNow("getLevel", ValueMap{{"joint", "knee"}});
  EXPECT_EQ(received, encodeMethodCall("getLevel", ValueMap{{"joint", "knee"}}));
  EXPECT_EQ(result->get(), Value(42));
}

TEST_F(InvokeMethodTest, ErrorReplyThrowsPlatformExceptionWithItsFields) {
  hostReplies(encodeErrorEnvelope("denied", "no access", ValueMap{{"retry", false}}, "at Host"));
  const auto result = invokeNow("open");
  try {
    (void)result->get();
    FAIL() << "expected PlatformException";
  } catch (const PlatformException& error) {
    EXPECT_EQ(error.error(),
              (PlatformError{"denied", "no access", ValueMap{{"retry", false}}, "at Host"}));
    // The text of what() includes the code, message and details; the stack trace is reachable
    // through error() alone.
    EXPECT_STREQ(error.what(), "platform error 'denied': no access (details: {\"retry\": false})");
  }
}

TEST_F(InvokeMethodTest, EmptyReplyThrowsNotImplemented) {
  hostReplies(Bytes{});
  const auto answered = invokeNow("missing");
  // Removing the handler tests the second route to the same result: a host with no handler must
  // look like one that answers with empty bytes.
  host->setMessageHandler(kChannel, nullptr);
  const auto unhandled = invokeNow("unhandled");

  for (const auto& [result, method] :
       {std::pair{answered, "missing"}, std::pair{unhandled, "unhandled"}}) {
    try {
      (void)result->get();
      FAIL() << "expected NotImplementedException for " << method;
    } catch (const NotImplementedException& error) {
      EXPECT_EQ(error.method(), method);
      EXPECT_EQ(error.channel(), kChannel);
    }
  }
}

TEST_F(InvokeMethodTest, UndecodableReplyThrowsCodecError) {
  // In turn: an unknown envelope byte, success without a value, a null value followed by a stray
  // byte, and an error whose code is an int32 instead of a string.
  for (const Bytes& reply : {hex("02"), hex("00"), hex("00 00 00"), hex("01 03 00000000 00 00")}) {
    hostReplies(reply);
    EXPECT_THROW((void)invokeNow("ping")->get(), CodecError);
  }
}

struct LinkDown : std::runtime_error {
  LinkDown() : std::runtime_error("link down") {}
};

TEST_F(InvokeMethodTest, HostFailurePropagatesUnchanged) {
  host->setMessageHandler(kChannel, [](Bytes) -> QCoro::Task<Bytes> {
    // The co_return below is never reached, but it makes the lambda a coroutine, so the exception
    // is stored in the task instead of leaving the call itself.
    throw LinkDown();
    co_return Bytes{};
  });
  EXPECT_THROW((void)invokeNow("ping")->get(), LinkDown);
}

// A transport whose send() fails before producing a task at all.
class BrokenMessenger : public BinaryMessenger {
 public:
  // Unlike the handler above this is a plain function, so the exception leaves send() directly and
  // there is no task to await.
  QCoro::Task<Bytes> send(std::string, Bytes) override { throw LinkDown(); }
};

TEST(InvokeMethodTransportTest, ThrowingSendPropagates) {
  MethodChannel channel("kest/movement", std::make_shared<BrokenMessenger>());
  // The failure must come out of the returned task. If invokeMethod threw here, the test would
  // stop before it had a result to inspect.
  const auto result = startTask(channel.invokeMethod("ping"));
  kest::test::drainEvents();
  ASSERT_TRUE(result->finished);
  EXPECT_THROW((void)result->get(), LinkDown);
}

TEST(InvokeMethodTransportTest, NullMessengerIsRejected) {
  EXPECT_THROW(MethodChannel("kest/movement", nullptr), std::invalid_argument);
}

TEST_F(InvokeMethodTest, LateReplyCompletesTheCall) {
  const DeferredReply later;
  // The captured copy shares its state with the one resolved below, which is how the test answers
  // the pending call.
  host->setMessageHandler(kChannel, [later](Bytes) { return later.wait(); });

  const auto result = startTask(channel->invokeMethod("calibrate"));
  kest::test::drainEvents();
  EXPECT_FALSE(result->finished);

  later.resolve(encodeSuccessEnvelope("calibrated"));
  kest::test::drainEvents();
  ASSERT_TRUE(result->finished);
  EXPECT_EQ(result->get(), Value("calibrated"));
}

TEST_F(InvokeMethodTest, HostThatNeverAnswersLeavesCallerPendingThroughTeardown) {
  const DeferredReply never;
  host->setMessageHandler(kChannel, [never](Bytes) { return never.wait(); });

  const auto observed = startTask(channel->invokeMethod("observed"));
  // Held in an optional so that the task can be destroyed while its call is still suspended.
  std::optional<QCoro::Task<Value>> abandoned = channel->invokeMethod("abandoned");
  kest::test::drainEvents();
  EXPECT_FALSE(observed->finished);
  EXPECT_FALSE(abandoned->isReady());

  // Drop the caller's task, the channel and the host while both calls are suspended.
  abandoned.reset();
  channel.reset();
  host.reset();
  kest::test::drainEvents();
  EXPECT_FALSE(observed->finished);

  // An answer arriving after all that resumes the suspended calls without touching what is
  // gone; the observed caller gets it, the abandoned call finishes unobserved.
  never.resolve(encodeSuccessEnvelope("too late"));
  kest::test::drainEvents();
  ASSERT_TRUE(observed->finished);
  EXPECT_EQ(observed->get(), Value("too late"));
}

}  // namespace
}  // namespace kest::channel
