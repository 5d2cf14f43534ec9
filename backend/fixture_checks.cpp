/*
 * Walks the parsed fixtures and throws a FixtureError at the first broken rule. checkFixtures()
 * sets the order: the checks of assessments and prescriptions return the ids they found, and the
 * checks of stored values and relief flows look their references up in those sets. Each check
 * function makes a Checker for its file and reads through it, so a failure is reported under the
 * right file name.
 */
#include "backend/fixture_checks.h"

#include <set>
#include <string>

#include "backend/query.h"

namespace kest::backend {
namespace {

using IdSet = std::set<long long>;

// Carries the name of one fixture file and the tests made on it. array() and integer() go through
// member(), and failures end in fail(), which puts the file name in front of the message.
class Checker {
 public:
  explicit Checker(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void fail(const std::string& message) const {
    throw FixtureError(file_ + ": " + message);
  }

  void require(bool condition, const std::string& message) const {
    if (!condition) fail(message);
  }

  const Json& member(const Json& object, const char* key, Json::value_t type) const {
    // Has to come before at(): require() returns only if the condition holds, so the key is known
    // to exist below. A value that is not an object is also reported as missing the key.
    require(object.is_object() && object.contains(key), std::string("missing \"") + key + "\"");
    const Json& value = object.at(key);
    // The JSON library gives a parsed 5 the type number_unsigned and -5 number_integer, so
    // comparing types alone would refuse ordinary ids; is_number_integer() is true for both.
    const bool matches = value.type() == type ||
                         (type == Json::value_t::number_integer && value.is_number_integer());
    require(matches, std::string("\"") + key + "\" has the wrong JSON type");
    return value;
  }

  const Json& array(const Json& object, const char* key) const {
    return member(object, key, Json::value_t::array);
  }

  long long integer(const Json& object, const char* key) const {
    return member(object, key, Json::value_t::number_integer).get<long long>();
  }

  // Collects the integer "id" (or other key) of every element, refusing duplicates.
  IdSet ids(const Json& elements, const char* key = "id") const {
    IdSet found;
    for (const Json& element : elements) {
      const long long id = integer(element, key);
      // insert() reports false in second when the id is already in the set, which is how a
      // duplicate shows.
      require(found.insert(id).second, "duplicate " + std::string(key) + " " + std::to_string(id));
    }
    return found;
  }

  // An optional reference: absent or null, or one of `known`.
  void reference(const Json& object, const char* key, const IdSet& known) const {
    if (!object.contains(key) || object.at(key).is_null()) return;
    const long long id = integer(object, key);
    require(known.contains(id),
            std::string("\"") + key + "\" " + std::to_string(id) + " refers to nothing");
  }

 private:
  std::string file_;
};

// Ids gathered from two files for checkRelief(), whose pages and rules refer to both.
struct KnownIds {
  IdSet assessments;
  IdSet prescribedExercises;
};

IdSet checkAssessments(const Json& fixture) {
  const Checker check("assessments.json");
  check.integer(fixture, "partner_id");
  const IdSet series = check.ids(check.array(fixture, "assessment_series"));
  const Json& categories = check.array(fixture, "assessment_categories");
  const IdSet categoryIds = check.ids(categories);
  for (const Json& category : categories) {
    for (const Json& id : check.array(category, "series_ids")) {
      // The type is tested first because get() on a string would throw the library's own exception
      // instead of a FixtureError. An id without a series would otherwise become a null in
      // buildDimensions().
      check.require(id.is_number_integer() && series.contains(id.get<long long>()),
                    "a category lists an unknown series");
    }
  }
  const Json& assessments = check.array(fixture, "assessments");
  // All ids are collected before the loop, so "primary_assessment_id" may point to an assessment
  // further down the array.
  const IdSet assessmentIds = check.ids(assessments);
  static const std::set<std::string> kTypes = {"Drop-down", "Video-Slider", "Multiple Choice",
                                               "Discrete slider"};
  for (const Json& assessment : assessments) {
    const long long id = check.integer(assessment, "id");
    const std::string where = "assessment " + std::to_string(id);
    check.require(
        kTypes.contains(
            check.member(assessment, "assessment_type", Json::value_t::string).get<std::string>()),
        where + " has an unknown assessment_type");
    check.reference(assessment, "assessment_series_id", series);
    check.reference(assessment, "assessment_category_id", categoryIds);
    check.reference(assessment, "primary_assessment_id", assessmentIds);
    const Json& values = check.array(assessment, "available_assessment_values");
    // Called only for its checks; option ids have to be unique within one assessment, not across
    // the file.
    check.ids(values);
    for (const Json& value : values) {
      check.require(check.integer(value, "assessment_id") == id,
                    where + " has an answer option of another assessment");
    }
  }
  return assessmentIds;
}

void checkAssessmentValues(const Json& fixture, const IdSet& assessments) {
  const Checker check("assessment_values.json");
  for (const auto& [user, stored] : check.member(fixture, "users", Json::value_t::object).items()) {
    check.integer(stored, "kest_user_id");
    for (const Json& value : check.array(stored, "values")) {
      check.reference(value, "assessment_id", assessments);
      const bool oneSided = value.contains("value") && value.at("value").is_string();
      const bool twoSided = value.contains("left_value") && value.at("left_value").is_string() &&
                            value.contains("right_value") && value.at("right_value").is_string();
      // On two bools, != means exactly one: a value with both forms fails, and so does one with
      // neither. A left side without a right side does not count as two-sided.
      check.require(oneSided != twoSided,
                    "a value of " + user + " needs either \"value\" or both side values");
    }
  }
}

IdSet checkPrescriptions(const Json& fixture) {
  const Checker check("prescriptions.json");
  const IdSet exercises = check.ids(check.array(fixture, "partner_exercises"));
  const Json& segments = check.member(fixture, "body_segments", Json::value_t::object);
  // Shared by the default list and the users' lists. Each call starts a new id set, so a body
  // segment may appear in several lists but only once in each.
  auto checkSegmentList = [&](const Json& list) {
    check.require(list.is_array(), "a body segment list is not an array");
    check.ids(list, "body_segment_id");
    for (const Json& segment : list) {
      for (const Json& id : check.array(segment, "exercise_ids")) {
        check.require(id.is_number_integer() && exercises.contains(id.get<long long>()),
                      "a body segment lists an unknown exercise");
      }
    }
  };
  checkSegmentList(check.array(segments, "default"));
  if (segments.contains("users")) {
    // Looping over a JSON object yields its values, so each list here is one user's, without the
    // user's key.
    for (const Json& list : check.member(segments, "users", Json::value_t::object)) {
      checkSegmentList(list);
    }
  }
  return exercises;
}

void checkRelief(const Json& fixture, const KnownIds& known) {
  const Checker check("relief.json");
  const Json& flows = check.array(fixture, "flows");
  check.ids(flows);
  for (const Json& flow : flows) {
    const Json& nodes = check.array(flow, "nodes");
    // Node ids are unique per flow only, and the jumps below are looked up among the nodes of the
    // same flow.
    const IdSet nodeIds = check.ids(nodes, "node_id");
    check.require(nodeIds.contains(check.integer(flow, "start")), "a flow starts nowhere");
    // Stricter than reference() alone, which lets an absent key pass: the key has to be written
    // out, though its value may be null.
    auto target = [&](const Json& holder, const char* key) {
      check.require(holder.contains(key), std::string("missing \"") + key + "\"");
      if (!holder.at(key).is_null()) check.reference(holder, key, nodeIds);
    };
    for (const Json& node : nodes) {
      const Json& page = check.member(node, "page", Json::value_t::object);
      const std::string type = check.member(page, "type", Json::value_t::string).get<std::string>();
      const long long pageId = check.integer(page, "id");
      // The page type picks the set its id is looked up in; an "Infographic" id only has to be an
      // integer.
      if (type == "Assessment") {
        check.require(known.assessments.contains(pageId), "a page shows an unknown assessment");
      } else if (type == "Prescription") {
        check.require(known.prescribedExercises.contains(pageId),
                      "a page shows an unknown prescribed exercise");
      } else {
        check.require(type == "Infographic", "unknown page type " + type);
      }
      const Json& next = check.member(node, "next", Json::value_t::object);
      // An unconditional "goto" needs none of the fields below, so they are not looked at when it
      // is present.
      if (next.contains("goto")) {
        target(next, "goto");
        continue;
      }
      check.reference(next, "assessment_id", known.assessments);
      target(next, "otherwise");
      // The list has to be there but may be empty, which leaves only "otherwise".
      for (const Json& rule : check.array(next, "cases")) {
        target(rule, "goto");
        // Exactly one of the two keys may be present. This has to hold before the next test, which
        // reads "values" with at() whenever "below" is absent.
        check.require(rule.contains("values") != rule.contains("below"),
                      "a case needs either \"values\" or \"below\"");
        check.require(
            rule.contains("below") ? rule.at("below").is_number() : rule.at("values").is_array(),
            "a case compares with something that is not a number or a list");
      }
    }
  }
}

// Whether an id, an integer or a string of digits, is one of `ids`.
bool namesOneOf(const Json& id, const IdSet& ids) {
  if (id.is_number_integer()) return ids.contains(id.get<long long>());
  // Null and other types name nothing; the integer 17 and the string "17" both name exercise 17.
  if (!id.is_string()) return false;
  const std::optional<long long> number = parseInteger(id.get<std::string>());
  return number.has_value() && ids.contains(*number);
}

void checkWorkouts(const Json& fixture) {
  const Checker check("workouts.json");
  check.integer(fixture, "partner_id");
  check.member(fixture, "attributes", Json::value_t::object);
  const IdSet equipment = check.ids(check.array(fixture, "equipment"));
  const IdSet exercises = check.ids(check.array(fixture, "exercises"));
  const Json& templates = check.array(fixture, "templates");
  check.ids(templates);
  for (const Json& workoutTemplate : templates) {
    const std::string where = "template " + std::to_string(check.integer(workoutTemplate, "id"));
    // The list is optional, but once present it has to be an array of known ids.
    if (workoutTemplate.contains("equipment_needed")) {
      for (const Json& id : check.array(workoutTemplate, "equipment_needed")) {
        check.require(id.is_number_integer() && equipment.contains(id.get<long long>()),
                      where + " needs unknown equipment");
      }
    }
    long long count = 0;
    for (const Json& block : check.array(workoutTemplate, "blocks")) {
      for (const Json& exercise : check.array(block, "exercises")) {
        // A missing "exercise_id" becomes null here, which namesOneOf() refuses, so it is reported
        // as an unknown exercise.
        check.require(namesOneOf(exercise.value("exercise_id", Json()), exercises),
                      where + " uses an unknown exercise");
        // Counts uses, not distinct exercises: blocks of 3 and 2 need "num_exercises" to be 5 even
        // if one exercise occurs twice.
        ++count;
      }
    }
    check.require(count == check.integer(workoutTemplate, "num_exercises"),
                  where + ": num_exercises does not match its blocks");
  }
}

// Tests only that the outer members are objects; what they contain is not looked at.
void checkHealth(const Json& fixture) {
  const Checker check("health.json");
  check.member(fixture, "default", Json::value_t::object);
  if (fixture.contains("users")) check.member(fixture, "users", Json::value_t::object);
}

}  // namespace

void checkFixtures(const Fixtures& fixtures) {
  KnownIds known;
  known.assessments = checkAssessments(fixtures.assessments);
  checkAssessmentValues(fixtures.assessmentValues, known.assessments);
  known.prescribedExercises = checkPrescriptions(fixtures.prescriptions);
  // Needs both members of known, so it has to follow the assessment and prescription checks.
  checkRelief(fixtures.relief, known);
  checkWorkouts(fixtures.workouts);
  checkHealth(fixtures.health);
}

}  // namespace kest::backend
