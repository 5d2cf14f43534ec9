// The answers users have given, kept in memory per user: seeded from the fixtures, grown by
// submissions, and lost when the server stops.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/assessment_catalog.h"
#include "backend/json.h"

namespace kest::backend {

class AssessmentValuesStore {
 public:
  AssessmentValuesStore(const Json& seeds, const AssessmentCatalog& catalog);

  // The user's stored values, one record per answered assessment, by assessment id.
  [[nodiscard]] Json valuesOf(const std::string& userId) const;

  // Applies a submission body, [{"user_id": ..., "assessment_values": {"<id>": answer}}], where
  // an answer is a string or {"left_value": ..., "right_value": ...}. A later answer to the same
  // assessment replaces the earlier one. The whole body is checked before anything is stored;
  // a malformed body is a 400 ApiError. Returns the stored records.
  Json submit(const Json& body);

 private:
  struct StoredValue {
    long long id = 0;
    std::optional<std::string> value;
    std::optional<std::string> leftValue;
    std::optional<std::string> rightValue;
  };
  struct UserValues {
    long long kestUserId = 0;
    std::map<long long, StoredValue> byAssessment;
  };
  struct Answer {
    std::string userId;
    long long assessmentId = 0;
    StoredValue value;
  };

  [[nodiscard]] std::vector<Answer> readSubmission(const Json& body) const;
  UserValues& userValues(const std::string& userId);
  Json store(const Answer& answer);
  [[nodiscard]] Json record(const std::string& userId, const UserValues& user,
                            long long assessmentId, const StoredValue& value) const;

  const AssessmentCatalog& catalog_;
  std::map<std::string, UserValues> users_;
  long long nextValueId_ = 1;
  long long nextKestUserId_ = 2001;
};

}  // namespace kest::backend
