/*
 * Compares JSON records with tables of expected fields and reports each mismatch as a line of text
 * with its path. shapeErrors goes through a table and hands present values to checkValue, which
 * calls shapeErrors again for nested objects and lists, so errors from all depths end up in one
 * list; an empty list means the record fits. The tables refer to nested ones by address, so they
 * may point to a table defined further down, but they should not be read before static
 * initialization is done.
 */
#include "record_shapes.h"

#include <QDateTime>
#include <QString>

#include <set>

namespace kest::test {
namespace {

// Text must be a whole number that fits in 64 bits once outer spaces are trimmed: 301, "301" and "
// 301 " pass, "abc", "30x" and "" do not.
bool isIdText(const Json& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_string()) return false;
  bool ok = false;
  QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
  return ok;
}

// The test is a pointer to one of Json's own is_...() members, applied to each element. An empty
// list passes; a value that is not a list fails.
bool allOf(const Json& list, bool (Json::*test)() const noexcept) {
  if (!list.is_array()) return false;
  for (const Json& element : list) {
    if (!(element.*test)()) return false;
  }
  return true;
}

// Expects a value that is not null, as shapeErrors deals with missing and null ones first. For the
// object kinds, field.nested must point to a shape because it is dereferenced unchecked.
void checkValue(const Json& value, const Field& field, const std::string& path,
                std::vector<std::string>& errors) {
  // Returns nothing, which is what lets the cases below write "return expect(...)" as their last
  // step. A mismatch is recorded and the walk goes on.
  auto expect = [&](bool ok, const char* what) {
    if (!ok) errors.push_back(path + ": expected " + what + ", got " + value.dump());
  };
  switch (field.kind) {
    // Goes by how the number is stored: 5 passes, 5.0 is a floating-point value and does not.
    case Kind::integer:
      return expect(value.is_number_integer(), "an integer");
    case Kind::string:
      return expect(value.is_string(), "a string");
    case Kind::boolean:
      return expect(value.is_boolean(), "a boolean");
    case Kind::stringList:
      return expect(allOf(value, &Json::is_string), "a list of strings");
    case Kind::integerList:
      return expect(allOf(value, &Json::is_number_integer), "a list of integers");
    case Kind::dateTime:
      // The is_string() test has to come first, since get<std::string>() throws on other types.
      return expect(value.is_string() &&
                        QDateTime::fromString(QString::fromStdString(value.get<std::string>()),
                                              Qt::ISODateWithMs)
                            .isValid(),
                    "an ISO-8601 date-time");
    case Kind::idText:
      return expect(isIdText(value), "an integer or integer text");
    case Kind::assessmentType: {
      // Matching is exact, including case and hyphen: "Drop-down" passes, "Dropdown" is reported.
      static const std::set<std::string> kWire = {"Drop-down", "Video-Slider", "Multiple Choice",
                                                  "Discrete slider"};
      return expect(value.is_string() && kWire.contains(value.get<std::string>()),
                    "an assessment type");
    }
    case Kind::pageType: {
      static const std::set<std::string> kWire = {"Assessment", "Prescription", "Infographic"};
      return expect(value.is_string() && kWire.contains(value.get<std::string>()), "a page type");
    }
    case Kind::object: {
      const auto nested = shapeErrors(value, *field.nested, path);
      errors.insert(errors.end(), nested.begin(), nested.end());
      return;
    }
    case Kind::objectList:
      expect(value.is_array(), "a list of objects");
      // expect() only records the error, so a separate return is needed to keep the loop away from
      // a value that is not a list.
      if (!value.is_array()) return;
      for (std::size_t i = 0; i < value.size(); ++i) {
        // The index becomes part of the path, so an error in the third cue reads like
        // "cues[2].label: ...".
        const auto nested =
            shapeErrors(value[i], *field.nested, path + "[" + std::to_string(i) + "]");
        errors.insert(errors.end(), nested.begin(), nested.end());
      }
      return;
  }
}

}  // namespace

std::vector<std::string> shapeErrors(const Json& value, const Shape& shape,
                                     const std::string& path) {
  // Stops with a single error, because the lookups by key below make sense for an object only.
  if (!value.is_object()) return {path + ": expected an object, got " + value.dump()};
  std::vector<std::string> errors;
  std::set<std::string> known;
  for (const Field& field : shape) {
    // Noted before the value is looked at, so an optional field that is present but null is not
    // reported as unexpected further down.
    known.insert(field.key);
    const std::string at = path + "." + field.key;
    // Missing and null are treated alike. contains() goes first because at() throws on a missing
    // key.
    if (!value.contains(field.key) || value.at(field.key).is_null()) {
      if (field.required) errors.push_back(at + ": required but missing or null");
      continue;
    }
    checkValue(value.at(field.key), field, at, errors);
  }
  // The second pass catches keys the table does not list. A misspelt required key therefore gives
  // two errors: "lable" is unexpected and "label" is missing.
  for (const auto& [key, ignored] : value.items()) {
    if (!known.contains(key)) errors.push_back(path + "." + key + ": unexpected key");
  }
  return errors;
}

namespace shapes {
namespace {

// Fills the required slot of a Field. Entries with a nested shape spell out true there, because
// the pointer comes after it.
constexpr bool kOptional = false;

const Shape availableAssessmentValue = {
    {"id", Kind::integer},
    {"description", Kind::string},
    {"assessment_id", Kind::integer},
    {"value", Kind::string},
    {"assessment_value_image", Kind::string, kOptional},
};

const Shape assessmentSerie = {
    {"id", Kind::integer},
    {"name", Kind::string},
    {"order", Kind::integer, kOptional},
    {"description", Kind::string},
    {"thumbnail_url", Kind::string},
};

// The series list must be present but may be empty, since a list without elements yields no
// errors.
const Shape assessmentCategory = {
    {"id", Kind::integer},
    {"name", Kind::string},
    {"order", Kind::integer, kOptional},
    {"assessment_series", Kind::objectList, true, &assessmentSerie},
};

const Shape prescriptionCue = {
    {"id", Kind::integer},
    {"exercise_id", Kind::integer},
    {"label", Kind::string},
};

const Shape page = {
    {"type", Kind::pageType},
    {"id", Kind::integer},
};

// Kept apart from prescriptionCue, which has no timestamps: with one shared table, one of the two
// records would show missing or unexpected keys.
const Shape workoutCue = {
    {"id", Kind::integer},          {"exercise_id", Kind::integer}, {"label", Kind::string},
    {"created_at", Kind::dateTime}, {"updated_at", Kind::dateTime},
};

// With all fields optional an empty object passes, yet an unknown key or a wrong kind is still
// reported.
const Shape exerciseData = {
    {"id", Kind::integer, kOptional},
    {"name", Kind::string, kOptional},
    {"is_bilateral", Kind::boolean, kOptional},
    {"tags", Kind::stringList, kOptional},
    {"recommended_duration", Kind::integer, kOptional},
    {"exercise_video_url", Kind::string, kOptional},
    {"exercise_image_url", Kind::string, kOptional},
    {"exercise_equipment", Kind::objectList, kOptional, &equipment},
    {"exercise_cues", Kind::objectList, kOptional, &workoutCue},
    {"exercise_audio_cue_url", Kind::string, kOptional},
    {"exercise_audio_name_url", Kind::string, kOptional},
};

// exercise_id may be a number or its text form, unlike the plain integer ids elsewhere.
// exercise_data itself is required although its fields are not.
const Shape workoutExercise = {
    {"reps", Kind::integer},
    {"rest", Kind::integer},
    {"sets", Kind::integer},
    {"duration", Kind::integer},
    {"is_amrap", Kind::boolean},
    {"is_timed", Kind::boolean},
    {"exercise_id", Kind::idText},
    {"exercise_type", Kind::string},
    {"exercise_data", Kind::object, true, &exerciseData},
    {"block_name", Kind::string, kOptional},
};

// A block without exercises passes, whether the list is absent, null or empty.
const Shape workoutBlock = {
    {"exercises", Kind::objectList, kOptional, &workoutExercise},
    {"block_name", Kind::string},
    {"number_of_repetitions", Kind::integer},
    {"block_description", Kind::string, kOptional},
};

const Shape workoutTemplateBody = {
    {"workout_name", Kind::string},
    {"workout_blocks", Kind::objectList, true, &workoutBlock},
    {"workout_duration", Kind::integer},
    {"workout_modality", Kind::string},
    {"workout_description", Kind::string},
    {"workout_area_of_body", Kind::string},
    {"required_equipment_labels", Kind::stringList, kOptional},
};

}  // namespace

const Shape assessment = {
    {"id", Kind::integer},
    {"partner_id", Kind::integer},
    {"label", Kind::string},
    {"assessment_thumbnail", Kind::string, kOptional},
    {"assessment_video", Kind::string, kOptional},
    {"assessment_type", Kind::assessmentType},
    {"assessment_series_id", Kind::integer, kOptional},
    {"assessment_category_id", Kind::integer, kOptional},
    {"cues", Kind::stringList},
    {"description", Kind::string},
    {"available_assessment_values", Kind::objectList, true, &availableAssessmentValue},
    {"is_bilateral", Kind::boolean},
    {"assessment_question", Kind::string, kOptional},
    {"answering_directions", Kind::string, kOptional},
    {"sub_assessment_order", Kind::integer, kOptional},
    {"primary_assessment_id", Kind::integer, kOptional},
};

// The three value fields are optional one by one, and a table cannot state a rule across fields,
// so a record with none of them passes too.
const Shape userAssessmentValue = {
    {"id", Kind::integer},
    {"user_id", Kind::string},
    {"kest_user_id", Kind::integer},
    {"partner_id", Kind::integer},
    {"assessment_id", Kind::integer},
    {"value", Kind::string, kOptional},
    {"left_value", Kind::string, kOptional},
    {"right_value", Kind::string, kOptional},
};

// Series appear at the top level and inside categories; both use assessmentSerie, so a change to
// it affects both places.
const Shape assessmentsDimensions = {
    {"assessment_series", Kind::objectList, true, &assessmentSerie},
    {"assessment_categories", Kind::objectList, true, &assessmentCategory},
};

// The media keys lack the "_url" ending they have in exerciseData, so the two tables are not
// interchangeable.
const Shape prescribedExercise = {
    {"id", Kind::integer},
    {"name", Kind::string},
    {"is_bilateral", Kind::boolean},
    {"recommended_duration", Kind::integer, kOptional},
    {"exercise_video", Kind::string, kOptional},
    {"exercise_image", Kind::string, kOptional},
    {"exercise_audio_cue", Kind::string, kOptional},
    {"exercise_audio_name", Kind::string, kOptional},
    {"exercise_cues", Kind::objectList, true, &prescriptionCue},
};

// The spelling "prescribed_execises" is part of the record. Changing it here would report one key
// as missing and the other as unexpected.
const Shape bodySegmentExercise = {
    {"body_segment_id", Kind::integer},
    {"status", Kind::string},
    {"label", Kind::string},
    {"prescribed_execises", Kind::objectList, true, &prescribedExercise},
};

// An empty object fits, but a page that is present must have both its type and its id.
const Shape reliefResponse = {
    {"node_id", Kind::integer, kOptional},
    {"page", Kind::object, kOptional, &page},
};

const Shape equipment = {
    {"id", Kind::integer},
    {"label", Kind::string},
};

const Shape templateAttributes = {
    {"Modality", Kind::stringList},
    {"Duration", Kind::integerList},
    {"Area_of_body", Kind::stringList},
};

// equipment_needed holds bare integers, whereas exercise_equipment in exerciseData holds whole
// equipment objects.
const Shape workoutTemplate = {
    {"id", Kind::integer},
    {"name", Kind::string},
    {"num_exercises", Kind::integer},
    {"link_to_image", Kind::string, kOptional},
    {"modality", Kind::string},
    {"duration", Kind::integer},
    {"area_of_body", Kind::string, kOptional},
    {"equipment_needed", Kind::integerList, kOptional},
    {"tags", Kind::stringList, kOptional},
    {"description", Kind::string, kOptional},
};

// The deepest table: body, blocks, exercises, exercise data and cues are checked in turn, giving
// paths such as ".workout_template_body.workout_blocks[0].exercises[1].reps".
const Shape workout = {
    {"id", Kind::integer},
    {"workout_template_body", Kind::object, true, &workoutTemplateBody},
    {"partner_id", Kind::integer},
    {"created_at", Kind::dateTime},
    {"updated_at", Kind::dateTime},
};

// Optional so that a null score passes, as the fixtures have for new-user.
const Shape healthScore = {
    {"movement_health_score", Kind::integer, kOptional},
};

// status is accepted as any string; which colours occur is checked in the fixture tests, not by
// the shape.
const Shape userBodyFlag = {
    {"body_segment_id", Kind::integer},
    {"status", Kind::string},
    {"label", Kind::string},
};

}  // namespace shapes
}  // namespace kest::test
