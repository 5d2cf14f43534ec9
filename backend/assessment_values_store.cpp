/*
 * Keeps answers per user and turns them into JSON records. submit() first lets readSubmission()
 * check the body and flatten it into a list of answers, and only then has store() apply them in
 * order, so a refused body changes nothing. Value ids and the ids of new users come from counters
 * that only go up. The catalog is held by reference and has to outlive the store.
 */
#include "backend/assessment_values_store.h"

#include <vector>

#include "backend/api_error.h"
#include "backend/query.h"

namespace kest::backend {
namespace {

Json optionalText(const std::optional<std::string>& text) {
  // Writes a missing text as null, so a record has the same keys for one-sided and two-sided
  // answers.
  return text ? Json(*text) : Json(nullptr);
}

bool isText(const Json& object, const char* key) {
  return object.contains(key) && object.at(key).is_string();
}

}  // namespace

AssessmentValuesStore::AssessmentValuesStore(const Json& seeds, const AssessmentCatalog& catalog)
    : catalog_(catalog) {
  for (const auto& [userId, seeded] : seeds.at("users").items()) {
    UserValues& user = users_[userId];
    user.kestUserId = seeded.at("kest_user_id").get<long long>();
    for (const Json& value : seeded.at("values")) {
      StoredValue stored;
      stored.id = nextValueId_++;
      // A seed without a "value" string is read as a two-sided one; checkAssessmentValues() makes
      // sure that one of the two forms is there.
      if (isText(value, "value")) {
        stored.value = value.at("value").get<std::string>();
      } else {
        stored.leftValue = value.at("left_value").get<std::string>();
        stored.rightValue = value.at("right_value").get<std::string>();
      }
      user.byAssessment[value.at("assessment_id").get<long long>()] = stored;
    }
  }
}

Json AssessmentValuesStore::valuesOf(const std::string& userId) const {
  Json list = Json::array();
  const auto found = users_.find(userId);
  // Uses find() rather than operator[], so asking about an unknown user gives an empty list
  // without creating that user.
  if (found == users_.end()) return list;
  for (const auto& [assessmentId, value] : found->second.byAssessment) {
    list.push_back(record(userId, found->second, assessmentId, value));
  }
  return list;
}

Json AssessmentValuesStore::submit(const Json& body) {
  const std::vector<Answer> answers = readSubmission(body);
  Json stored = Json::array();
  for (const Answer& answer : answers) stored.push_back(store(answer));
  return stored;
}

std::vector<AssessmentValuesStore::Answer> AssessmentValuesStore::readSubmission(
    const Json& body) const {
  if (!body.is_array() || body.empty()) {
    throw ApiError::badRequest("The body must be a non-empty JSON array");
  }
  std::vector<Answer> answers;
  for (const Json& entry : body) {
    if (!entry.is_object() || !isText(entry, "user_id") || !entry.contains("assessment_values") ||
        !entry.at("assessment_values").is_object()) {
      throw ApiError::badRequest(
          "Each entry needs a string \"user_id\" and an object \"assessment_values\"");
    }
    const std::string userId = entry.at("user_id").get<std::string>();
    // An entry with an empty "assessment_values" object is accepted and yields no answers, so its
    // user is not created either.
    for (const auto& [key, answer] : entry.at("assessment_values").items()) {
      // JSON object keys are strings, so the assessment id has to be parsed from text before the
      // catalog can be asked.
      const auto assessmentId = parseInteger(key);
      if (!assessmentId || !catalog_.contains(*assessmentId)) {
        throw ApiError::badRequest("Unknown assessment \"" + key + "\"");
      }
      // The id stays 0 here; store() assigns it once the whole body has passed.
      StoredValue value;
      if (answer.is_string()) {
        value.value = answer.get<std::string>();
      } else if (answer.is_object() && isText(answer, "left_value") &&
                 isText(answer, "right_value")) {
        value.leftValue = answer.at("left_value").get<std::string>();
        value.rightValue = answer.at("right_value").get<std::string>();
      } else {
        throw ApiError::badRequest("The answer to assessment " + key +
                                   " must be a string or an object with \"left_value\" and "
                                   "\"right_value\" strings");
      }
      answers.push_back({userId, *assessmentId, value});
    }
  }
  return answers;
}

AssessmentValuesStore::UserValues& AssessmentValuesStore::userValues(const std::string& userId) {
  // try_emplace() leaves an existing user as it is, so only a new one draws an id: the first gets
  // 2001, the next 2002.
  const auto [found, added] = users_.try_emplace(userId);
  if (added) found->second.kestUserId = nextKestUserId_++;
  return found->second;
}

Json AssessmentValuesStore::store(const Answer& answer) {
  UserValues& user = userValues(answer.userId);
  StoredValue value = answer.value;
  const auto earlier = user.byAssessment.find(answer.assessmentId);
  // A replaced answer keeps its id: if assessment 7 is stored under id 3, a new answer to 7 is
  // stored under 3 too and the counter stays put. The lookup has to precede the assignment below,
  // which creates the missing entry.
  value.id = earlier != user.byAssessment.end() ? earlier->second.id : nextValueId_++;
  user.byAssessment[answer.assessmentId] = value;
  return record(answer.userId, user, answer.assessmentId, value);
}

Json AssessmentValuesStore::record(const std::string& userId, const UserValues& user,
                                   long long assessmentId, const StoredValue& value) const {
  return {{"id", value.id},
          {"user_id", userId},
          {"kest_user_id", user.kestUserId},
          {"partner_id", catalog_.partnerId()},
          {"assessment_id", assessmentId},
          {"value", optionalText(value.value)},
          {"left_value", optionalText(value.leftValue)},
          {"right_value", optionalText(value.rightValue)}};
}

}  // namespace kest::backend
