// The options-based client: base URL and path joined as text, the query encoded, the default
// authorization header, JSON decoding, and the statuses and bodies it refuses.
#include <gtest/gtest.h>

#include "api/bad_response_error.h"
#include "api/options_client.h"
#include "api/transport_error.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using samples::Json;
using OptionsClientTest = BackendTest;

// Checks the URL as exact text, without sending a request.
TEST(OptionsClientUrlTest, JoinsBaseAndPathAsTextAndEncodesTheQuery) {
  struct Case {
    std::string base;
    std::string path;
    api::QueryParameters query;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"http://h:1", "/api/v1/x", {}, "http://h:1/api/v1/x"},
      {"http://h:1/", "/api/v1/x", {}, "http://h:1/api/v1/x"},
      {"https://h/prefix/", "/api/v1/x", {}, "https://h/prefix/api/v1/x"},
      {"https://h//a///b", "//c", {}, "https://h/a/b/c"},
      {"", "/api/v1/x", {}, "/api/v1/x"},
      {"http://h",
       "/q",
       {{"user_id", "u 1"}, {"available_equipment[3]", "3"}, {"tags", "a&b=c/ü"}},
       "http://h/q?user_id=u%201&available_equipment%5B3%5D=3&tags=a%26b%3Dc%2F%C3%BC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base + " " + c.path);
    const api::OptionsClient client(c.base, "k", {});
    EXPECT_EQ(client.urlFor(c.path, c.query), c.expected);
    // Comparing the whole map also proves that no other default header is set.
    EXPECT_EQ(client.headers(), (api::Headers{{"authorization", "Apikey k"}}));
  }
}

TEST_F(OptionsClientTest, SendsTheJoinedUrlWithTheKeyAndDecodesJson) {
  // The base ends in a slash and the path begins with one; the request must arrive with a single
  // slash between them.
  configure(kTestApiKey, server.baseUrl() + "/backend/");
  server.answer("GET", "/backend/api/v1/exercises/equipment",
                jsonReply(R"({"success": true, "result": ["Grün", 2.5]})"));
  // Read after configure(), since the client takes its address and key from the keys current at
  // that moment.
  const auto client = container.read(api::optionsClientProvider);

  const auto outcome = runTask(client->get("/api/v1/exercises/equipment",
                                           {{"available_equipment[3]", "3"}, {"user_id", "u 1"}}));
  // The whole decoded document comes back, with "success" still around "result".
  EXPECT_EQ(outcome.get(), Json::parse(R"({"success": true, "result": ["Grün", 2.5]})"));
  const RecordedRequest& request = server.requests().back();
  EXPECT_EQ(request.path, "/backend/api/v1/exercises/equipment");
  EXPECT_EQ(request.query, "available_equipment%5B3%5D=3&user_id=u%201");
  // The raw query shows what was sent; the decoded items show that the encoding can be undone
  // without loss.
  EXPECT_EQ(request.queryItems(), (std::vector<std::pair<std::string, std::string>>{
                                      {"available_equipment[3]", "3"}, {"user_id", "u 1"}}));
  EXPECT_EQ(request.header("authorization"), "Apikey key-5b1e-secret");
}

TEST_F(OptionsClientTest, AcceptsEvery2xxAndRefusesOtherStatusesAndNonJsonBodies) {
  struct Case {
    ScriptedReply reply;
    std::optional<std::string> refusal;  // the BadResponseError's text, when refused
  };
  // The 404 and 500 replies carry valid JSON, so the status alone refuses them, even where the
  // body claims success. An empty body is refused like any other text that is not JSON.
  const std::vector<Case> cases = {
      {jsonReply("{}", 200), std::nullopt},
      {jsonReply("{}", 201), std::nullopt},
      {jsonReply("{}", 299), std::nullopt},
      {jsonReply("{}", 404), "GET /x returned status 404"},
      {jsonReply(R"({"success": true})", 500), "GET /x returned status 500"},
      {jsonReply("not JSON"), "GET /x returned a body that is not JSON"},
      {jsonReply(""), "GET /x returned a body that is not JSON"},
      // Deep enough to exhaust the stack if it were kept.
      {jsonReply(R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "b": 1})"),
       "GET /x returned JSON nested too deeply"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.status);
    server.answer("GET", "/x", c.reply);
    const auto outcome = runTask(container.read(api::optionsClientProvider)->get("/x"));
    // Every accepted case sends "{}", so one comparison with an empty object serves them all.
    if (!c.refusal) {
      EXPECT_EQ(outcome.get(), Json::object());
      continue;
    }
    const auto error = errorAs<api::BadResponseError>(outcome);
    // Fatal, because the error is dereferenced below.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->what(), *c.refusal);
    // A refused body keeps the status it came with, so the error reports a successful status
    // there.
    EXPECT_EQ(error->statusCode(), c.reply.status);
  }
}

TEST_F(OptionsClientTest, TransportFailuresAreTransportErrors) {
  // The scripted body is valid JSON, so the failure has to come from the broken connection and not
  // from decoding.
  server.answer("GET", "/x",
                {.body = R"({"success": true, "result": [1, 2, 3]})",
                 .fault = ScriptedReply::Fault::ResetMidBody});
  const auto reset = runTask(container.read(api::optionsClientProvider)->get("/x"));
  EXPECT_TRUE(errorAs<api::TransportError>(reset)) << failureChain(reset);
  // The second failure happens earlier, when no connection can be made at all. Without the drain,
  // the same turn would still yield the client for the old address.
  configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
  drainEvents();  // the previous client is discarded once nothing uses it
  EXPECT_TRUE(
      errorAs<api::TransportError>(runTask(container.read(api::optionsClientProvider)->get("/x"))));
}

}  // namespace
}  // namespace kest::test
