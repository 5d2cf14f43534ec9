/*
 * Converts assessments and their selectable values between JSON and records, and hashes them.
 * Reading checks that the value is an object and then takes its fields one by one, so one bad
 * required field fails the whole record. Assessment types go through a single table that serves
 * both directions as well as the display text.
 */
#include "api/records/assessment.h"

#include <array>
#include <utility>

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api {
namespace {

// Ties an enumerator to its two spellings: wire is the JSON text, name the identifier that
// toString prints.
struct TypeNames {
  AssessmentType type;
  std::string_view wire;
  std::string_view name;
};

// A new assessment type needs a row here and a larger array size; without the row its JSON text is
// refused on reading. The wire spellings follow no common pattern, so they cannot be derived from
// the names.
constexpr std::array<TypeNames, 4> kTypeNames{{
    {AssessmentType::dropdown, "Drop-down", "dropdown"},
    {AssessmentType::videoSlider, "Video-Slider", "videoSlider"},
    {AssessmentType::multipleChoice, "Multiple Choice", "multipleChoice"},
    {AssessmentType::discreteSlider, "Discrete slider", "discreteSlider"},
}};

const TypeNames& namesOf(AssessmentType type) {
  for (const auto& names : kTypeNames)
    if (names.type == type) return names;
  return kTypeNames.front();  // unreachable for a valid enumerator
}

// Raises a JsonTypeError both for a value that is not a string and for a string the table lacks,
// so an unknown type fails the read instead of becoming a default.
AssessmentType readAssessmentType(const Json& value) {
  if (!value.is_string()) json::wrongType(value, "an assessment type string");
  const auto& text = value.get_ref<const std::string&>();
  const auto type = assessmentTypeFromWire(text);
  if (!type) throw JsonTypeError("", "unknown assessment type \"" + text + "\"");
  return *type;
}

}  // namespace

std::string_view toWireString(AssessmentType type) {
  return namesOf(type).wire;
}

// The match is exact, including case and punctuation: "Drop-down" is found, "dropdown" is not.
std::optional<AssessmentType> assessmentTypeFromWire(std::string_view text) {
  for (const auto& names : kTypeNames)
    if (names.wire == text) return names.type;
  return std::nullopt;
}

// Uses the identifier, not the wire text: videoSlider gives "AssessmentType.videoSlider".
std::string toString(AssessmentType type) {
  return "AssessmentType." + std::string(namesOf(type).name);
}

// The image may be left out and then reads as empty text; the other four fields must be present.
AvailableAssessmentValue AvailableAssessmentValue::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .description = json::required<std::string>(object, "description"),
      .assessmentId = json::required<std::int64_t>(object, "assessment_id"),
      .value = json::required<std::string>(object, "value"),
      .assessmentValueImage = json::withDefault<std::string>(object, "assessment_value_image", ""),
  };
}

// Writes the same keys that fromJson reads. The image is written even when empty, so a default
// becomes an explicit value.
Json AvailableAssessmentValue::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["description"] = description;
  out["assessment_id"] = assessmentId;
  out["value"] = value;
  out["assessment_value_image"] = assessmentValueImage;
  return out;
}

Assessment Assessment::fromJson(const Json& object) {
  json::expectObject(object);
  // Fields are read in the order written, so with several bad ones the first listed raises the
  // error. Ids that may be absent stay optional, while missing texts become empty and a missing
  // order becomes 0. hasUserData is not taken from the JSON and starts as false.
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .partnerId = json::required<std::int64_t>(object, "partner_id"),
      .label = json::required<std::string>(object, "label"),
      .assessmentThumbnail = json::withDefault<std::string>(object, "assessment_thumbnail", ""),
      .assessmentVideo = json::withDefault<std::string>(object, "assessment_video", ""),
      .assessmentType = json::requiredWith(object, "assessment_type", readAssessmentType),
      .assessmentSeriesId = json::nullable<std::int64_t>(object, "assessment_series_id"),
      .assessmentCategoryId = json::nullable<std::int64_t>(object, "assessment_category_id"),
      .cues = json::required<std::vector<std::string>>(object, "cues"),
      .description = json::required<std::string>(object, "description"),
      .availableAssessmentValues = json::required<std::vector<AvailableAssessmentValue>>(
          object, "available_assessment_values"),
      .isBilateral = json::required<bool>(object, "is_bilateral"),
      .hasUserData = false,
      .assessmentQuestion = json::withDefault<std::string>(object, "assessment_question", ""),
      .answeringDirections = json::withDefault<std::string>(object, "answering_directions", ""),
      .subAssessmentOrder = json::withDefault<std::int64_t>(object, "sub_assessment_order", 0),
      .primaryAssessmentId = json::nullable<std::int64_t>(object, "primary_assessment_id"),
  };
}

// hasUserData is not written, so a record sent through toJson and fromJson comes back with it
// false.
Json Assessment::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["partner_id"] = partnerId;
  out["label"] = label;
  out["assessment_thumbnail"] = assessmentThumbnail;
  out["assessment_video"] = assessmentVideo;
  // The wire text is written because assessmentTypeFromWire accepts only that spelling.
  out["assessment_type"] = toWireString(assessmentType);
  // The optional ids, the cues and the nested values go through json::write, while plain fields
  // are assigned directly.
  out["assessment_series_id"] = json::write(assessmentSeriesId);
  out["assessment_category_id"] = json::write(assessmentCategoryId);
  out["cues"] = json::write(cues);
  out["description"] = description;
  out["available_assessment_values"] = json::write(availableAssessmentValues);
  out["is_bilateral"] = isBilateral;
  out["assessment_question"] = assessmentQuestion;
  out["answering_directions"] = answeringDirections;
  out["sub_assessment_order"] = subAssessmentOrder;
  out["primary_assessment_id"] = json::write(primaryAssessmentId);
  return out;
}

}  // namespace kest::api

std::size_t std::hash<kest::api::AvailableAssessmentValue>::operator()(
    const kest::api::AvailableAssessmentValue& v) const {
  // Equal values must give equal hashes, so a field that equality ignores must not be added here.
  return kest::util::hashAll(v.id, v.description, v.assessmentId, v.value, v.assessmentValueImage);
}

// Unlike toJson, this includes hasUserData. Changing a hashed field while the record is a key in
// an unordered container would make it impossible to find reliably.
std::size_t std::hash<kest::api::Assessment>::operator()(const kest::api::Assessment& a) const {
  return kest::util::hashAll(a.id, a.partnerId, a.label, a.assessmentThumbnail, a.assessmentVideo,
                             a.assessmentType, a.assessmentSeriesId, a.assessmentCategoryId, a.cues,
                             a.description, a.availableAssessmentValues, a.isBilateral,
                             a.hasUserData, a.assessmentQuestion, a.answeringDirections,
                             a.subAssessmentOrder, a.primaryAssessmentId);
}
