// JSON documents as the backend sends them, for tests of the clients and repositories.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kest::test::samples {

using Json = nlohmann::ordered_json;

// {"result": result} as the plain client's endpoints answer.
inline std::string plainBody(const Json& result) {
  // The library reads a braced list as an object when every element is a pair led by a string, so
  // the doubled braces give {"result":[]} for an empty array. Keys keep the order written here.
  return Json{{"result", result}}.dump();
}

// {"success": true, "result": result} as the options-based endpoints answer.
inline std::string envelopeBody(const Json& result) {
  return Json{{"success", true}, {"result", result}}.dump();
}

// Holds what a test may vary in assessment(); the other fields are fixed there. An unset
// `seriesId` is sent as null, not left out.
struct AssessmentSample {
  std::int64_t id = 1;
  std::optional<std::int64_t> seriesId;
  std::string thumbnail = "https://media.example/thumb.png";
};

// The id runs through the document: id 4 gives the label "Assessment 4", the description
// "Description 4" and an available value that points back with assessment_id 4. Json::array marks
// the real lists, so their braces cannot be read as an object.
inline Json assessment(const AssessmentSample& sample) {
  return {
      {"id", sample.id},
      {"partner_id", 7},
      {"label", "Assessment " + std::to_string(sample.id)},
      {"assessment_thumbnail", sample.thumbnail},
      {"assessment_type", "Drop-down"},
      {"assessment_series_id", sample.seriesId ? Json(*sample.seriesId) : Json(nullptr)},
      {"assessment_category_id", nullptr},
      {"cues", Json::array({"Stand tall"})},
      {"description", "Description " + std::to_string(sample.id)},
      {"available_assessment_values",
       Json::array({Json{
           {"id", 10}, {"description", "Good"}, {"assessment_id", sample.id}, {"value", "3"}}})},
      {"is_bilateral", false},
  };
}

// The value "3" matches the one assessment() offers, and the null left and right values fit its
// false is_bilateral. The user_id equals the fixture's kTestUserId, so change both together.
inline Json userValue(std::int64_t id, std::int64_t assessmentId) {
  return {{"id", id},
          {"user_id", "user-42"},
          {"kest_user_id", 5},
          {"partner_id", 7},
          {"assessment_id", assessmentId},
          {"value", "3"},
          {"left_value", nullptr},
          {"right_value", nullptr}};
}

// The order wraps at five and so departs from the id order: ids 4, 5 and 6 get 4, 0 and 1, and ids
// 4 and 9 tie.
inline Json serie(std::int64_t id) {
  return {{"id", id},
          {"name", "Series " + std::to_string(id)},
          {"order", id % 5},
          {"description", "About series " + std::to_string(id)},
          {"thumbnail_url", "https://media.example/series.png"}};
}

// `series` goes in unchanged, so pass an array of serie() results. The order is 3 whatever the id,
// which leaves categories tied.
inline Json category(std::int64_t id, const Json& series) {
  return {{"id", id},
          {"name", "Category " + std::to_string(id)},
          {"order", 3},
          {"assessment_series", series}};
}

// The top-level series list stays empty; series reach the document through the categories.
inline Json dimensions(const Json& categories) {
  return {{"assessment_series", Json::array()}, {"assessment_categories", categories}};
}

inline Json prescribedExercise(std::int64_t id) {
  return {
      {"id", id},
      {"name", "Exercise " + std::to_string(id)},
      {"is_bilateral", false},
      {"recommended_duration", 30},
      {"exercise_video", "https://media.example/v.mp4"},
      {"exercise_cues", Json::array({Json{{"id", 1}, {"exercise_id", id}, {"label", "Breathe"}}})}};
}

// The status is fixed at RED; bodyFlag() takes the status as an argument and carries no exercises.
inline Json bodySegment(std::int64_t id, const Json& exercises) {
  return {{"body_segment_id", id},
          {"status", "RED"},
          {"label", "Segment " + std::to_string(id)},
          {"prescribed_execises", exercises}};
}

inline Json reliefResponse() {
  return {{"node_id", 4}, {"page", {{"type", "Assessment"}, {"id", 12}}}};
}

inline Json equipment(std::int64_t id) {
  return {{"id", id}, {"label", "Item " + std::to_string(id)}};
}

// Duration lists numbers while the other attributes list strings, so code that reads the values
// must take both.
inline Json templateAttributes() {
  return {{"Modality", Json::array({"Strength", "Mobility"})},
          {"Duration", Json::array({15, 30})},
          {"Area_of_body", Json::array({"Upper body"})}};
}

inline Json workoutTemplate(std::int64_t id) {
  return {{"id", id},
          {"name", "Template " + std::to_string(id)},
          {"num_exercises", 6},
          {"modality", "Strength"},
          {"duration", 20}};
}

// A workout whose one exercise carries `exerciseId` as given.
inline Json workout(const Json& exerciseId) {
  // `exerciseId` is Json rather than a number so that a test can also send a string or null in its
  // place.
  const Json exercise = {{"reps", 10},
                         {"rest", 30},
                         {"sets", 3},
                         {"duration", 45},
                         {"is_amrap", false},
                         {"is_timed", true},
                         {"exercise_id", exerciseId},
                         {"exercise_type", "main"},
                         {"exercise_data", Json::object()}};
  const Json block = {{"exercises", Json::array({exercise})},
                      {"block_name", "Warm-up"},
                      {"number_of_repetitions", 2}};
  return {{"id", 9},
          {"workout_template_body",
           {{"workout_name", "Morning"},
            {"workout_blocks", Json::array({block})},
            {"workout_duration", 20},
            {"workout_modality", "Strength"},
            {"workout_description", "A short session"},
            {"workout_area_of_body", "Full body"}}},
          {"partner_id", 7},
          {"created_at", "2024-03-05T08:09:10.250Z"},
          {"updated_at", "2024-03-05T08:09:10.250Z"}};
}

inline Json bodyFlag(std::int64_t id, const std::string& status) {
  return {{"body_segment_id", id}, {"status", status}, {"label", "Segment " + std::to_string(id)}};
}

}  // namespace kest::test::samples
