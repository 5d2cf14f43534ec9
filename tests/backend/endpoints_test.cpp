// Every endpoint over real HTTP: status, content type, envelope, and records in exactly the JSON
// shapes the module's readers take; then the records that refer to each other are all served.
#include <gtest/gtest.h>

#include <QString>

#include "backend_harness.h"
#include "record_shapes.h"
#include "test_printers.h"

using namespace kest::test;

namespace {

// A plain answer holds just "result"; an options answer holds "success" beside it and reports
// errors under "error_message" instead of "error".
enum class Envelope { plain, options };
// Decides what a shape is applied to: the result as a whole, or the elements of the array one by
// one.
enum class Result { object, list };

// One row of the table below. `shape` points to a shape defined elsewhere and describes one
// record, even where the result is a list of them.
struct EndpointCase {
  const char* name;
  const char* verb;
  const char* target;
  const char* body;
  Envelope envelope;
  Result result;
  const Shape* shape;
};

void PrintTo(const EndpointCase& c, std::ostream* os) {
  *os << c.name;
}

// Rows do not depend on one another, because the test starts a new backend for each. SubmitValues
// gets the stored values back as a list, in the same shape that UserValues reads. In
// WorkoutFromAttributes, `%5B3%5D` is the percent-encoded `[3]` of an array-like query parameter.
const EndpointCase kEndpoints[] = {
    {"Assessments", "GET", "/api/v1/assessments", "", Envelope::plain, Result::list,
     &shapes::assessment},
    {"OneAssessment", "GET", "/api/v1/assessments/101", "", Envelope::plain, Result::object,
     &shapes::assessment},
    {"Dimensions", "GET", "/api/v1/assessments_dimensions", "", Envelope::plain, Result::object,
     &shapes::assessmentsDimensions},
    {"UserValues", "GET", "/api/v1/assessment_values?user_id=demo-user", "", Envelope::plain,
     Result::list, &shapes::userAssessmentValue},
    {"SubmitValues", "POST", "/api/v1/assessment_values",
     R"([{"user_id":"shape-user","assessment_values":{"101":"3","102":{"left_value":"1","right_value":"2"}}}])",
     Envelope::plain, Result::list, &shapes::userAssessmentValue},
    {"PrescribedExercise", "GET", "/api/v1/partner_exercises/207", "", Envelope::plain,
     Result::object, &shapes::prescribedExercise},
    {"BodySegmentExercises", "GET",
     "/api/v1/body_segments/body_segment_exercises?user_id=demo-user&exclude_all_equipment=true",
     "", Envelope::plain, Result::list, &shapes::bodySegmentExercise},
    {"ReliefNextPage", "POST", "/api/v1/relief/1/next_page",
     R"({"current_node":0,"assessment_values":{}})", Envelope::plain, Result::object,
     &shapes::reliefResponse},
    {"Equipment", "GET", "/api/v1/exercises/equipment", "", Envelope::options, Result::list,
     &shapes::equipment},
    {"TemplateAttributes", "GET", "/api/v1/workout_templates/attributes", "", Envelope::options,
     Result::object, &shapes::templateAttributes},
    {"WorkoutFromAttributes", "GET",
     "/api/v1/workout_templates/generate_workout_from_attributes?duration=15&area_of_body=Core&"
     "modality=Strength&user_id=demo-user&available_equipment%5B3%5D=3",
     "", Envelope::options, Result::object, &shapes::workout},
    {"TemplateList", "GET", "/api/v1/workout_templates/list?user_id=demo-user", "",
     Envelope::options, Result::list, &shapes::workoutTemplate},
    {"WorkoutFromTemplate", "GET",
     "/api/v1/workout_templates/401/generate_workout?user_id=demo-user", "", Envelope::options,
     Result::object, &shapes::workout},
    {"HealthScore", "GET", "/api/v1/movement_health/score?user_id=demo-user", "", Envelope::options,
     Result::object, &shapes::healthScore},
    {"UserBodyFlags", "GET", "/api/v1/body_segments/user_body_flags?user_id=demo-user", "",
     Envelope::options, Result::list, &shapes::userBodyFlag},
};

class Endpoint : public testing::TestWithParam<EndpointCase> {};

TEST_P(Endpoint, AnswersInItsEnvelopeWithRecordsOfTheRightShape) {
  const EndpointCase& c = GetParam();
  BackendHarness backend;
  // Uses send() because the verb comes from the table. The GET rows pass an empty body and the
  // same two headers as the POST rows.
  const HttpReply reply =
      backend.send(c.verb, QString::fromUtf8(c.target), QByteArray(c.body),
                   {{"Authorization", kDemoAuthorization}, {"Content-Type", "application/json"}});

  ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
  EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
  const Json body = reply.json();
  ASSERT_TRUE(body.is_object()) << reply.body.toStdString();
  // The size is checked as well as the keys, so an extra member in the envelope fails the test:
  // two members with "success", otherwise one.
  if (c.envelope == Envelope::options) {
    EXPECT_EQ(body.size(), 2u) << body.dump();
    // Compared with a JSON true, so the text "true", the number 1 or a missing member does not
    // pass.
    EXPECT_EQ(body.value("success", Json()), Json(true));
  } else {
    EXPECT_EQ(body.size(), 1u) << body.dump();
  }
  // Ends the test here, as at() below would throw on a missing member.
  ASSERT_TRUE(body.contains("result"));

  const Json& result = body.at("result");
  // An object is checked once as a whole. The shape errors are worked out a second time for the
  // message, which lists what did not fit.
  if (c.result == Result::object) {
    EXPECT_TRUE(shapeErrors(result, *c.shape).empty()) << joined(shapeErrors(result, *c.shape));
    return;
  }
  ASSERT_TRUE(result.is_array()) << result.dump();
  // Without this an empty list would pass, since the loop below would have nothing to check.
  EXPECT_FALSE(result.empty());
  for (const Json& element : result) {
    EXPECT_TRUE(shapeErrors(element, *c.shape).empty()) << joined(shapeErrors(element, *c.shape));
  }
}

INSTANTIATE_TEST_SUITE_P(Backend, Endpoint, testing::ValuesIn(kEndpoints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Endpoints, EveryAssessmentIsServedByIdAsListed) {
  BackendHarness backend;
  const Json list = backend.result("/api/v1/assessments");
  // result() gives null after a failed request, and looping over null would quietly check nothing.
  ASSERT_TRUE(list.is_array());
  for (const Json& assessment : list) {
    const QString target =
        QStringLiteral("/api/v1/assessments/%1").arg(assessment.at("id").get<int>());
    // Compares whole records, so the list and the single endpoint must agree in every field and
    // not just in the id.
    EXPECT_EQ(backend.result(target), assessment);
  }
  // An unknown id in the path is a 404, whereas the same id 999 inside a submitted body is refused
  // with 400.
  const HttpReply missing = backend.get("/api/v1/assessments/999");
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.json().at("error").is_string());
}

TEST(Endpoints, EveryPrescribedExerciseOfTheSegmentsIsServedById) {
  BackendHarness backend;
  const Json segments = backend.result(
      "/api/v1/body_segments/body_segment_exercises?user_id=demo-user&exclude_all_equipment=true");
  // Counts what the nested loops really compared. Segments may be empty, so a list that is not
  // empty would not prove that an exercise was checked.
  int exercises = 0;
  for (const Json& segment : segments) {
    // The key is spelled "prescribed_execises" in the JSON; the lookup must use that spelling or
    // at() throws.
    for (const Json& exercise : segment.at("prescribed_execises")) {
      const QString target =
          QStringLiteral("/api/v1/partner_exercises/%1").arg(exercise.at("id").get<int>());
      EXPECT_EQ(backend.result(target), exercise);
      ++exercises;
    }
  }
  // Also catches a failed segment request, whose null result leaves the count at 0.
  EXPECT_GT(exercises, 0);
  EXPECT_EQ(backend.get("/api/v1/partner_exercises/999").status, 404);
}

TEST(Endpoints, EveryTemplateGeneratesAWorkoutOfItsOwnExercises) {
  BackendHarness backend;
  const Json templates = backend.result("/api/v1/workout_templates/list?user_id=demo-user");
  ASSERT_TRUE(templates.is_array());
  for (const Json& workoutTemplate : templates) {
    SCOPED_TRACE(workoutTemplate.at("name").get<std::string>());
    // Generates from the template's own id, so the name, duration and exercise count below can be
    // held against the list entry.
    const Json workout = backend.result(
        QStringLiteral("/api/v1/workout_templates/%1/generate_workout?user_id=demo-user")
            .arg(workoutTemplate.at("id").get<int>()));
    EXPECT_TRUE(shapeErrors(workout, shapes::workout).empty())
        << joined(shapeErrors(workout, shapes::workout));
    const Json& body = workout.at("workout_template_body");
    EXPECT_EQ(body.at("workout_name"), workoutTemplate.at("name"));
    EXPECT_EQ(body.at("workout_duration"), workoutTemplate.at("duration"));
    // Adds up over all blocks, because the list entry gives one total: blocks of 3 and 4 exercises
    // would need a "num_exercises" of 7. An exercise that appears in two blocks counts twice.
    std::size_t exercises = 0;
    for (const Json& block : body.at("workout_blocks")) {
      for (const Json& exercise : block.at("exercises")) {
        // The block's name is repeated in its exercises, and the copies must agree with the block
        // that holds them.
        EXPECT_EQ(exercise.at("block_name"), block.at("block_name"));
        ++exercises;
      }
    }
    EXPECT_EQ(exercises, workoutTemplate.at("num_exercises").get<std::size_t>());
  }
}

// `errorKey` tells the two envelopes apart, as the refusal is written in the envelope of the
// endpoint asked.
struct UserIdCase {
  const char* target;
  const char* errorKey;
};

// Where a row has other parameters, they are ones the endpoint takes, so the missing user_id is
// the reason for the refusal. The 401 in one path is a template id, not a status.
const UserIdCase kNeedUserId[] = {
    {"/api/v1/assessment_values", "error"},
    {"/api/v1/body_segments/body_segment_exercises?exclude_all_equipment=true", "error"},
    {"/api/v1/workout_templates/generate_workout_from_attributes?duration=10", "error_message"},
    {"/api/v1/workout_templates/list?tags=recommended", "error_message"},
    {"/api/v1/workout_templates/401/generate_workout", "error_message"},
    {"/api/v1/movement_health/score", "error_message"},
    {"/api/v1/body_segments/user_body_flags", "error_message"},
};

TEST(Endpoints, RequestsForAUserNeedItsId) {
  BackendHarness backend;
  for (const UserIdCase& c : kNeedUserId) {
    SCOPED_TRACE(c.target);
    // get() sends the demo key by default, so the request passes authorization and the answer is
    // 400 rather than 401.
    const HttpReply reply = backend.get(QString::fromUtf8(c.target));
    EXPECT_EQ(reply.status, 400);
    // A missing key reads as null and fails the expectation, so an error written in the wrong
    // envelope is noticed.
    EXPECT_TRUE(reply.json().value(c.errorKey, Json()).is_string()) << reply.body.toStdString();
  }
}

}  // namespace
