// The HTTP operations against servers that stall, trickle, send too much or redirect: every
// request ends, a slow answer that keeps coming is read whole, an oversized one is dropped, and
// request headers (the API key) never leave the request's origin.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "api/http_transport.h"
#include "api/transport_error.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

namespace kest::test {
namespace {

using namespace std::chrono_literals;
using Fault = ScriptedReply::Fault;

const api::Headers kKeyHeader{{"Authorization", "Apikey secret-key"}};

struct Outcome {
  std::optional<api::HttpResponse> response;
  std::optional<api::TransportError> error;
};

class TransportLimitsTest : public ::testing::Test {
 protected:
  Outcome get(const module::RequestLimits& limits, const std::string& path = "/x") {
    const auto operations = api::networkOperations(manager_, limits);
    auto outcome = runTask(operations.get(QUrl(server_.url(QString::fromStdString(path))),
                                          kKeyHeader));
    EXPECT_TRUE(outcome.finished);
    Outcome result;
    try {
      result.response = outcome.get();
    } catch (const api::TransportError& error) {
      result.error = error;
    }
    return result;
  }

  ScriptedHttpServer server_;
  std::shared_ptr<QNetworkAccessManager> manager_ = std::make_shared<QNetworkAccessManager>();
};

TEST_F(TransportLimitsTest, ARequestEndsWhenTheAnswerIsLateOrStopsButASlowLiveOneIsReadWhole) {
  const QByteArray body = R"({"success": true, "result": []})";
  const struct {
    const char* what;
    ScriptedReply reply;
    module::RequestLimits limits;
    std::optional<int> timeoutCode;  // none: the whole body arrives
  } cases[] = {
      {"never answers", {.body = body, .fault = Fault::Silent},
       {.firstByte = 300ms}, QNetworkReply::TimeoutError},
      {"first byte after the limit", {.body = body, .delayMs = 900},
       {.firstByte = 300ms}, QNetworkReply::TimeoutError},
      {"first byte within the limit", {.body = body, .delayMs = 100},
       {.firstByte = 900ms}, std::nullopt},
      {"stops halfway", {.body = body, .fault = Fault::StallMidBody},
       {.betweenBytes = 300ms}, QNetworkReply::TimeoutError},
      {"a trickle, each byte within the limit",
       {.body = body, .fault = Fault::Trickle, .trickleMs = 15},
       {.firstByte = 10s, .betweenBytes = 400ms}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.answer("GET", "/x", c.reply);
    const Outcome outcome = get(c.limits);
    if (c.timeoutCode) {
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(outcome.error->code(), *c.timeoutCode) << outcome.error->what();
    } else {
      ASSERT_TRUE(outcome.response) << (outcome.error ? outcome.error->what() : "");
      EXPECT_EQ(outcome.response->body, body);
    }
  }
}

TEST_F(TransportLimitsTest, ABodyOverTheCapFailsTheRequest) {
  const module::RequestLimits limits{.maxBodyBytes = 1000};
  const struct {
    const char* what;
    ScriptedReply reply;
    bool accepted;
  } cases[] = {
      {"announced over the cap", jsonReply(std::string(5000, ' ')), false},
      {"arriving over the cap without a length",
       {.body = QByteArray(5000, ' '), .announceLength = false}, false},
      {"at the cap", jsonReply(std::string(1000, ' ')), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.answer("GET", "/x", c.reply);
    const Outcome outcome = get(limits);
    EXPECT_EQ(outcome.response.has_value(), c.accepted);
    if (!c.accepted) {
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(std::string(outcome.error->what()), "Response larger than 1000 bytes");
    }
  }
}

TEST_F(TransportLimitsTest, RedirectsAreFollowedWithinTheOriginOnlySoTheKeyStaysThere) {
  ScriptedHttpServer elsewhere;
  elsewhere.answerAnyOther(jsonReply("{}"));
  server_.answer("GET", "/moved", jsonReply("{}"));
  const struct {
    const char* what;
    std::string location;
    bool followed;
  } cases[] = {
      {"same origin", server_.baseUrl() + "/moved", true},
      {"same origin, relative", "/moved", true},
      {"another port", elsewhere.baseUrl() + "/stolen", false},
      {"another host", "http://localhost:" + elsewhere.baseUrl().substr(17) + "/stolen", false},
      {"another scheme", "https://127.0.0.1:" + server_.baseUrl().substr(17) + "/moved", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = server_.requestsTo("/moved").size();
    server_.answer("GET", "/x", redirectReply(c.location));
    const Outcome outcome = get({});
    if (c.followed) {
      ASSERT_TRUE(outcome.response) << (outcome.error ? outcome.error->what() : "");
      EXPECT_EQ(outcome.response->statusCode, 200);
      ASSERT_EQ(server_.requestsTo("/moved").size(), before + 1);
      EXPECT_EQ(server_.requestsTo("/moved").back().header("authorization"), "Apikey secret-key");
    } else {
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(std::string(outcome.error->what()), "Redirect to another origin refused");
      EXPECT_EQ(server_.requestsTo("/moved").size(), before);
    }
  }
  EXPECT_TRUE(elsewhere.requests().empty()) << "the key left for " << elsewhere.baseUrl();
}

}  // namespace
}  // namespace kest::test
