/*
 * Holds the assessment fixture in the shape the endpoints send. The constructor copies what it
 * needs and builds the dimensions once, putting whole series objects where the categories list
 * ids, so later calls only read. Lookups by id scan the assessment array from the front.
 */
#include "backend/assessment_catalog.h"

#include <algorithm>
#include <string>

#include "backend/api_error.h"

namespace kest::backend {
namespace {

Json seriesWithId(const Json& allSeries, long long id) {
  for (const Json& series : allSeries) {
    if (series.at("id").get<long long>() == id) return series;
  }
  // Null stands for an id that no series has; checkAssessments() refuses fixtures with such an id.
  return Json();
}

Json buildDimensions(const Json& fixture) {
  const Json& allSeries = fixture.at("assessment_series");
  Json categories = Json::array();
  for (const Json& category : fixture.at("assessment_categories")) {
    Json series = Json::array();
    for (const Json& id : category.at("series_ids")) {
      series.push_back(seriesWithId(allSeries, id.get<long long>()));
    }
    categories.push_back({{"id", category.at("id")},
                          {"name", category.at("name")},
                          {"order", category.value("order", 0)},
                          {"assessment_series", std::move(series)}});
  }
  return {{"assessment_series", allSeries}, {"assessment_categories", std::move(categories)}};
}

}  // namespace

AssessmentCatalog::AssessmentCatalog(const Json& fixture)
    : assessments_(fixture.at("assessments")),
      dimensions_(buildDimensions(fixture)),
      partnerId_(fixture.at("partner_id").get<long long>()) {}

// The reference points into assessments_, so it is valid only as long as the catalog lives.
const Json& AssessmentCatalog::assessment(long long id) const {
  const auto found = std::find_if(assessments_.begin(), assessments_.end(), [id](const Json& a) {
    return a.at("id").get<long long>() == id;
  });
  if (found == assessments_.end()) {
    throw ApiError::notFound("Assessment " + std::to_string(id) + " not found");
  }
  return *found;
}

bool AssessmentCatalog::contains(long long id) const {
  return std::any_of(assessments_.begin(), assessments_.end(),
                     [id](const Json& a) { return a.at("id").get<long long>() == id; });
}

}  // namespace kest::backend
