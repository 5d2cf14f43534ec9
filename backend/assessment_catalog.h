// The assessments, their series and categories, as the assessment endpoints send them.
#pragma once

#include "backend/json.h"

namespace kest::backend {

class AssessmentCatalog {
 public:
  explicit AssessmentCatalog(const Json& fixture);

  [[nodiscard]] const Json& assessments() const { return assessments_; }
  // Throws a 404 ApiError for an unknown id.
  [[nodiscard]] const Json& assessment(long long id) const;
  [[nodiscard]] bool contains(long long id) const;
  // {"assessment_series": [...], "assessment_categories": [...]}, each category with its series.
  [[nodiscard]] const Json& dimensions() const { return dimensions_; }
  [[nodiscard]] long long partnerId() const { return partnerId_; }

 private:
  Json assessments_;
  Json dimensions_;
  long long partnerId_;
};

}  // namespace kest::backend
