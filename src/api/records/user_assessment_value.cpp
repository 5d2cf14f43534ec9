/*
 * Reads, writes and hashes one stored assessment answer. The ids are required, while the three
 * answer texts may each be missing or null and are read independently of each other.
 */
#include "api/records/user_assessment_value.h"

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api {

UserAssessmentValue UserAssessmentValue::fromJson(const Json& object) {
  json::expectObject(object);
  // user_id must be JSON text and the other ids integers; a number such as 42 under user_id is a
  // JsonTypeError.
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .userId = json::required<std::string>(object, "user_id"),
      .kestUserId = json::required<std::int64_t>(object, "kest_user_id"),
      .partnerId = json::required<std::int64_t>(object, "partner_id"),
      .assessmentId = json::required<std::int64_t>(object, "assessment_id"),
      .value = json::nullable<std::string>(object, "value"),
      .leftValue = json::nullable<std::string>(object, "left_value"),
      .rightValue = json::nullable<std::string>(object, "right_value"),
  };
}

Json UserAssessmentValue::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["user_id"] = userId;
  out["kest_user_id"] = kestUserId;
  out["partner_id"] = partnerId;
  out["assessment_id"] = assessmentId;
  // An absent text is written as null, while "" stays "", so the two remain distinct after a round
  // trip.
  out["value"] = json::write(value);
  out["left_value"] = json::write(leftValue);
  out["right_value"] = json::write(rightValue);
  return out;
}

}  // namespace kest::api

std::size_t std::hash<kest::api::UserAssessmentValue>::operator()(
    const kest::api::UserAssessmentValue& v) const {
  return kest::util::hashAll(v.id, v.userId, v.kestUserId, v.partnerId, v.assessmentId, v.value,
                             v.leftValue, v.rightValue);
}
