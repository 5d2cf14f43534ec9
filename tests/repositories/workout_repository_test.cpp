// The workout repository: the records it reads from the envelope's "result", its queries, and
// the options client read afresh at every call.
#include <gtest/gtest.h>

#include "api/general_exception.h"
#include "repositories/repository_holders.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using repositories::workoutRepositoryProvider;
using samples::Json;

class WorkoutRepositoryTest : public BackendTest {
 protected:
  [[nodiscard]] std::shared_ptr<repositories::IWorkoutRepository> repository() {
    return container.read(workoutRepositoryProvider);
  }
  // Wraps the result in a successful envelope, so a failing call in these tests is due to the
  // content of "result" and not to the envelope. The reply stays in place for later calls to the
  // same path.
  void answer(const std::string& path, const Json& result) {
    server.answer("GET", path, jsonReply(samples::envelopeBody(result)));
  }
};

// Runs once with empty lists and once with two entries whose ids descend, so that any sorting
// would be noticed.
TEST_F(WorkoutRepositoryTest, ListsComeInTheOrderReceivedAndMayBeEmpty) {
  const std::vector<Json> equipmentLists = {
      Json::array(), Json::array({samples::equipment(5), samples::equipment(2)})};
  for (const auto& list : equipmentLists) {
    SCOPED_TRACE(list.dump());
    answer("/api/v1/exercises/equipment", list);
    // Keeps the template list as long as the equipment list, because both sizes are compared with
    // list.size() below.
    answer("/api/v1/workout_templates/list",
           list.empty() ? list
                        : Json::array({samples::workoutTemplate(4), samples::workoutTemplate(1)}));
    const auto equipment = runTask(repository()->fetchEquipment()).get();
    const auto templates = runTask(repository()->getPregeneratedWorkouts(kTestUserId)).get();
    // A wrong size ends the test here, before the loop and the fixed indexes could read past the
    // end.
    ASSERT_EQ(equipment.size(), list.size());
    ASSERT_EQ(templates.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(equipment[i], api::workout::Equipment::fromJson(list[i]));
    if (!templates.empty()) {
      EXPECT_EQ(templates[0].id, 4);
      EXPECT_EQ(templates[1].id, 1);
    }
  }
}

// Without tags the query has no "tags" item at all, not even an empty one. When given, it follows
// user_id.
TEST_F(WorkoutRepositoryTest, TagsAreSentOnlyWhenGiven) {
  answer("/api/v1/workout_templates/list", Json::array());
  using Query = std::vector<std::pair<std::string, std::string>>;
  runTask(repository()->getPregeneratedWorkouts(kTestUserId)).get();
  EXPECT_EQ(server.requests().back().queryItems(), (Query{{"user_id", kTestUserId}}));
  runTask(repository()->getPregeneratedWorkouts(kTestUserId, "recommended")).get();
  EXPECT_EQ(server.requests().back().queryItems(),
            (Query{{"user_id", kTestUserId}, {"tags", "recommended"}}));
}

// A fraction is cut, not rounded, so 17.9 gives 17. Text may have spaces around the number, and
// text without a number gives 0 and not a failure. Null and an array fail the call.
TEST_F(WorkoutRepositoryTest, ExerciseIdsAreReadAsNumbersOrText) {
  struct Case {
    Json exerciseId;
    std::optional<std::int64_t> expected;  // nothing: the call fails
  };
  const std::vector<Case> cases = {
      {17, 17},
      {"17", 17},
      {17.9, 17},
      {" -4 ", -4},
      {"abc", 0},
      {nullptr, std::nullopt},
      {Json::array(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exerciseId.dump());
    // The sample carries the id in the first exercise of the first block, which is where it is
    // read back below.
    answer("/api/v1/workout_templates/12/generate_workout", samples::workout(c.exerciseId));
    const auto outcome = runTask(repository()->getWorkout(kTestUserId, 12));
    if (!c.expected) {
      const auto error = errorAs<api::GeneralException>(outcome);
      ASSERT_TRUE(error);
      EXPECT_NE(error->message().find("exercise_id"), std::string::npos) << error->message();
      // get() would raise the failure again, so a failing case must stop here.
      continue;
    }
    const auto& workout = outcome.get();
    EXPECT_EQ(workout.workoutTemplateBody.workoutBlocks.at(0).workoutExercises.at(0).exerciseId,
              *c.expected);
  }
  // A missing "exercise_id" fails too.
  Json withoutId = samples::workout(1);
  // Follows the same path as the id checked in the loop and removes the key itself, where the null
  // case above left it in place.
  withoutId["workout_template_body"]["workout_blocks"][0]["exercises"][0].erase("exercise_id");
  answer("/api/v1/workout_templates/12/generate_workout", withoutId);
  EXPECT_TRUE(errorAs<api::GeneralException>(runTask(repository()->getWorkout(kTestUserId, 12))));
}

// A key in another case counts as missing, even when its value is valid.
TEST_F(WorkoutRepositoryTest, TemplateAttributeKeysAreCaseSensitive) {
  Json lowerCase = samples::templateAttributes();
  // The value is copied under the new key before the old one is erased, so the two results differ
  // in nothing but the case of one letter.
  lowerCase["modality"] = lowerCase["Modality"];
  lowerCase.erase("Modality");
  const std::vector<std::pair<Json, bool>> cases = {{samples::templateAttributes(), true},
                                                    {lowerCase, false}};
  for (const auto& [result, readable] : cases) {
    SCOPED_TRACE(result.dump());
    answer("/api/v1/workout_templates/attributes", result);
    const auto outcome = runTask(repository()->fetchTemplateAttributes());
    if (readable) {
      EXPECT_EQ(outcome.get(),
                (api::workout::TemplateAttributes{.modality = {"Strength", "Mobility"},
                                                  .duration = {15, 30},
                                                  .areaOfBody = {"Upper body"}}));
    } else {
      const auto error = errorAs<api::GeneralException>(outcome);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->message(), "JSON key \"result.Modality\": required key is missing");
    }
  }
}

// The bad entry stands between two valid ones: it is neither skipped nor does it shorten the list,
// and the message gives its zero-based index.
TEST_F(WorkoutRepositoryTest, OneBadTemplateFailsTheWholeList) {
  Json nameless = samples::workoutTemplate(2);
  nameless.erase("name");
  answer("/api/v1/workout_templates/list",
         Json::array({samples::workoutTemplate(1), nameless, samples::workoutTemplate(3)}));
  const auto error =
      errorAs<api::GeneralException>(runTask(repository()->getPregeneratedWorkouts(kTestUserId)));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), "JSON key \"result[1].name\": required key is missing");
}

// Makes one call, changes the configuration and calls again through the same repository object, to
// show that the client is looked up per call and not kept from construction.
TEST_F(WorkoutRepositoryTest, EachCallUsesTheKeysCurrentThenAndTheHolderStays) {
  const auto holderValue = repository();
  answer("/api/v1/exercises/equipment", Json::array());
  runTask(repository()->fetchEquipment()).get();
  EXPECT_EQ(server.requests().back().header("authorization"), std::string("Apikey ") + kTestApiKey);

  // A second server, so that the new base URL is shown to be used as well as the new key.
  ScriptedHttpServer otherServer;
  otherServer.answer("GET", "/api/v1/exercises/equipment",
                     jsonReply(samples::envelopeBody(Json::array())));
  configure("fresh-key", otherServer.baseUrl());
  // The options client is read afresh only after the turn, so without this the next call could
  // still go out with the old settings.
  drainEvents();
  runTask(holderValue->fetchEquipment()).get();
  // Shows that the request reached the new server, and guards back() against an empty list.
  ASSERT_EQ(otherServer.requests().size(), 1u);
  EXPECT_EQ(otherServer.requests().back().header("authorization"), "Apikey fresh-key");

  // Nothing watches the holder during the turn above, yet it remains, and the change of
  // configuration does not replace its repository as it does for prescriptions.
  EXPECT_TRUE(container.exists(workoutRepositoryProvider));
  EXPECT_EQ(repository(), holderValue);
}

}  // namespace
}  // namespace kest::test
