// The plain client's GET and POST are operations handed to it, so a test or a fake backend can
// stand in for the network; these tests use no server at all.
#include <gtest/gtest.h>

#include <vector>

#include "api/api_client_error.h"
#include "api/assessments_resource.h"
#include "api/kest_api.h"
#include "api/transport_error.h"
#include "support/backend_samples.h"
#include "support/task_outcome.h"

namespace kest::test {
namespace {

// Both verbs share this record, so one list keeps the order of the calls; a GET is noted with an
// empty body.
struct SentRequest {
  QUrl url;
  api::Headers headers;
  QByteArray body;
};

// Answers every request with `answer` and notes what was sent.
api::HttpOperations fakeOperations(std::vector<SentRequest>& sent, api::HttpResponse answer) {
  // `sent` is captured by reference, so the vector must outlive the client that holds these
  // operations. `answer` is copied into each lambda, so GET and POST give the same response
  // however often they are called.
  return {
      .get = [&sent, answer](QUrl url, api::Headers headers) -> QCoro::Task<api::HttpResponse> {
        sent.push_back({url, headers, {}});
        co_return answer;
      },
      .post = [&sent, answer](QUrl url, QByteArray body,
                              api::Headers headers) -> QCoro::Task<api::HttpResponse> {
        sent.push_back({url, headers, body});
        co_return answer;
      },
  };
}

TEST(ReplaceableOperationsTest, RequestsGoThroughTheGivenOperations) {
  std::vector<SentRequest> sent;
  const samples::Json list = samples::assessment({.id = 4});
  // The base address carries a port, a path and a query on purpose: the URLs expected below keep
  // the port 8443 and drop `/base/path?x=1`.
  api::KestApi api("k1", "https://backend.example:8443/base/path?x=1",
                   fakeOperations(sent, {.statusCode = 200,
                                         .body = QByteArray::fromStdString(
                                             samples::plainBody(samples::Json::array({list})))}));

  const auto values = runTask(api.assessmentsResource().getAssessments());
  EXPECT_EQ(values.get(), std::vector{api::Assessment::fromJson(list)});
  // The POST gets the same list body as its answer. Its value is not compared, but get() would
  // rethrow a failure of the task.
  runTask(api.assessmentsResource().submitAssessmentValue({{"4", "ü"}}, "u")).get();

  // An assertion rather than an expectation, since the indexing below would run past the end of a
  // shorter list.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].url, QUrl("https://backend.example:8443/api/v1/assessments"));
  EXPECT_EQ(sent[0].headers, (api::Headers{{"Authorization", "Apikey k1"}}));
  EXPECT_EQ(sent[1].url, QUrl("https://backend.example:8443/api/v1/assessment_values"));
  EXPECT_EQ(sent[1].headers,
            (api::Headers{{"Authorization", "Apikey k1"}, {"content-type", "application/json"}}));
  EXPECT_EQ(sent[1].body, QByteArray(R"([{"user_id":"u","assessment_values":{"4":"ü"}}])"));
}

TEST(ReplaceableOperationsTest, AFailingOperationsErrorPassesThroughTheResource) {
  api::KestApi api("k1", "http://h",
                   {
                       .get = [](QUrl, api::Headers) -> QCoro::Task<api::HttpResponse> {
                         throw api::TransportError(1, "Connection refused");
                         // Not reached, but the co_return makes this lambda a coroutine. Without
                         // it the throw would leave the call itself instead of being stored in the
                         // task.
                         co_return api::HttpResponse{};
                       },
                       .post = {},
                   });
  // The outcome holds the error until get() is called, which is why runTask() can stand outside
  // the try block.
  const auto outcome = runTask(api.assessmentsResource().getAssessment(1));
  try {
    outcome.get();
    FAIL() << "expected a failure";
  } catch (const api::TransportError& e) {
    EXPECT_STREQ(e.what(), "Connection refused");
  }
}

TEST(ReplaceableOperationsTest, AddContentTypeJsonSetsTheJsonMediaType) {
  api::Headers headers{{"Authorization", "Apikey k"}};
  // Changes the given headers in place and must leave the authorization entry as it was.
  api::KestApi::addContentTypeJson(headers);
  EXPECT_EQ(headers,
            (api::Headers{{"Authorization", "Apikey k"}, {"content-type", "application/json"}}));
}

}  // namespace
}  // namespace kest::test
