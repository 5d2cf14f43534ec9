// What the resources make of a good answer: the records of "result", in the order received.
#include <gtest/gtest.h>

#include "api/assessments_resource.h"
#include "api/prescriptions_resource.h"
#include "api/relief_resource.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using samples::Json;
using ResourceRecordsTest = BackendTest;

TEST_F(ResourceRecordsTest, AssessmentRequestsGiveTheirRecords) {
  // The ids run 3, then 1, so a client that sorted its records by id would fail the comparison
  // below.
  const Json list = Json::array({samples::assessment({.id = 3, .seriesId = 50}),
                                 samples::assessment({.id = 1, .thumbnail = ""})});
  const Json dimensions = samples::dimensions(
      Json::array({samples::category(2, Json::array({samples::serie(50), samples::serie(51)}))}));
  const Json values = Json::array({samples::userValue(100, 3), samples::userValue(101, 1)});
  // The replies are registered before the first request, one for each path this test calls.
  server.answer("GET", "/api/v1/assessments", jsonReply(samples::plainBody(list)));
  server.answer("GET", "/api/v1/assessments/3", jsonReply(samples::plainBody(list[0])));
  server.answer("GET", "/api/v1/assessments_dimensions", jsonReply(samples::plainBody(dimensions)));
  server.answer("GET", "/api/v1/assessment_values", jsonReply(samples::plainBody(values)));
  auto& resource = plainClient()->assessmentsResource();

  const auto assessments = runTask(resource.getAssessments());
  EXPECT_EQ(assessments.get(),
            (std::vector{api::Assessment::fromJson(list[0]), api::Assessment::fromJson(list[1])}));
  // Fetching the list does not mark an assessment as having user data; the user's values come from
  // a separate request further down.
  EXPECT_FALSE(assessments.get()[0].hasUserData);
  EXPECT_EQ(runTask(resource.getAssessment(3)).get(), api::Assessment::fromJson(list[0]));
  EXPECT_EQ(runTask(resource.getAssessmenstDimensions()).get(),
            api::AssessmentsDimensions::fromJson(dimensions));
  EXPECT_EQ(runTask(resource.getUserAssessmentsValues("user-42")).get(),
            (std::vector{api::UserAssessmentValue::fromJson(values[0]),
                         api::UserAssessmentValue::fromJson(values[1])}));
}

TEST_F(ResourceRecordsTest, ABilateralSubmissionSendsBothSides) {
  // A bare `{}` without "result" is enough here: the submission counts as good, and get() would
  // throw if it did not.
  server.answer("POST", "/api/v1/assessment_values", jsonReply("{}"));
  // Both forms of an answer in one map: assessment 7 has an object with two sides, assessment 8 a
  // single string.
  const Json answers = {{"7", {{"left_value", "2"}, {"right_value", "4"}}}, {"8", "1"}};
  runTask(plainClient()->assessmentsResource().submitAssessmentValue(answers, "u1")).get();
  // Comparing text instead of parsed JSON also fixes the order of the keys, with "user_id" ahead
  // of "assessment_values", and shows that the two-sided object is passed on nested, not
  // flattened.
  EXPECT_EQ(
      server.requests().back().body.toStdString(),
      R"([{"user_id":"u1","assessment_values":{"7":{"left_value":"2","right_value":"4"},"8":"1"}}])");
}

TEST_F(ResourceRecordsTest, PrescriptionRequestsGiveTheirRecordsInOrder) {
  const Json exercise = samples::prescribedExercise(31);
  // Segment 9 stands before segment 2, and exercise 5 before 31 inside it, so both levels show
  // whether the received order is kept. Segment 2 has no exercises and must still come back as a
  // record.
  const Json segments = Json::array({
      samples::bodySegment(9, Json::array({samples::prescribedExercise(5), exercise})),
      samples::bodySegment(2, Json::array()),
  });
  server.answer("GET", "/api/v1/partner_exercises/31", jsonReply(samples::plainBody(exercise)));
  server.answer("GET", "/api/v1/body_segments/body_segment_exercises",
                jsonReply(samples::plainBody(segments)));
  auto& resource = plainClient()->prescriptionsResource();

  EXPECT_EQ(runTask(resource.getPrescribedExercise(31)).get(),
            api::prescription::PrescribedExercise::fromJson(exercise));
  // The resource keeps empty segments; dropping them is the repository's business.
  EXPECT_EQ(runTask(resource.getBodySegmentExercises("user-42")).get(),
            (std::vector{api::prescription::BodySegmentExercise::fromJson(segments[0]),
                         api::prescription::BodySegmentExercise::fromJson(segments[1])}));
}

TEST_F(ResourceRecordsTest, ReliefPagesGiveTheirResponse) {
  struct Case {
    Json result;
    api::ReliefResponse expected;
  };
  // The three cases are a page of type assessment, an answer with null for both fields, and an
  // infographic page. The nulls must read as a default ReliefResponse, not as an error. The last
  // case shows that the type is spelled "Infographic" with a capital in the JSON.
  const std::vector<Case> cases = {
      {samples::reliefResponse(),
       {.nodeId = 4, .page = api::Page{.type = api::PageType::assessment, .id = 12}}},
      {Json{{"node_id", nullptr}, {"page", nullptr}}, {}},
      {Json{{"node_id", 8}, {"page", {{"type", "Infographic"}, {"id", 3}}}},
       {.nodeId = 8, .page = api::Page{.type = api::PageType::infographic, .id = 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.dump());
    // The route is registered anew on each pass, so the request that follows must get the reply of
    // the current case and not that of the one before.
    server.answer("POST", "/api/v1/relief/5/next_page", jsonReply(samples::plainBody(c.result)));
    // The arguments land in different places: 5 becomes part of the path, 0 is sent as
    // "current_node", and the empty first argument must be written as `{}`, not as null or an
    // empty array.
    EXPECT_EQ(runTask(plainClient()->reliefResource().nextPage({}, 0, 5)).get(), c.expected);
    EXPECT_EQ(server.requests().back().body.toStdString(),
              R"({"current_node":0,"assessment_values":{}})");
  }
}

// Compares addresses, not contents: a second call on the same client has to give the very same
// object, so that a reference taken from an earlier call still names the resource in use.
TEST_F(ResourceRecordsTest, ResourcesAreMadeOnceAndKept) {
  auto client = plainClient();
  EXPECT_EQ(&client->assessmentsResource(), &client->assessmentsResource());
  EXPECT_EQ(&client->prescriptionsResource(), &client->prescriptionsResource());
  EXPECT_EQ(&client->reliefResource(), &client->reliefResource());
}

}  // namespace
}  // namespace kest::test
