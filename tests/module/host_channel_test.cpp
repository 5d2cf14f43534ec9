// The host channel end to end: configuration messages as bytes through the channel, the
// resulting module keys and counters, error replies, and the exit routine.
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "channel/platform_error.h"
#include "module/configuration_reader.h"
#include "module/method_channel_service.h"
#include "module/module_keys_manager.h"
#include "module_harness.h"
#include "support/event_loop.h"

using namespace kest::module;
using kest::channel::Envelope;
using kest::channel::PlatformError;
using kest::channel::Value;
using kest::test::ModuleHarness;

namespace {

// Success means an envelope with a null value. A reply that carries any other value fails this
// test just as an error does.
bool isSuccess(const Envelope& reply) {
  return std::holds_alternative<Value>(reply) && std::get<Value>(reply).isNull();
}
bool isError(const Envelope& reply) {
  return std::holds_alternative<PlatformError>(reply);
}

// A theme whose colour "a" is `depth` arrays nested in one another.
std::string colorsNestedTo(int depth) {
  // The arrays sit inside three objects, so the text is depth + 3 levels deep: colorsNestedTo(2)
  // gives {"theme": {"colors": {"a": [[]]}}}, which has five.
  return R"({"theme": {"colors": {"a": )" + std::string(depth, '[') + std::string(depth, ']') +
         "}}}";
}

// Makes two counters differ from zero, so that a reset, or the lack of one, can be seen.
void countSomeUsage(ModuleHarness& h) {
  auto usage = h.container().controller(usageDataManagerProvider);
  usage->incrementAssessmentsStarted();
  usage->incrementWorkoutsStarted();
}

// Gives a value for every key the tests below look at, plus one unknown key, which must be passed
// over and not refused.
const char* kFullConfiguration = R"({
  "apiKey": "k-123", "userId": "u-1", "assessmentId": 7, "primaryColor": "#112233",
  "isAppBarTransparent": true, "fontFamily": "Serif", "startingPage": "assessments",
  "apiBaseUrl": "http://localhost:8080", "workout_categories": [{"tag": "core"}], "reliefId": 3,
  "dashboard_items": ["minis", "assessments"],
  "theme": {"colors": {"kest_navy": "#000000"}, "text_styles": {"label_small": {"size": 11}}},
  "unknownKey": "ignored"
})";

TEST(HostChannel, AFullConfigurationFillsEveryKey) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  const ModuleKeys k = h.keys();
  EXPECT_EQ(k.apiKey, "k-123");
  EXPECT_EQ(k.userId, "u-1");
  EXPECT_EQ(k.assessmentId, 7);
  EXPECT_EQ(k.primaryColor, "#112233");
  EXPECT_TRUE(k.isAppBarTransparent);
  EXPECT_EQ(k.fontFamily, "Serif");
  EXPECT_EQ(k.startingPage, "assessments");
  EXPECT_EQ(k.apiBaseUrl, "http://localhost:8080");
  EXPECT_EQ(k.workoutCategories, (std::vector<Json>{Json{{"tag", "core"}}}));
  EXPECT_EQ(k.reliefId, 3);
  EXPECT_EQ(k.dashboardItems, (std::vector<std::string>{"minis", "assessments"}));
  // The "theme" object is split in two: its "colors" become colorTheme and its "text_styles"
  // become textTheme, each without the outer key.
  EXPECT_EQ(k.colorTheme, (Json{{"kest_navy", "#000000"}}));
  EXPECT_EQ(k.textTheme, (Json{{"label_small", {{"size", 11}}}}));
}

// What a missing key does depends on the key. The API key and the workout categories are emptied,
// the dashboard items go back to the default list, and the assessment id, the relief id and the
// starting page keep their earlier values.
TEST(HostChannel, LaterMessagesMergeByTheRulesOfEachKey) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  // No apiKey, no assessmentId, no dashboard_items, a theme without colors.
  ASSERT_TRUE(isSuccess(h.configure(R"({"userId": "u-2", "theme": {"text_styles": {}}})")));
  ModuleKeys k = h.keys();
  EXPECT_EQ(k.apiKey, "");
  EXPECT_EQ(k.userId, "u-2");
  EXPECT_EQ(k.assessmentId, 7);
  EXPECT_EQ(k.reliefId, 3);
  EXPECT_EQ(k.startingPage, "assessments");
  EXPECT_EQ(k.workoutCategories, std::vector<Json>{});
  EXPECT_EQ(k.dashboardItems, ModuleKeys::defaultDashboardItems());
  EXPECT_EQ(k.colorTheme, (Json{{"kest_navy", "#000000"}}));  // kept inside "theme"
  // An empty object is a given value, so it replaces the earlier text styles, whereas the missing
  // "colors" left the colours alone.
  EXPECT_EQ(k.textTheme, Json::object());

  // Without "theme" (or with a null one) both overrides are cleared.
  ASSERT_TRUE(isSuccess(h.configure(R"({"theme": null, "dashboard_items": []})")));
  // keys() returns a copy, so it has to be read again after each message.
  k = h.keys();
  EXPECT_EQ(k.colorTheme, Json::object());
  EXPECT_EQ(k.textTheme, Json::object());
  // An empty list is taken as it is; only a missing one brings back the default items.
  EXPECT_TRUE(k.dashboardItems.empty());

  // Nulls count as missing.
  ASSERT_TRUE(isSuccess(h.configure(R"({"assessmentId": null, "apiKey": null})")));
  // The 7 comes from the first message and has outlived two messages without the key and one with
  // null.
  EXPECT_EQ(h.keys().assessmentId, 7);
  EXPECT_EQ(h.keys().apiKey, "");
}

TEST(HostChannel, TheSameConfigurationTwiceGivesEqualKeys) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  const ModuleKeys first = h.keys();
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  EXPECT_EQ(h.keys(), first);
}

// Even an empty configuration starts the counting anew, so the counters cover the time since the
// latest configuration message.
TEST(HostChannel, EveryConfigurationMessageResetsTheCounters) {
  ModuleHarness h;
  countSomeUsage(h);
  ASSERT_TRUE(isSuccess(h.configure("{}")));
  EXPECT_EQ(h.usage(), UsageData{});
}

// A method other than "getResult" is still answered with success, although its argument is ignored
// even when it looks like a configuration.
TEST(HostChannel, OtherMethodsChangeNothing) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  countSomeUsage(h);
  const ModuleKeys keys = h.keys();
  const UsageData usage = h.usage();
  EXPECT_TRUE(isSuccess(h.send("setConfig", Value(R"({"apiKey": "other"})"))));
  EXPECT_EQ(h.keys(), keys);
  EXPECT_EQ(h.usage(), usage);
}

// The argument is a channel value and not a string, so that the table can also hold arguments of
// the wrong type or none at all.
struct Malformed {
  const char* name;
  Value argument;
};

class MalformedConfiguration : public testing::TestWithParam<Malformed> {};

// The message is read as a whole before any key changes, so a refusal cannot leave some keys new
// and others old. The counters behave differently: they are back at zero even though the message
// was refused.
TEST_P(MalformedConfiguration, IsRefusedWithAnErrorReplyAndLeavesTheKeysAsTheyWere) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure(kFullConfiguration)));
  countSomeUsage(h);
  const ModuleKeys before = h.keys();

  // Uses send() because configure() takes only text, while some rows pass a number, a map or
  // nothing.
  const Envelope reply = h.send("getResult", GetParam().argument);
  ASSERT_TRUE(isError(reply)) << GetParam().name;
  const auto& error = std::get<PlatformError>(reply);
  EXPECT_FALSE(error.code.empty());
  ASSERT_TRUE(error.message.has_value());
  EXPECT_FALSE(error.message->empty());
  EXPECT_EQ(h.keys(), before) << GetParam().name;
  EXPECT_EQ(h.usage(), UsageData{}) << "counters are reset before the configuration is read";
}

// The rows go from text that is not JSON, through a wrong top level or argument type, to single
// keys of the wrong type. Numbers are strict: 12.0 is refused for an id although it is whole, and
// 18446744073709551615 is refused because it exceeds the largest signed 64-bit value,
// 9223372036854775807.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedConfiguration,
    testing::Values(
        Malformed{"not JSON", Value("{apiKey: 1")}, Malformed{"empty text", Value("")},
        Malformed{"top-level array", Value(R"(["apiKey"])")},
        Malformed{"top-level string", Value(R"("config")")},
        Malformed{"top-level null", Value("null")},
        Malformed{"argument not a string", Value(std::int32_t{42})},
        Malformed{"argument missing", Value()},
        Malformed{"argument a map", Value(kest::channel::ValueMap{{Value("apiKey"), Value("k")}})},
        Malformed{"apiKey number", Value(R"({"apiKey": 5})")},
        Malformed{"userId bool", Value(R"({"userId": true})")},
        Malformed{"assessmentId fractional", Value(R"({"assessmentId": 12.5})")},
        Malformed{"assessmentId real", Value(R"({"assessmentId": 12.0})")},
        Malformed{"assessmentId string", Value(R"({"assessmentId": "12"})")},
        Malformed{"reliefId beyond 64 bits", Value(R"({"reliefId": 18446744073709551615})")},
        Malformed{"primaryColor number", Value(R"({"primaryColor": 3})")},
        Malformed{"isAppBarTransparent string", Value(R"({"isAppBarTransparent": "yes"})")},
        Malformed{"fontFamily list", Value(R"({"fontFamily": ["a"]})")},
        Malformed{"startingPage object", Value(R"({"startingPage": {}})")},
        Malformed{"apiBaseUrl number", Value(R"({"apiBaseUrl": 8080})")},
        Malformed{"workout_categories object", Value(R"({"workout_categories": {}})")},
        Malformed{"dashboard_items element", Value(R"({"dashboard_items": ["assessments", 3]})")},
        Malformed{"dashboard_items string", Value(R"({"dashboard_items": "minis"})")},
        Malformed{"theme string", Value(R"({"theme": "dark"})")},
        Malformed{"colors list", Value(R"({"theme": {"colors": []}})")},
        Malformed{"text_styles number", Value(R"({"theme": {"text_styles": 1}})")},
        Malformed{"nesting too deep", Value(colorsNestedTo(100'000))},
        // A bad key after good ones: nothing of the message applies.
        Malformed{"late bad key",
                  Value(R"({"apiKey": "new", "startingPage": "minis", "reliefId": "x"})")}),
    [](const testing::TestParamInfo<Malformed>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "top-level
      // array" becomes "top_level_array". Names must still differ after the replacement. The cast
      // is needed because isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Hosts show and log the error reply: it names what was wrong and where, never the text it read
// (here an API key with letters of two bytes), and it is always valid UTF-8.
TEST(HostChannel, ErrorRepliesToMalformedConfigurationsQuoteNothingOfThem) {
  const std::string key = "SECRET-k\u00e9y-\u00fc\u00fc\u00fc";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut inside the key", R"({"apiKey": ")" + key},
      {"cut inside a letter of the key", R"({"apiKey": ")" + key.substr(0, key.size() - 1)},
      {"junk after the key", R"({"apiKey": ")" + key + R"(" x})"},
      {"the key unquoted", R"({"apiKey": )" + key + "}"},
      {"a missing comma after the key", R"({"apiKey": ")" + key + R"(" "userId": "u"})"},
      {"a control character in the key", R"({"apiKey": ")" + key + "\x01" + key + R"("})"},
      {"a bad escape in the key", R"({"apiKey": ")" + key + R"(\q"})"},
      {"ill-formed UTF-8 in the key", R"({"apiKey": ")" + key + "\xC3(" + R"("})"},
      {"a number out of range after the key", R"({"apiKey": ")" + key + R"(", "reliefId": 1e400})"},
      {"a wrong type beside the key", R"({"apiKey": ")" + key + R"(", "userId": ["u"]})"},
  };
  ModuleHarness h;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Envelope reply = h.send("getResult", Value(c.text));
    ASSERT_TRUE(isError(reply));
    const auto& error = std::get<PlatformError>(reply);
    ASSERT_TRUE(error.message.has_value());
    const std::string& message = *error.message;
    EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
    EXPECT_EQ(QString::fromUtf8(message).toStdString(), message) << "not valid UTF-8";
  }
}

// The parser reports a number beyond a double's range apart from syntax errors; the reader
// still refuses it with its own error.
TEST(ConfigurationReader, ANumberBeyondADoubleIsInvalidJson) {
  // A double ends near 1.8e308. The number is tried under a known key, deep inside the free-form
  // colours and as the whole text, since each must end in the same kind of error.
  for (const char* text : {R"({"reliefId": 1e400})", R"({"theme": {"colors": [-1e999]}})", "1e400"})
    EXPECT_THROW((void)readConfiguration(text), ConfigurationError) << text;
}

// Deeply nested text once exhausted the stack while it was parsed and copied; it is refused.
TEST(ConfigurationReader, NestingIsLimited) {
  const Json nested = readConfiguration(colorsNestedTo(60)).colorTheme.value();
  // The compact text is {"a": with 5 characters, 60 opening and 60 closing brackets, and the last
  // brace: 126 in all. This shows that no level was lost.
  EXPECT_EQ(nested.dump().size(), 2 * 60 + 6);
  // With the three objects around them, 60 arrays make 63 levels and are accepted, while 63 arrays
  // make 66 and are refused.
  for (const int depth : {63, 100'000})
    EXPECT_THROW((void)readConfiguration(colorsNestedTo(depth)), ConfigurationError) << depth;
}

// The log is compared as soon as exitSDK returns, so both entries must be there by then. The
// counters have to come first, and their text must match to the letter, including the order of the
// names.
TEST(ExitRoutine, SendsTheCountersThenAsksToClose) {
  ModuleHarness h;
  ASSERT_TRUE(isSuccess(h.configure("{}")));
  exitSDK(h.container());
  EXPECT_EQ(h.log, (std::vector<std::string>{
                       R"(receiveResult {"assessmentsStarted":0,"assessmentsSubmitted":0,)"
                       R"("exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})",
                       "close"}));
}

// Closing must not depend on the reply to "receiveResult". No configuration is sent here, so the
// two counted starts are not reset and appear in the message.
TEST(ExitRoutine, ClosesEvenWhenTheHostNeverAnswers) {
  ModuleHarness h(ModuleHarness::Host::NeverAnswers);
  countSomeUsage(h);
  exitSDK(h.container());
  ASSERT_EQ(h.log.size(), 2u);
  EXPECT_EQ(h.log[0], R"(receiveResult {"assessmentsStarted":1,"assessmentsSubmitted":0,)"
                      R"("exercisesViewed":0,"workoutsStarted":1,"workoutsCompleted":0})");
  EXPECT_EQ(h.log[1], "close");
}

TEST(ExitRoutine, WorksAfterTheServiceHolderWasDiscarded) {
  ModuleHarness h;
  kest::test::drainEvents();  // the start-up read is unwatched: its service is discarded
  // Shows that the service really is gone; without this the steps below would only repeat the
  // ordinary case.
  EXPECT_FALSE(h.container().exists(invokeMethodChannelProvider));
  // The handler registered at start-up still answers.
  ASSERT_TRUE(isSuccess(h.configure(R"({"userId": "u-9"})")));
  EXPECT_EQ(h.keys().userId, "u-9");
  exitSDK(h.container());
  // One "receiveResult" and one "close". The configuration calls go from the host to the module
  // and are not logged.
  EXPECT_EQ(h.log.size(), 2u);
  // Reading the holder again registered a new handler in place of the first; it works the same.
  ASSERT_TRUE(isSuccess(h.configure(R"({"userId": "u-10"})")));
  EXPECT_EQ(h.keys().userId, "u-10");
}

// Two modules live side by side in one process, so state kept in a global or static variable would
// show up here as a user id in the wrong module.
TEST(ModuleInstances, ShareNothing) {
  ModuleHarness a;
  ModuleHarness b;
  ASSERT_TRUE(isSuccess(a.configure(R"({"userId": "only-a"})")));
  EXPECT_EQ(a.keys().userId, "only-a");
  EXPECT_EQ(b.keys().userId, "");
}

}  // namespace
