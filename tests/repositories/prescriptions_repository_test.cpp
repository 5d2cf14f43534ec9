// The prescriptions repository against a scripted server: empty body segments dropped, the
// backend's order kept, and client errors turned into its failure kinds.
#include <gtest/gtest.h>

#include "api/transport_error.h"
#include "failure_checks.h"
#include "repositories/prescriptions_failures.h"
#include "repositories/repository_holders.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using api::prescription::BodySegmentExercise;
using api::prescription::PrescribedExercise;
using repositories::prescriptionsRepositoryProvider;
using samples::Json;

// The path the server is scripted with. The failure texts for this call quote it without
// "/api/v1".
const std::string kSegments = "/api/v1/body_segments/body_segment_exercises";

class PrescriptionsRepositoryTest : public BackendTest {
 protected:
  // Reads the holder at each call, so after configure() the next call gives the repository built
  // on the new client.
  [[nodiscard]] std::shared_ptr<repositories::PrescriptionsRepository> repository() {
    return container.read(prescriptionsRepositoryProvider);
  }
};

// Reduces the segments to their ids in the order returned, which makes both a dropped segment and
// a changed order visible in one comparison.
std::vector<std::int64_t> segmentIds(const std::vector<BodySegmentExercise>& segments) {
  std::vector<std::int64_t> ids;
  for (const auto& s : segments) ids.push_back(s.bodySegmentId);
  return ids;
}

// In the mixed case the ids 9, 2 and 5 arrive and 2 has no exercises, so 9 and 5 remain, unsorted.
// When nothing remains the call gives an empty list and not a failure.
TEST_F(PrescriptionsRepositoryTest, SegmentsWithoutExercisesAreDroppedAndOrderIsKept) {
  struct Case {
    std::string name;
    Json segments;
    std::vector<std::int64_t> expectedIds;
  };
  // Ids in descending order, so that sorting the exercises inside a segment would show in the
  // comparison of the first segment.
  const Json two = Json::array({samples::prescribedExercise(8), samples::prescribedExercise(3)});
  const std::vector<Case> cases = {
      {"mixed",
       Json::array({samples::bodySegment(9, two), samples::bodySegment(2, Json::array()),
                    samples::bodySegment(5, Json::array({samples::prescribedExercise(1)}))}),
       {9, 5}},
      {"all empty",
       Json::array(
           {samples::bodySegment(2, Json::array()), samples::bodySegment(4, Json::array())}),
       {}},
      {"none", Json::array(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.answer("GET", kSegments, jsonReply(samples::plainBody(c.segments)));
    const auto outcome = runTask(repository()->getBodySegmentExercises(kTestUserId));
    EXPECT_EQ(segmentIds(outcome.get()), c.expectedIds);
    if (!c.expectedIds.empty()) {
      // Compares the whole record, exercises included. This relies on the first segment of a
      // non-empty case being one that is kept; a new case that starts with an empty segment would
      // need a different index.
      EXPECT_EQ(outcome.get().front(), BodySegmentExercise::fromJson(c.segments[0]));
    }
    // The caller passes only the user id; the repository adds exclude_all_equipment itself, after
    // it.
    EXPECT_EQ(server.requests().back().queryItems(),
              (std::vector<std::pair<std::string, std::string>>{{"user_id", kTestUserId},
                                                                {"exclude_all_equipment", "true"}}));
  }
}

// Each failure is checked twice: by its own type, and by the text of the client error nested in
// it.
TEST_F(PrescriptionsRepositoryTest, ClientErrorsBecomeFailureKinds) {
  struct Case {
    std::string name;
    ScriptedReply reply;
    // Nothing when the failure has no client error nested in it.
    std::optional<std::string> cause;
  };
  // A 404 means that there is no such exercise, so the failure comes without a cause. Other client
  // errors keep theirs, which quotes the body received, both for a 500 and for a body that cannot
  // be read as an exercise.
  const std::vector<Case> exerciseCases = {
      {"not found", jsonReply("{}", 404), std::nullopt},
      {"server error", jsonReply("err", 500),
       "GET /api/v1/partner_exercises/31 returned status 500 with the following response: "
       "\"err\""},
      {"wrong media type", jsonReply(R"({"result": {"id": 31, "name": null}})"),
       R"(GET /api/v1/partner_exercises/31 returned invalid response "{"result": {"id": 31, "name": null}}")"},
  };
  for (const auto& c : exerciseCases) {
    SCOPED_TRACE(c.name);
    server.answer("GET", "/api/v1/partner_exercises/31", c.reply);
    const auto outcome = runTask(repository()->getPrescribedExercise(31));
    EXPECT_TRUE(errorAs<repositories::GetPrescribedExerciseFailure>(outcome));
    EXPECT_EQ(nestedClientCause(outcome), c.cause);
  }

  // Here a 404 is an ordinary client error and keeps its cause, unlike for a single exercise. A
  // segment with a misspelt exercises key is refused as an invalid response, not taken for an
  // empty segment and dropped.
  const std::vector<Case> segmentCases = {
      {"not found is an error here", jsonReply("gone", 404),
       "GET /body_segments/body_segment_exercises returned status 404 with the following "
       "response: \"gone\""},
      {"misspelt key",
       jsonReply(
           R"({"result": [{"body_segment_id": 1, "status": "RED", "label": "L", "prescribed_exercises": []}]})"),
       R"(GET /body_segments/body_segment_exercises returned invalid response "{"result": [{"body_segment_id": 1, "status": "RED", "label": "L", "prescribed_exercises": []}]}")"},
  };
  for (const auto& c : segmentCases) {
    SCOPED_TRACE(c.name);
    server.answer("GET", kSegments, c.reply);
    const auto outcome = runTask(repository()->getBodySegmentExercises(kTestUserId));
    EXPECT_TRUE(errorAs<repositories::GetBodySegmentExercisesFailure>(outcome));
    EXPECT_EQ(nestedClientCause(outcome), c.cause);
  }
}

// Failures of the connection come out as TransportError itself and are not turned into the
// repository's failure kinds, so callers have to handle them separately.
TEST_F(PrescriptionsRepositoryTest, AFoundExerciseIsReturnedAndTransportErrorsPassThrough) {
  server.answer("GET", "/api/v1/partner_exercises/31",
                jsonReply(samples::plainBody(samples::prescribedExercise(31))));
  EXPECT_EQ(runTask(repository()->getPrescribedExercise(31)).get(),
            PrescribedExercise::fromJson(samples::prescribedExercise(31)));

  // Received whole, this body would give an empty list, so the failure can come only from the
  // reset.
  server.answer("GET", kSegments,
                {.body = "{\"result\": []}", .fault = ScriptedReply::Fault::ResetMidBody});
  EXPECT_TRUE(
      errorAs<api::TransportError>(runTask(repository()->getBodySegmentExercises(kTestUserId))));
  // No events are run in between: the repository() call on the next line already gives one that
  // uses the new base URL.
  configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
  EXPECT_TRUE(errorAs<api::TransportError>(runTask(repository()->getPrescribedExercise(31))));
}

// Unlike the health-score holder, this one survives a turn in which nothing watches it. It is
// replaced only when the configuration changes the client it was built on.
TEST_F(PrescriptionsRepositoryTest, TheHolderFollowsThePlainClientForTheModulesLife) {
  const auto first = repository();
  drainEvents();
  EXPECT_TRUE(container.exists(prescriptionsRepositoryProvider));
  EXPECT_EQ(repository(), first);
  configure("another-key", server.baseUrl());
  // first still holds the old repository, so the new one cannot have been given the same address
  // by chance.
  EXPECT_NE(repository(), first);
  EXPECT_EQ(repository()->api(), plainClient());
}

}  // namespace
}  // namespace kest::test
