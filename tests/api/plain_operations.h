// Every operation of the plain client's resources, described once for the table-driven tests:
// the request it sends, the label of its messages and a valid answer.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QCoroTask>

#include "api/assessments_resource.h"
#include "api/kest_api.h"
#include "api/prescriptions_resource.h"
#include "api/relief_resource.h"
#include "support/backend_samples.h"

namespace kest::test {

// Lets one loop drive operations whose results have different types. plainOperations builds the
// rows; a test scripts the server from method, path and a body, then calls run with a client, and
// run calls one resource method and reduces its result to a bool through gaveValue or completed.
// Failures are not turned into false: they leave the task as exceptions for the test to examine.
// The rows use designated initializers, so their fields must follow the declaration order here,
// and some tests pick rows by index, so the order of the rows matters too.
struct PlainOperation {
  std::string name;
  std::string method;
  std::string path;
  // Compared as an ordered list, so both the items and their sequence have to match what is sent.
  std::vector<std::pair<std::string, std::string>> query;
  std::string requestBody;  // "" for a GET
  // Not derivable from path: some labels leave out the /api/v1 prefix, and nextPage shows the
  // placeholder :reliefId where the path has 77.
  std::string label;
  bool notFoundIsNothing = false;  // single-item reads give nothing on 404
  bool readsResult = true;         // the submission reads nothing
  std::string validBody;
  // "result" with a wrong type somewhere inside the record.
  std::string deeplyWrongBody;
  // Runs the operation; true when it gave a value (or, for the submission, completed).
  std::function<QCoro::Task<bool>(api::KestApi&)> run;
};

namespace detail {

// The task is a by-value parameter, so it lives in this coroutine's frame until the await is done.
// An empty optional becomes false, and an exception from the awaited task passes on to the caller.
template <class T>
QCoro::Task<bool> gaveValue(QCoro::Task<std::optional<T>> task) {
  const std::optional<T> value = co_await std::move(task);
  co_return value.has_value();
}

// Drops the result, so an empty list counts as success and T may be void. The true is reached only
// if the await did not throw.
template <class T>
QCoro::Task<bool> completed(QCoro::Task<T> task) {
  co_await std::move(task);
  co_return true;
}

}  // namespace detail

// Builds a fresh table on each call, so a caller may copy or change rows freely. Rows 0, 3 and 4
// are addressed by index in the tests; add new rows at the end or adjust those.
inline std::vector<PlainOperation> plainOperations() {
  using samples::Json;
  using samples::plainBody;
  // The copy stays a complete assessment except for one answer option, whose assessment_id is the
  // text "12" instead of the number. The digits are right, so only a strict type check inside the
  // nested list can refuse it.
  Json brokenAssessment = samples::assessment({.id = 12});
  brokenAssessment["available_assessment_values"][0]["assessment_id"] = "12";
  // Same idea for exercises: the label of the first cue is a number. The record serves two rows,
  // once as the result itself and once nested in a body segment.
  Json brokenExercise = samples::prescribedExercise(31);
  brokenExercise["exercise_cues"][0]["label"] = 5;

  return {
      {.name = "getAssessments",
       .method = "GET",
       .path = "/api/v1/assessments",
       .label = "GET /assessments",
       .validBody = plainBody(Json::array({samples::assessment({.id = 1})})),
       .deeplyWrongBody = plainBody(Json::array({brokenAssessment})),
       .run =
           [](api::KestApi& api) {
             // A list read has no "nothing" case, so finishing without an exception is all that
             // counts.
             return detail::completed(api.assessmentsResource().getAssessments());
           }},
      {.name = "getAssessment",
       .method = "GET",
       .path = "/api/v1/assessments/12",
       .label = "GET /assessments/12",
       .notFoundIsNothing = true,
       .validBody = plainBody(samples::assessment({.id = 12})),
       .deeplyWrongBody = plainBody(brokenAssessment),
       .run =
           [](api::KestApi& api) {
             // The id must agree with the 12 in path and label; gaveValue makes the empty result
             // of a 404 visible as false.
             return detail::gaveValue(api.assessmentsResource().getAssessment(12));
           }},
      {.name = "getAssessmenstDimensions",
       .method = "GET",
       .path = "/api/v1/assessments_dimensions",
       .label = "GET /api/v1/assessments_dimensions",
       .validBody = plainBody(samples::dimensions(
           Json::array({samples::category(1, Json::array({samples::serie(50)}))}))),
       .deeplyWrongBody = plainBody(samples::dimensions(
           Json::array({samples::category(1, Json::array({Json{{"id", 50}}}))}))),
       .run =
           [](api::KestApi& api) {
             // The broken body of this row has a series with an id and nothing else, so it is
             // refused for missing keys rather than for a wrong type.
             return detail::completed(api.assessmentsResource().getAssessmenstDimensions());
           }},
      {.name = "getUserAssessmentsValues",
       .method = "GET",
       .path = "/api/v1/assessment_values",
       .query = {{"user_id", "user-42"}},
       .label = "GET /api/v1/assessment_values",
       .validBody = plainBody(Json::array({samples::userValue(100, 1)})),
       .deeplyWrongBody = plainBody(Json::array({Json{{"id", 100}, {"user_id", 42}}})),
       .run =
           [](api::KestApi& api) {
             // The user id travels in the query, not in the path, and must equal the query item of
             // this row.
             return detail::completed(
                 api.assessmentsResource().getUserAssessmentsValues("user-42"));
           }},
      {.name = "submitAssessmentValue",
       .method = "POST",
       .path = "/api/v1/assessment_values",
       .requestBody = R"([{"user_id":"user-42","assessment_values":{"12":"3","13":"1"}}])",
       .label = "POST /api/v1/assessment_values",
       .readsResult = false,
       .validBody = "{}",
       .run =
           [](api::KestApi& api) {
             // A brace list of pairs that start with strings becomes a JSON object, here
             // {"12":"3","13":"1"}. The expected request body wraps it, together with the user id,
             // in an array of one element.
             return detail::completed(api.assessmentsResource().submitAssessmentValue(
                 Json{{"12", "3"}, {"13", "1"}}, "user-42"));
           }},
      {.name = "getPrescribedExercise",
       .method = "GET",
       .path = "/api/v1/partner_exercises/31",
       .label = "GET /api/v1/partner_exercises/31",
       .notFoundIsNothing = true,
       .validBody = plainBody(samples::prescribedExercise(31)),
       .deeplyWrongBody = plainBody(brokenExercise),
       .run =
           [](api::KestApi& api) {
             // The only other row with notFoundIsNothing, so it needs gaveValue as well; completed
             // would report true on a 404.
             return detail::gaveValue(api.prescriptionsResource().getPrescribedExercise(31));
           }},
      {.name = "getBodySegmentExercises",
       .method = "GET",
       .path = "/api/v1/body_segments/body_segment_exercises",
       .query = {{"user_id", "user-42"}, {"exclude_all_equipment", "true"}},
       .label = "GET /body_segments/body_segment_exercises",
       .validBody = plainBody(
           Json::array({samples::bodySegment(2, Json::array({samples::prescribedExercise(31)}))})),
       .deeplyWrongBody =
           plainBody(Json::array({samples::bodySegment(2, Json::array({brokenExercise}))})),
       .run =
           [](api::KestApi& api) {
             // Only the user id is passed in; the exclude_all_equipment=true in the expected query
             // is added by the resource itself.
             return detail::completed(
                 api.prescriptionsResource().getBodySegmentExercises("user-42"));
           }},
      {.name = "nextPage",
       .method = "POST",
       .path = "/api/v1/relief/77/next_page",
       .requestBody = R"({"current_node":4,"assessment_values":{"12":"3"}})",
       .label = "POST /api/v1/relief/:reliefId/next_page",
       .validBody = plainBody(samples::reliefResponse()),
       .deeplyWrongBody =
           plainBody(Json{{"node_id", 4}, {"page", {{"type", "infographic"}, {"id", 1}}}}),
       .run =
           [](api::KestApi& api) {
             // The arguments are the answers, the current node and the relief id. 4 goes into the
             // request body as current_node, while 77 appears only in the path.
             return detail::completed(api.reliefResource().nextPage({{"12", "3"}}, 4, 77));
           }},
  };
}

}  // namespace kest::test
