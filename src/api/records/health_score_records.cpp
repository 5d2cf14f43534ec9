/*
 * Reads and writes flagged body segments as JSON, and hashes both the flags and the page state
 * that holds them. All three keys of a flag are required; the status text is passed through
 * unchecked.
 */
#include "api/records/health_score_records.h"

#include "api/records/json_reader.h"
#include "util/hash.h"

namespace kest::api::health_score {

UserBodyFlag UserBodyFlag::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .bodySegmentId = json::required<std::int64_t>(object, "body_segment_id"),
      .status = json::required<std::string>(object, "status"),
      .label = json::required<std::string>(object, "label"),
  };
}

Json UserBodyFlag::toJson() const {
  Json out = Json::object();
  out["body_segment_id"] = bodySegmentId;
  out["status"] = status;
  out["label"] = label;
  return out;
}

}  // namespace kest::api::health_score

std::size_t std::hash<kest::api::health_score::UserBodyFlag>::operator()(
    const kest::api::health_score::UserBodyFlag& f) const {
  return kest::util::hashAll(f.bodySegmentId, f.status, f.label);
}

std::size_t std::hash<kest::api::health_score::HealthScoreState>::operator()(
    const kest::api::health_score::HealthScoreState& s) const {
  // The total is hashed apart from the shown flags, since the same short list can belong to full
  // lists of different sizes.
  return kest::util::hashAll(s.score, s.userBodyFlags, s.totalBodyFlags);
}
