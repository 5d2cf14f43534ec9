// The module answering the host: handler outcomes become reply envelopes.
#include "channel/method_channel.h"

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
using test::ascii;
using test::cat;
using test::hex;

// Plays the host calling into the module and checks the reply bytes MethodChannel produces.
// deliverNow sends an encoded call to the installed handler and returns the finished reply, which
// the tests compare as raw bytes or as a decoded Envelope. A table maps handler outcomes, both
// values and exceptions, to the envelope they must become. The last tests hold a handler at a
// DeferredReply gate while it is replaced or its channel destroyed, so there the order of start,
// change and resolve is what is tested.
class MethodChannelTest : public test::ChannelFixture {};

TEST_F(MethodChannelTest, HandlerGetsDecodedCallAndItsValueIsTheReply) {
  MethodCall received;
  // Capturing by reference works because deliverNow runs the handler to its end while received is
  // still in scope.
  channel->setMethodCallHandler([&](const MethodCall& call) -> QCoro::Task<Value> {
    received = call;
    co_return "hello " + call.arguments.find("name")->asString();
  });

  const Bytes reply = deliverNow(encodeMethodCall("greet", ValueMap{{"name", "Ada"}}));

  EXPECT_EQ(received, (MethodCall{"greet", ValueMap{{"name", "Ada"}}}));
  // 00 marks success, 07 a string and 09 its length, the nine characters of "hello Ada".
  EXPECT_EQ(reply, cat({hex("00 07 09"), ascii("hello Ada")}));
}

TEST_F(MethodChannelTest, NewHandlerReplacesTheOldOne) {
  int firstCalls = 0;
  channel->setMethodCallHandler([&](const MethodCall&) -> QCoro::Task<Value> {
    ++firstCalls;
    co_return "first";
  });
  channel->setMethodCallHandler(
      [](const MethodCall&) -> QCoro::Task<Value> { co_return "second"; });

  EXPECT_EQ(decodeEnvelope(deliverNow(encodeMethodCall("which"))), Envelope(Value("second")));
  EXPECT_EQ(firstCalls, 0);
}

TEST_F(MethodChannelTest, WithoutHandlerRepliesEmpty) {
  EXPECT_FALSE(channel->hasMethodCallHandler());
  // An empty reply is not an encoded null, which would be the two bytes 00 00; it is how the host
  // learns that nobody handled the call.
  EXPECT_EQ(deliverNow(encodeMethodCall("anything")), Bytes{});

  channel->setMethodCallHandler([](const MethodCall&) -> QCoro::Task<Value> { co_return 1; });
  EXPECT_TRUE(channel->hasMethodCallHandler());
  // A null handler uninstalls the current one, and the channel answers as it did before any was
  // set.
  channel->setMethodCallHandler(nullptr);
  EXPECT_FALSE(channel->hasMethodCallHandler());
  EXPECT_EQ(deliverNow(encodeMethodCall("anything")), Bytes{});
}

struct OutcomeCase {
  std::string name;
  MethodChannel::Handler handler;
  Envelope expected;
};

// ChannelFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would add a second Test base.
class HandlerOutcomeTest : public test::ChannelFixture,
                           public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HandlerOutcomeTest, BecomesReply) {
  channel->setMethodCallHandler(GetParam().handler);
  const Bytes reply = deliverNow(encodeMethodCall("run", 7));
  EXPECT_EQ(decodeEnvelope(reply), GetParam().expected);
  if (const auto* error = std::get_if<PlatformError>(&GetParam().expected)) {
    // Exactly three fields: some hosts' codecs refuse an error envelope with a fourth.
    EXPECT_EQ(reply, encodeErrorEnvelope(error->code, error->message, error->details));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, HandlerOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Value",
                    [](const MethodCall& call) -> QCoro::Task<Value> {
                      co_return ValueList{call.method, call.arguments};
                    },
                    Value(ValueList{"run", 7})},
        OutcomeCase{
            "PlatformExceptionWithEveryField",
            [](const MethodCall&) -> QCoro::Task<Value> {
              throw PlatformException("sensor-busy", "try later", ValueMap{{"retryMs", 50}},
                                      "at Sensor.read");
              co_return Value();
            },
            // The stack trace stays in the module.
            PlatformError{"sensor-busy", "try later", ValueMap{{"retryMs", 50}}, std::nullopt}},
        OutcomeCase{"PlatformExceptionWithCodeOnly",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw PlatformException("sensor-busy");
                      co_return Value();
                    },
                    PlatformError{"sensor-busy", std::nullopt, Value(), std::nullopt}},
        OutcomeCase{"OtherException",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw std::runtime_error("boom");
                      co_return Value();
                    },
                    PlatformError{"error", "boom", Value(), std::nullopt}},
        OutcomeCase{"MessageNotValidUtf8",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw std::runtime_error("cut \xC3 and stray \x80 bytes");
                      co_return Value();
                    },
                    PlatformError{"error", "cut \uFFFD and stray \uFFFD bytes", Value(),
                                  std::nullopt}},
        OutcomeCase{"ThrowsBeforeReturningATask",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw std::logic_error("not even started");
                    },
                    PlatformError{"error", "not even started", Value(), std::nullopt}},
        OutcomeCase{
            "WrongArgumentType",
            [](const MethodCall& call) -> QCoro::Task<Value> {
              co_return call.arguments.asString();
            },
            PlatformError{"error", "expected a string value, got int32", Value(), std::nullopt}},
        OutcomeCase{"MethodNotImplemented",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw MethodNotImplemented();
                      co_return Value();
                    },
                    EmptyReply{}},
        // A missing method further down is this handler's failure, not "not implemented".
        OutcomeCase{
            "NestedCallNotImplemented",
            [](const MethodCall&) -> QCoro::Task<Value> {
              throw NotImplementedException("other", "inner");
              co_return Value();
            },
            PlatformError{"error", "no implementation found for method 'inner' on channel 'other'",
                          Value(), std::nullopt}},
        OutcomeCase{"NonStandardException",
                    [](const MethodCall&) -> QCoro::Task<Value> {
                      throw 42;
                      co_return Value();
                    },
                    PlatformError{"error", "unknown exception", Value(), std::nullopt}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MethodChannelTest, UnencodableResultBecomesErrorReply) {
  channel->setMethodCallHandler([](const MethodCall&) -> QCoro::Task<Value> {
    Value deep;
    // Each turn wraps the previous value in one more list. At 600 levels the result is too deep to
    // encode, so the failure comes after the handler has returned normally, and the host must
    // still get an error reply rather than none.
    for (int i = 0; i < 600; ++i) deep = Value(ValueList{std::move(deep)});
    co_return deep;
  });
  const Envelope reply = decodeEnvelope(deliverNow(encodeMethodCall("deep")));
  ASSERT_TRUE(std::holds_alternative<PlatformError>(reply));
  EXPECT_EQ(std::get<PlatformError>(reply).code, "error");
}

TEST_F(MethodChannelTest, UndecodableCallGetsErrorReplyWithoutReachingHandler) {
  int calls = 0;
  channel->setMethodCallHandler([&](const MethodCall&) -> QCoro::Task<Value> {
    ++calls;
    co_return Value();
  });
  // In turn: no bytes at all, an unknown tag, a method name without arguments, an int32 where the
  // name belongs, and a byte left over after the arguments.
  for (const Bytes& malformed :
       {Bytes{}, hex("ff"), hex("07 01 61"), hex("03 00000000 00"), hex("07 01 61 00 00")}) {
    const Envelope reply = decodeEnvelope(deliverNow(malformed));
    ASSERT_TRUE(std::holds_alternative<PlatformError>(reply));
    const PlatformError& error = std::get<PlatformError>(reply);
    EXPECT_EQ(error.code, kMalformedCallErrorCode);
    ASSERT_TRUE(error.message.has_value());
    // The decoder's own text is passed on, so the host can see where its message went wrong.
    EXPECT_NE(error.message->find("offset"), std::string::npos) << *error.message;
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(MethodChannelTest, SuspendedCallKeepsItsHandlerWhenReplaced) {
  const DeferredReply gate;
  const std::string label = "first handler";
  // The gate and the label are copied into the closure. A coroutine lambda reads its captures from
  // the closure object and not from its own frame, so they are valid only as long as that object
  // exists.
  channel->setMethodCallHandler([gate, label](const MethodCall&) -> QCoro::Task<Value> {
    const Bytes opened = co_await gate.wait();
    // Reads the closure's captures after resuming: the closure must still be alive.
    co_return ValueList{label, static_cast<int>(opened.size())};
  });

  const auto reply = startTask(host->deliver(kChannel, encodeMethodCall("slow")));
  kest::test::drainEvents();
  EXPECT_FALSE(reply->finished);

  // Replacing the handler while the first call is suspended must not destroy the closure that call
  // is running in. The new handler applies to later calls.
  channel->setMethodCallHandler(
      [](const MethodCall&) -> QCoro::Task<Value> { co_return "second handler"; });
  gate.resolve(Bytes{1, 2, 3});
  kest::test::drainEvents();

  ASSERT_TRUE(reply->finished);
  // The 3 is the size of the bytes passed to the gate, which shows that the handler really resumed
  // and read the answer.
  EXPECT_EQ(decodeEnvelope(reply->get()), Envelope(Value(ValueList{"first handler", 3})));
}

TEST_F(MethodChannelTest, HandlerFinishingAfterChannelIsGoneStillReplies) {
  const DeferredReply gate;
  channel->setMethodCallHandler([gate](const MethodCall&) -> QCoro::Task<Value> {
    co_return static_cast<int>((co_await gate.wait()).size());
  });
  const auto reply = startTask(host->deliver(kChannel, encodeMethodCall("slow")));

  // The channel goes away while its handler waits at the gate. The pending call must therefore not
  // depend on the channel object to encode and return its reply.
  channel.reset();
  gate.resolve(Bytes{9});
  kest::test::drainEvents();

  ASSERT_TRUE(reply->finished);
  // The gate receives one byte, so the handler returns 1.
  EXPECT_EQ(reply->get(), encodeSuccessEnvelope(1));
}

TEST_F(MethodChannelTest, HostDeliveryToUnknownOrDestroyedChannelIsNotImplemented) {
  channel->setMethodCallHandler([](const MethodCall&) -> QCoro::Task<Value> { co_return 1; });
  const auto unknown = startTask(host->callModule("kest/other", "ping"));
  // Started before the reset below, so this call finds the channel and gets the handler's value.
  // The same call made after the reset gets the empty reply, just like one to a name that was
  // never attached.
  const auto attached = startTask(host->callModule(kChannel, "ping"));
  channel.reset();
  const auto destroyed = startTask(host->callModule(kChannel, "ping"));
  kest::test::drainEvents();

  ASSERT_TRUE(unknown->finished && attached->finished && destroyed->finished);
  EXPECT_EQ(unknown->get(), Envelope(EmptyReply{}));
  EXPECT_EQ(attached->get(), Envelope(Value(1)));
  EXPECT_EQ(destroyed->get(), Envelope(EmptyReply{}));
}

}  // namespace
}  // namespace kest::channel
