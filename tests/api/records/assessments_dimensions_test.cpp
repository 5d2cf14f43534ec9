// Series and categories as the backend groups them, and the repository's list rows.
#include "api/records/assessments_dimensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "api/records/assessment_list.h"
#include "record_test_support.h"

namespace kest::api {
namespace {

using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// Follows the grouping data from JSON to records and back, then turns to the list rows, which are
// built directly and have no JSON form here. The fixture is shared by the reading, spoiling and
// writing tests, which work on changed copies of it. It covers two special shapes: series 2 occurs
// only inside a category, and category 11 has an empty list. The row tests at the end look only at
// equality and hash.
const Json kDimensions = Json::parse(R"({
  "assessment_series": [
    {"id": 1, "name": "Lower body", "order": 2, "description": "Hips and knees",
     "thumbnail_url": "https://cdn.test/lower.png"}
  ],
  "assessment_categories": [
    {"id": 10, "name": "Mobility", "order": 1, "assessment_series": [
      {"id": 1, "name": "Lower body", "order": 2, "description": "Hips and knees",
       "thumbnail_url": "https://cdn.test/lower.png"},
      {"id": 2, "name": "Upper body", "order": 0, "description": "Shoulders",
       "thumbnail_url": "https://cdn.test/upper.png"}
    ]},
    {"id": 11, "name": "Balance", "order": 0, "assessment_series": []}
  ]
})");

TEST(AssessmentsDimensions, ReadsSeriesAndCategories) {
  const AssessmentSerie lower{1, "Lower body", 2, "Hips and knees", "https://cdn.test/lower.png"};
  const AssessmentSerie upper{2, "Upper body", 0, "Shoulders", "https://cdn.test/upper.png"};
  // Lists keep the order of the input and are not sorted by the order field: Mobility with 1 stays
  // ahead of Balance with 0. Series 1 is read separately at both places, and series 2 is not added
  // to the top-level list.
  const AssessmentsDimensions expected{
      .assessmentSeries = {lower},
      .assessmentCategories = {{10, "Mobility", 1, {lower, upper}}, {11, "Balance", 0, {}}},
  };
  EXPECT_EQ(AssessmentsDimensions::fromJson(kDimensions), expected);
}

TEST(AssessmentsDimensions, OrderDefaultsToZero) {
  // One order is removed and the other set to null, on a category and on a series, so both ways of
  // being absent are covered.
  Json json = testing::without(kDimensions, "/assessment_categories/0/order");
  json["assessment_categories"][0]["assessment_series"][0]["order"] = nullptr;
  const AssessmentsDimensions read = AssessmentsDimensions::fromJson(json);
  EXPECT_EQ(read.assessmentCategories.at(0).order, 0);
  EXPECT_EQ(read.assessmentCategories.at(0).assessmentSeries.at(0).order, 0);
}

TEST(AssessmentsDimensions, RefusesMissingKeysAndWrongTypesAtAnyDepth) {
  // An empty series list is fine, as category 11 shows, but a missing one is refused. The expected
  // path carries an index for each list passed on the way, so a fault two levels down can be
  // located.
  const std::vector<Spoiled> cases = {
      {"/assessment_series", std::nullopt, "assessment_series"},
      {"/assessment_categories", Json::object(), "assessment_categories"},
      {"/assessment_categories/1/assessment_series", std::nullopt,
       "assessment_categories[1].assessment_series"},
      {"/assessment_categories/0/name", 10, "assessment_categories[0].name"},
      {"/assessment_categories/0/assessment_series/1/thumbnail_url", std::nullopt,
       "assessment_categories[0].assessment_series[1].thumbnail_url"},
      {"/assessment_categories/0/assessment_series/1/id", 2.5,
       "assessment_categories[0].assessment_series[1].id"},
      {"/assessment_series/0/description", nullptr, "assessment_series[0].description"},
  };
  expectEachSpoiledFixtureFails(
      kDimensions, cases, [](const Json& json) { return AssessmentsDimensions::fromJson(json); });
}

TEST(AssessmentsDimensions, WritesInOrderAndReadsBackEqual) {
  const AssessmentsDimensions read = AssessmentsDimensions::fromJson(kDimensions);
  // Compares with the raw fixture, so the writer must also emit the empty list of category 11
  // instead of leaving the key out.
  EXPECT_EQ(read.toJson(), kDimensions);
  expectEqualWithSameHash(AssessmentsDimensions::fromJson(read.toJson()), read);
}

TEST(AssessmentInfo, EqualityIgnoresTheSeriesAssessments) {
  using assessments_repository::AssessmentInfo;
  const AssessmentInfo row{
      .id = 1,
      .name = "Lower body",
      .order = 2,
      .description = "Hips and knees",
      .thumbnailUrl = "https://cdn.test/lower.png",
      .isComplete = false,
      .serieId = 1,
      .assessmentId = std::nullopt,
      .assessments = {},
  };
  AssessmentInfo withAssessments = row;
  Assessment squat;
  squat.id = 12;
  squat.label = "Deep squat";
  withAssessments.assessments = {squat};
  // Equal rows need equal hashes, so the hash has to leave out the assessments just as the
  // comparison does; otherwise hashed containers would treat equal rows as different.
  expectEqualWithSameHash(withAssessments, row);

  AssessmentInfo complete = row;
  complete.isComplete = true;
  EXPECT_NE(complete, row);
  // The row keeps id 1, but now the number refers to an assessment and not to a series. The two
  // references must keep such rows apart.
  AssessmentInfo single = row;
  single.serieId = std::nullopt;
  single.assessmentId = 1;
  EXPECT_NE(single, row);

  // The category compares its rows by the same rule.
  using assessments_repository::AssessmentCategory;
  // The rows differ only in their assessments, so the categories must be equal and hash alike; the
  // check after it shows that isComplete still counts.
  expectEqualWithSameHash(AssessmentCategory{10, "Mobility", 1, {withAssessments}},
                          AssessmentCategory{10, "Mobility", 1, {row}});
  EXPECT_NE((AssessmentCategory{10, "Mobility", 1, {complete}}),
            (AssessmentCategory{10, "Mobility", 1, {row}}));
}

}  // namespace
}  // namespace kest::api
