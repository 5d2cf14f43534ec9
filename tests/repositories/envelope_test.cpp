// The envelope handling shared by the workout and health-score repositories: the request of
// every operation, and every failure re-raised as a GeneralException with the failure's text.
#include <gtest/gtest.h>

#include "api/general_exception.h"
#include "enveloped_operations.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using samples::Json;
using EnvelopeTest = BackendTest;

// Each operation runs in turn against the same server and container: the reply is scripted first,
// then the call is made, then the last recorded request is compared with the table's row. An
// operation added to envelopedOperations() is checked here without further code.
TEST_F(EnvelopeTest, EveryOperationSendsItsGetWithTheKey) {
  for (const auto& operation : envelopedOperations()) {
    SCOPED_TRACE(operation.name);
    server.answer("GET", operation.path, jsonReply(samples::envelopeBody(operation.validResult)));
    // get() raises the task's failure again, so this line also shows that the operation can read
    // its validResult.
    EXPECT_NO_THROW(runTask(operation.run(container)).get());
    // The server keeps the requests of earlier iterations, so the one just made is the last.
    const RecordedRequest& request = server.requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, operation.path);
    // The items are compared as a list of pairs, so their order counts as well as their names and
    // values.
    EXPECT_EQ(request.queryItems(), operation.query);
    EXPECT_EQ(request.header("authorization"), std::string("Apikey ") + kTestApiKey);
  }
}

// Runs each failure case against each operation, ten cases by seven operations, with the expected
// text completed per operation from the placeholders.
TEST_F(EnvelopeTest, EveryFailureBecomesAGeneralExceptionWithItsText) {
  struct Case {
    std::string name;
    ScriptedReply reply;
    // The GeneralException's message; "<op>" stands for the operation's name, "<path>" for its
    // path and "<wrong result>" for a result of the other JSON container type.
    std::string message;
  };
  // The refusal with a message also carries a "result", and the error status comes with a body
  // that reports success: the refusal and the status decide the text before "result" is looked at.
  const std::vector<Case> cases = {
      {"refusal without message", jsonReply(R"({"success": false})"), "Exception: Error <op>"},
      {"refusal with null message", jsonReply(R"({"success": false, "error_message": null})"),
       "Exception: Error <op>"},
      {"refusal with message",
       jsonReply(R"({"success": false, "error_message": "Quota exceeded", "result": []})"),
       "Exception: Quota exceeded"},
      {"no success", jsonReply(R"({"result": []})"),
       "JSON key \"success\": required key is missing"},
      {"success as text", jsonReply(R"({"success": "true", "result": []})"),
       "JSON key \"success\": expected a boolean, got a string"},
      {"top-level array", jsonReply("[]"), "JSON value: expected an object, got an array"},
      {"not JSON", jsonReply("<html>oops</html>"), "GET <path> returned a body that is not JSON"},
      {"error status", jsonReply(R"({"success": true, "result": []})", 500),
       "GET <path> returned status 500"},
      {"result missing", jsonReply(R"({"success": true})"),
       "JSON key \"result\": expected <kind>, got null"},
      {"result of the wrong kind", {}, "JSON key \"result\": expected <kind>, got <wrong kind>"},
  };
  for (const auto& operation : envelopedOperations()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(operation.name + ": " + c.name);
      ScriptedReply reply = c.reply;
      // This body depends on the operation, so the table leaves its reply empty and it is built
      // here: a list operation is sent {} and an object operation []. The string must stay equal
      // to the case's name, or the empty reply would be scripted instead.
      if (c.name == "result of the wrong kind")
        reply =
            jsonReply(samples::envelopeBody(operation.listResult ? Json::object() : Json::array()));
      server.answer("GET", operation.path, reply);
      const auto outcome = runTask(operation.run(container));

      // A copy, because the table's text is filled in again for the next operation.
      std::string expected = c.message;
      // Replaces the first occurrence only and leaves a text without the placeholder as it is, so
      // all four replacements can run on every case.
      const auto replace = [&](const std::string& from, const std::string& to) {
        if (const auto at = expected.find(from); at != std::string::npos)
          expected.replace(at, from.size(), to);
      };
      replace("<op>", operation.name);
      replace("<path>", operation.path);
      // "<kind>" does not match inside "<wrong kind>", because the opening bracket is part of the
      // search. For fetchEquipment the last case becomes "expected an array, got an object".
      replace("<kind>", operation.listResult ? "an array" : "an object");
      replace("<wrong kind>", operation.listResult ? "an object" : "an array");
      const auto error = errorAs<api::GeneralException>(outcome);
      // Leaves the test on a missing or different failure, so the lines below can dereference
      // error.
      ASSERT_TRUE(error) << failureChain(outcome);
      EXPECT_EQ(error->message(), expected);
      // what() puts "Exception: " before the message even when the message begins with it: a
      // refusal without a message gives "Exception: Exception: Error fetchEquipment".
      EXPECT_EQ(std::string(error->what()), "Exception: " + expected);
    }
  }
}

// Covers a connection reset inside a valid body first, while the scripted server is still the
// configured one, and then a base URL that refuses connections.
TEST_F(EnvelopeTest, TransportFailuresAreReRaisedWithTheirText) {
  for (const auto& operation : envelopedOperations()) {
    SCOPED_TRACE(operation.name);
    server.answer("GET", operation.path,
                  {.body = QByteArray::fromStdString(samples::envelopeBody(operation.validResult)),
                   .fault = ScriptedReply::Fault::ResetMidBody});
    const auto reset = errorAs<api::GeneralException>(runTask(operation.run(container)));
    ASSERT_TRUE(reset);
    // Only some text is required for a reset, whereas the refused connection below has its exact
    // text checked.
    EXPECT_FALSE(reset->message().empty());
  }
  configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
  drainEvents();  // the options client is read afresh after the turn
  for (const auto& operation : envelopedOperations()) {
    SCOPED_TRACE(operation.name);
    const auto refused = errorAs<api::GeneralException>(runTask(operation.run(container)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), "Connection refused");
  }
}

}  // namespace
}  // namespace kest::test
