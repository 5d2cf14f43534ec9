// The API key never shows in an error: not in messages, not in the failures nested in them,
// also when the server echoes the key back in its answer.
#include <gtest/gtest.h>

#include "api/plain_operations.h"
#include "enveloped_operations.h"
#include "repositories/repository_holders.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using samples::Json;
using Fault = ScriptedReply::Fault;

// Quotes the test key the way a request header would carry it, so an error message that repeats
// the answer unchanged would give the key away.
const std::string kEcho = std::string("you sent Authorization: Apikey ") + kTestApiKey;

struct Scenario {
  std::string name;
  // Takes the operation's own valid body, so a scenario can cut a good answer short. It is null
  // for the refused connection, where there is nothing to answer.
  std::function<ScriptedReply(const std::string& validBody)> reply;
  // True where the failure text must show the key replaced by "[redacted]". It can be false
  // although the answer holds the key; then only the key's absence is checked.
  bool echoesKey;
};

class ApiKeySecrecyTest : public BackendTest {
 protected:
  // Fails unless `outcome` failed without the key anywhere in its chain of failures.
  template <class T>
  void expectKeyKept(const TaskOutcome<T>& outcome, bool echoed) {
    // A fatal assertion returns from this helper only, so the caller still goes on to its next
    // operation.
    ASSERT_TRUE(outcome.error);
    const std::string chain = failureChain(outcome);
    EXPECT_EQ(chain.find(kTestApiKey), std::string::npos) << chain;
    // The mark shows that the answer did reach the message, so the check above did not pass merely
    // because the text was left out.
    if (echoed) {
      EXPECT_NE(chain.find("[redacted]"), std::string::npos) << chain;
    }
  }

  // Every scenario against the server, then the refused connection.
  void forEveryScenario(const std::vector<Scenario>& scenarios,
                        const std::function<void(const Scenario&)>& check) {
    for (const auto& scenario : scenarios) {
      SCOPED_TRACE(scenario.name);
      check(scenario);
    }
    // This comes last because the configuration stays on the refusing address, and no scripted
    // answer would be reached after it.
    configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
    drainEvents();
    check({"refused", nullptr, false});
  }
};

TEST_F(ApiKeySecrecyTest, PlainClientErrorsAndTheRepositoryFailuresAroundThem) {
  const std::vector<Scenario> scenarios = {
      {"status with echo", [](const std::string&) { return jsonReply(kEcho, 500); }, true},
      {"invalid JSON with echo", [](const std::string&) { return jsonReply(kEcho); }, true},
      {"echo inside result",
       [](const std::string&) {
         return jsonReply(Json{{"result", kEcho}}.dump());
       },
       true},
      {"reset mid-body",
       [](const std::string& valid) {
         // The body is a valid one, so the failure comes from the broken connection and not from
         // the content.
         return ScriptedReply{.body = QByteArray::fromStdString(valid),
                              .fault = Fault::ResetMidBody};
       },
       false},
  };
  forEveryScenario(scenarios, [&](const Scenario& scenario) {
    for (const auto& operation : plainOperations()) {
      SCOPED_TRACE(operation.name);
      // Calling an empty std::function throws, so the refused scenario must skip the scripting.
      if (scenario.reply)
        server.answer(operation.method, operation.path, scenario.reply(operation.validBody));
      const auto outcome = runTask(operation.run(*plainClient()));
      // The submission reads no body, so an answer of 200 is a success there.
      if (!outcome.error && !operation.readsResult) continue;
      expectKeyKept(outcome, scenario.echoesKey);
    }
    // No answers are scripted here: these calls meet what the loop above left on the server for
    // their paths. The repositories are read anew in each scenario because the last one runs after
    // the configuration has changed.
    auto assessments = container.read(repositories::assessmentsRepositoryProvider);
    auto prescriptions = container.read(repositories::prescriptionsRepositoryProvider);
    expectKeyKept(runTask(assessments->getAssessmentCategories(kTestUserId)), scenario.echoesKey);
    expectKeyKept(runTask(assessments->getAssessment(12)), scenario.echoesKey);
    expectKeyKept(runTask(prescriptions->getBodySegmentExercises(kTestUserId)), scenario.echoesKey);
  });
}

TEST_F(ApiKeySecrecyTest, OptionsBasedFailures) {
  // Only the refusal, whose error_message is the echo, must show the redacted mark; the other
  // answers also carry the key in places, but need only keep it out of the failure.
  const std::vector<Scenario> scenarios = {
      {"refusal with echo",
       [](const std::string&) {
         return jsonReply(Json{{"success", false}, {"error_message", kEcho}}.dump());
       },
       true},
      {"status with echo", [](const std::string&) { return jsonReply(kEcho, 500); }, false},
      {"invalid JSON with echo", [](const std::string&) { return jsonReply(kEcho); }, false},
      {"echo inside result",
       [](const std::string&) { return jsonReply(samples::envelopeBody(Json::array({kEcho}))); },
       false},
      {"reset mid-body",
       [](const std::string& valid) {
         return ScriptedReply{.body = QByteArray::fromStdString(valid),
                              .fault = Fault::ResetMidBody};
       },
       false},
  };
  forEveryScenario(scenarios, [&](const Scenario& scenario) {
    for (const auto& operation : envelopedOperations()) {
      SCOPED_TRACE(operation.name);
      if (scenario.reply)
        server.answer("GET", operation.path,
                      scenario.reply(samples::envelopeBody(operation.validResult)));
      // Every operation must fail in every scenario here, as no success is let through the way the
      // plain test does for the submission.
      expectKeyKept(runTask(operation.run(container)), scenario.echoesKey);
    }
  });
}

}  // namespace
}  // namespace kest::test
