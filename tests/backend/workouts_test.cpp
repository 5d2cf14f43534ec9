// The workout endpoints beyond their shapes: tag filtering of the template list and the choice
// of template behind a workout generated from the session builder's answers.
#include <gtest/gtest.h>

#include <set>

#include "backend_harness.h"

using namespace kest::test;

namespace {

// Checks which templates the workout endpoints pick and what a generated workout contains. The
// list test reduces replies to sets of ids, so the order of the list does not matter. The
// generation tests read the nested workout body, either for a template named in the path or for
// one chosen from query attributes. Refused requests are expected to carry a false "success" and a
// text "error_message".
std::set<int> idsOf(const Json& list) {
  std::set<int> ids;
  for (const Json& element : list) ids.insert(element.at("id").get<int>());
  return ids;
}

TEST(Workouts, TheListFiltersByTag) {
  BackendHarness backend;
  const Json all = backend.result("/api/v1/workout_templates/list?user_id=u");
  EXPECT_EQ(all.size(), 12u);
  // List entries are summaries: the blocks must stay out of them.
  for (const Json& workoutTemplate : all) EXPECT_FALSE(workoutTemplate.contains("blocks"));

  // Several tags form a union, not an intersection: "morning" has five ids and "desk" four, and
  // 409 is in both, so together they give eight. "Desk" matches nothing because tags are compared
  // with case.
  const std::pair<const char*, std::set<int>> cases[] = {
      {"recommended", {401, 403, 404, 407, 411}},
      {"morning", {401, 402, 403, 408, 409}},
      {"desk", {404, 405, 406, 409}},
      {"Desk", {}},
      {"morning,desk", {401, 402, 403, 404, 405, 406, 408, 409}},
  };
  for (const auto& [tags, expected] : cases) {
    SCOPED_TRACE(tags);
    const HttpReply reply =
        backend.get(QStringLiteral("/api/v1/workout_templates/list?user_id=u&tags=") + tags);
    EXPECT_EQ(idsOf(reply.json().at("result")), expected);
  }
}

TEST(Workouts, AWorkoutFromATemplateExpandsItsExercises) {
  BackendHarness backend;
  const Json workout = backend.result("/api/v1/workout_templates/401/generate_workout?user_id=u");
  const Json& body = workout.at("workout_template_body");
  EXPECT_EQ(body.at("workout_name"), "Morning Mobility Flow");
  EXPECT_EQ(body.at("required_equipment_labels"), Json::array({"Yoga Mat"}));
  // Blocks keep their order, so index 1 is the second block of the template.
  const Json& flow = body.at("workout_blocks").at(1);
  EXPECT_EQ(flow.at("block_name"), "Flow");
  EXPECT_EQ(flow.at("number_of_repetitions"), 2);
  const Json& first = flow.at("exercises").at(0);
  EXPECT_EQ(first.at("exercise_data").at("id"), 301);
  EXPECT_EQ(first.at("exercise_data").at("name"), "Deep Squat");
  // The block's name is repeated on the exercise itself, next to its expanded exercise_data.
  EXPECT_EQ(first.at("block_name"), "Flow");

  const HttpReply missing = backend.get("/api/v1/workout_templates/999/generate_workout?user_id=u");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.json().at("success"), false);
  EXPECT_TRUE(missing.json().at("error_message").is_string());
}

// The query is appended as it stands after "user_id=u&", so it has to be percent-encoded already:
// "%5B3%5D" is "[3]".
struct AnswersCase {
  const char* name;
  const char* query;
  int status;
  const char* workoutName;  // nullptr when refused
};

void PrintTo(const AnswersCase& c, std::ostream* os) {
  *os << c.name;
}

// Neighbouring rows differ in few inputs to show what decides the choice. Dropping equipment 3
// turns "Core Foundations" into "Quick Core". Asking for 30 minutes with equipment 3 instead of 10
// without it turns "Balance Basics" into "Hip Opener". A request that is well formed but fits no
// template is a 404, while a duration or equipment key that cannot be parsed is a 400.
const AnswersCase kAnswers[] = {
    {"CoreWithMat", "duration=15&area_of_body=Core&modality=Strength&available_equipment%5B3%5D=3",
     200, "Core Foundations"},
    {"CoreWithoutMat", "duration=15&area_of_body=Core&modality=Strength", 200, "Quick Core"},
    {"LowerBodyMobilityWithoutEquipment", "duration=10&area_of_body=Lower%20Body&modality=Mobility",
     200, "Balance Basics"},
    {"SpaceEncodedAsPlus", "duration=10&area_of_body=Lower+Body&modality=Mobility", 200,
     "Balance Basics"},
    {"FullBodyServesAnyArea",
     "duration=30&area_of_body=Core&modality=Recovery&available_equipment%5B3%5D=3&"
     "available_equipment%5B4%5D=4",
     200, "Evening Unwind"},
    {"ClosestDuration",
     "duration=30&area_of_body=Lower%20Body&modality=Mobility&available_equipment%5B3%5D=3", 200,
     "Hip Opener"},
    {"NothingFits", "duration=10&area_of_body=Core&modality=Recovery", 404, nullptr},
    {"DurationNotANumber", "duration=long&modality=Mobility", 400, nullptr},
    {"MalformedEquipment", "modality=Mobility&available_equipment%5Bmat%5D=mat", 400, nullptr},
};

class WorkoutFromAnswers : public testing::TestWithParam<AnswersCase> {};

TEST_P(WorkoutFromAnswers, ComesFromTheBestFittingTemplate) {
  BackendHarness backend;
  const HttpReply reply = backend.get(
      QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes?user_id=u&") +
      GetParam().query);
  EXPECT_EQ(reply.status, GetParam().status) << reply.body.toStdString();
  const Json body = reply.json();
  // Refusals return here, since the lookup of "result" below applies to a generated workout and
  // at() throws on a missing key.
  if (GetParam().workoutName == nullptr) {
    EXPECT_EQ(body.at("success"), false);
    EXPECT_TRUE(body.at("error_message").is_string());
    return;
  }
  EXPECT_EQ(body.at("result").at("workout_template_body").at("workout_name"),
            GetParam().workoutName);
}

INSTANTIATE_TEST_SUITE_P(Backend, WorkoutFromAnswers, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
