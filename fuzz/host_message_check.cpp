/*
 * Runs one host message through a module instance built for that call and compares the state
 * before and after it. The instance is first configured and given nonzero counters, so a lost key
 * or a wrongly reset counter shows up as a difference. The message is then decoded a second time
 * here, apart from the channel, and that result picks which expectations the reply, keys and usage
 * must meet.
 */
#include "host_message_check.h"

#include <optional>
#include <string>
#include <variant>

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include "channel/method_channel.h"
#include "channel/method_codec.h"
#include "fuzz_check.h"
#include "module/configuration_reader.h"
#include "module/method_channel_service.h"
#include "module/module_keys_manager.h"
#include "module_harness.h"

namespace kest::fuzz {
namespace {

using channel::Envelope;
using channel::PlatformError;
using channel::Value;

// Sets every key, so a later message that changes nothing is told apart from one that resets.
constexpr const char* kEarlierConfiguration = R"({
  "apiKey": "k-1", "userId": "u-1", "assessmentId": 7, "primaryColor": "#112233",
  "isAppBarTransparent": true, "fontFamily": "Serif", "startingPage": "assessments",
  "apiBaseUrl": "http://localhost:8080", "workout_categories": [{"tag": "core"}], "reliefId": 3,
  "dashboard_items": ["minis"],
  "theme": {"colors": {"kest_navy": "#000000"}, "text_styles": {"label_small": {"size": 11}}}
})";

// The channel's reply waits on a nested event loop, which needs an application object.
void ensureApplication() {
  // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
  // Being static, it is built on the first call and shared by later ones, as a process may hold
  // only one.
  static int argc = 1;
  static char name[] = "fuzzer";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

bool isNullSuccess(const Envelope& reply) {
  const auto* value = std::get_if<Value>(&reply);
  return value != nullptr && value->isNull();
}

bool isErrorWithCode(const Envelope& reply, std::string_view code) {
  const auto* error = std::get_if<PlatformError>(&reply);
  return error != nullptr && error->code == code;
}

// Predicts the outcome by running the reader directly on the argument. An argument that is no
// string and a ConfigurationError both give nullopt, because the caller expects the same handler
// error for either.
std::optional<module::ModuleKeysUpdate> readableConfiguration(const Value& argument) {
  if (!argument.isString()) return std::nullopt;
  try {
    return module::readConfiguration(argument.asString());
  } catch (const module::ConfigurationError&) {
    return std::nullopt;  // any other exception escapes: the reader promises only this one
  }
}

}  // namespace

void checkHostMessage(const channel::Bytes& message) {
  ensureApplication();
  test::ModuleHarness host;
  check(isNullSuccess(host.configure(kEarlierConfiguration)), "earlier configuration accepted");
  auto usage = host.container().controller(module::usageDataManagerProvider);
  usage->incrementAssessmentsStarted();
  usage->incrementWorkoutsCompleted();
  // Both snapshots are taken after the setup and before the delivery, so any difference later
  // comes from the message alone.
  const module::ModuleKeys keysBefore = host.keys();
  const module::UsageData usageBefore = host.usage();

  channel::MethodChannel* channel = host.container().read(module::methodChannelProvider);
  // The reply must decode: a CodecError escaping here is a finding.
  const Envelope reply = channel::decodeEnvelope(QCoro::waitFor(channel->handleIncoming(message)));

  // Stays empty when decoding throws, which is how the malformed case reaches the branch below.
  std::optional<channel::MethodCall> call;
  try {
    call = channel::decodeMethodCall(message);
  } catch (const channel::CodecError&) {
  }
  if (!call) {
    check(isErrorWithCode(reply, channel::kMalformedCallErrorCode), "malformed call: error reply");
    check(host.keys() == keysBefore, "malformed call: keys unchanged");
    check(host.usage() == usageBefore, "malformed call: counters unchanged");
    return;
  }
  if (call->method != "getResult") {
    check(isNullSuccess(reply), "other method: null success reply");
    check(host.keys() == keysBefore, "other method: keys unchanged");
    check(host.usage() == usageBefore, "other method: counters unchanged");
    return;
  }
  // Checked before the argument is judged, since the reset is expected even for a refused
  // configuration: a "getResult" carrying a number must zero the counters yet leave the keys
  // alone.
  check(host.usage() == module::UsageData{}, "getResult: counters start again");
  if (const auto update = readableConfiguration(call->arguments)) {
    check(isNullSuccess(reply), "readable configuration: null success reply");
    // The expected keys are built from the snapshot, so a key that the update leaves out must
    // still hold its earlier value.
    check(host.keys() == keysBefore.copyWith(*update), "readable configuration: keys merged");
  } else {
    check(isErrorWithCode(reply, channel::kHandlerErrorCode), "refused configuration: error reply");
    check(host.keys() == keysBefore, "refused configuration: keys unchanged");
  }
}

}  // namespace kest::fuzz
