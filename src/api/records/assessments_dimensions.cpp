/*
 * Converts the backend's grouping records to and from JSON and hashes them. Reading and writing
 * nest: the dimensions object holds series and categories, and each category holds series of its
 * own. The hashes follow the same nesting, with a list counted as part of its owner.
 */
#include "api/records/assessments_dimensions.h"

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api {

// Only the order may be left out. It then becomes 0, and toJson writes that 0, so a series read
// without the key comes back with it.
AssessmentSerie AssessmentSerie::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .name = json::required<std::string>(object, "name"),
      .order = json::withDefault<std::int64_t>(object, "order", 0),
      .description = json::required<std::string>(object, "description"),
      .thumbnailUrl = json::required<std::string>(object, "thumbnail_url"),
  };
}

Json AssessmentSerie::toJson() const {
  // The ordered JSON type keeps insertion order, so these assignments fix the order of the keys in
  // the output.
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["order"] = order;
  out["description"] = description;
  out["thumbnail_url"] = thumbnailUrl;
  return out;
}

AssessmentCategory AssessmentCategory::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .name = json::required<std::string>(object, "name"),
      .order = json::withDefault<std::int64_t>(object, "order", 0),
      .assessmentSeries = json::required<std::vector<AssessmentSerie>>(object, "assessment_series"),
  };
}

Json AssessmentCategory::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["order"] = order;
  out["assessment_series"] = json::write(assessmentSeries);
  return out;
}

AssessmentsDimensions AssessmentsDimensions::fromJson(const Json& object) {
  json::expectObject(object);
  // The two lists are read independently: nothing here checks that a series inside a category also
  // appears in the top-level list.
  return {
      .assessmentSeries = json::required<std::vector<AssessmentSerie>>(object, "assessment_series"),
      .assessmentCategories =
          json::required<std::vector<AssessmentCategory>>(object, "assessment_categories"),
  };
}

Json AssessmentsDimensions::toJson() const {
  Json out = Json::object();
  out["assessment_series"] = json::write(assessmentSeries);
  out["assessment_categories"] = json::write(assessmentCategories);
  return out;
}

}  // namespace kest::api

std::size_t std::hash<kest::api::AssessmentSerie>::operator()(
    const kest::api::AssessmentSerie& s) const {
  // The defaulted equality picks up a new field by itself; this list has to be extended by hand.
  return kest::util::hashAll(s.id, s.name, s.order, s.description, s.thumbnailUrl);
}

std::size_t std::hash<kest::api::AssessmentCategory>::operator()(
    const kest::api::AssessmentCategory& c) const {
  return kest::util::hashAll(c.id, c.name, c.order, c.assessmentSeries);
}

std::size_t std::hash<kest::api::AssessmentsDimensions>::operator()(
    const kest::api::AssessmentsDimensions& d) const {
  return kest::util::hashAll(d.assessmentSeries, d.assessmentCategories);
}
