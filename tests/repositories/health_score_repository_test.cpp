// The health-score repository: the score (absent or null means 0), the body flags, and a
// holder that is discarded when nothing watches it.
#include <gtest/gtest.h>

#include "api/general_exception.h"
#include "repositories/repository_holders.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using repositories::healthScoreRepositoryProvider;
using samples::Json;

class HealthScoreRepositoryTest : public BackendTest {
 protected:
  // Reads the container again at each call, because the holder does not outlive the turn unless
  // something watches it.
  [[nodiscard]] std::shared_ptr<repositories::IHealthScoreRepository> repository() {
    return container.read(healthScoreRepositoryProvider);
  }
};

// The score is not limited to 100, as 140 comes back unchanged. A fraction or a number written as
// text fails the call and is not rounded or parsed, unlike the exercise ids of the workout
// repository.
TEST_F(HealthScoreRepositoryTest, TheScoreIsAnOptionalInteger) {
  struct Case {
    Json result;
    std::optional<std::int64_t> score;  // nothing: the call fails
  };
  const std::vector<Case> cases = {
      {Json{{"movement_health_score", 72}}, 72},
      {Json{{"movement_health_score", 140}}, 140},
      {Json{{"movement_health_score", nullptr}}, 0},
      {Json::object(), 0},
      {Json{{"movement_health_score", 72.5}}, std::nullopt},
      {Json{{"movement_health_score", "72"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.dump());
    server.answer("GET", "/api/v1/movement_health/score",
                  jsonReply(samples::envelopeBody(c.result)));
    const auto outcome = runTask(repository()->getUserHealthScore(kTestUserId));
    if (c.score) {
      EXPECT_EQ(outcome.get(), *c.score);
    } else {
      const auto error = errorAs<api::GeneralException>(outcome);
      ASSERT_TRUE(error);
      // rfind with position 0 can match only at the start, so a result of 0 means that the message
      // begins with this key path. The rest of the text is printed on a mismatch but not compared.
      EXPECT_EQ(error->message().rfind("JSON key \"result.movement_health_score\": ", 0), 0u)
          << error->message();
    }
  }
}

// The ids 3 and 1 would change places if the flags were sorted, and "PURPLE" shows that the status
// is passed on as text without a check against known colours.
TEST_F(HealthScoreRepositoryTest, FlagsComeInOrderAndOneBadFlagFailsTheCall) {
  server.answer("GET", "/api/v1/body_segments/user_body_flags",
                jsonReply(samples::envelopeBody(
                    Json::array({samples::bodyFlag(3, "GREEN"), samples::bodyFlag(1, "PURPLE")}))));
  const auto flags = runTask(repository()->getUserBodyFlags(kTestUserId)).get();
  EXPECT_EQ(flags, (std::vector<api::health_score::UserBodyFlag>{
                       {.bodySegmentId = 3, .status = "GREEN", .label = "Segment 3"},
                       {.bodySegmentId = 1, .status = "PURPLE", .label = "Segment 1"}}));

  // Scripting the same path again takes over from the reply above. The first flag is valid, so the
  // failure can come only from the second.
  server.answer("GET", "/api/v1/body_segments/user_body_flags",
                jsonReply(samples::envelopeBody(
                    Json::array({samples::bodyFlag(3, "GREEN"), Json{{"body_segment_id", 1}}}))));
  const auto error =
      errorAs<api::GeneralException>(runTask(repository()->getUserBodyFlags(kTestUserId)));
  ASSERT_TRUE(error);
  // The index counts from zero, so [1] is the second flag. Its label is absent too, but the status
  // is the key reported.
  EXPECT_EQ(error->message(), "JSON key \"result[1].status\": required key is missing");
}

TEST_F(HealthScoreRepositoryTest, TheHolderIsDiscardedWhenUnwatched) {
  // A weak pointer, so the test does not itself keep the repository alive and expired() can show
  // that it was destroyed.
  const std::weak_ptr<repositories::IHealthScoreRepository> first = repository();
  EXPECT_TRUE(container.exists(healthScoreRepositoryProvider));
  // The discard happens only when pending events run, which is why the holder still exists on the
  // line before.
  drainEvents();
  EXPECT_FALSE(container.exists(healthScoreRepositoryProvider));
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace kest::test
