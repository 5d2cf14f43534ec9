// The assessment list holders: the counter, the next-assessment choice, the reload rules and one
// assessment by id.
#include <gtest/gtest.h>

#include "assessments_backend.h"
#include "features/assessments/assessment_list_rules.h"
#include "repositories/assessments_failures.h"

namespace kest::test {
namespace {

using features::assessments::AssessmentCategory;
using features::assessments::AssessmentInfo;
using features::assessments::AssessmentsCounter;
using features::assessments::assessmentsCounterProvider;
using features::assessments::assessmentsProvider;
using features::assessments::getAssessmentProvider;
using features::assessments::nextAssessmentIdIn;
using features::assessments::nextAssessmentIdProvider;

// Checks the providers around the assessment list: the completed/total counter, the next
// assessment, the reload rules and the lookup by id. The first test passes hand-built categories
// straight to nextAssessmentIdIn(). The others script the replies first, then subscribe and wait
// for loading to end; container.invalidate() starts a reload, during which the earlier list is
// still held. Counting requests to the list path shows whether a reload took place.
AssessmentInfo single(std::int64_t id) {
  return {.id = id, .name = "A" + std::to_string(id), .assessmentId = id};
}
// Fills serieId instead of assessmentId, so the row stands for a whole series, and its id may
// equal that of an assessment, as 6 does below.
AssessmentInfo series(std::int64_t id) {
  return {.id = id, .name = "S" + std::to_string(id), .serieId = id};
}

TEST(NextAssessment, StaysInItsCategoryAndNeverLeadsIntoASeries) {
  // Category 1: A(1), B(2), then series S(3); category 2: C(4), D(5); category 3: series 6,
  // then an assessment that carries the series' id.
  const std::vector<AssessmentCategory> list = {
      {.id = 1, .assessmentInfos = {single(1), single(2), series(3)}},
      {.id = 2, .assessmentInfos = {single(4), single(5)}},
      {.id = 3, .assessmentInfos = {series(6), single(6), single(7)}},
  };
  struct Case {
    std::int64_t after;
    std::optional<std::int64_t> next;
  };
  // After 2 comes the series row 3, so there is no next; 5 ends its category, 3 names a series and
  // 99 is in no row. For 6 the assessment row is the one matched, not the series row before it,
  // which gives 7.
  for (const Case c : {Case{1, 2}, Case{2, std::nullopt}, Case{4, 5}, Case{5, std::nullopt},
                       Case{3, std::nullopt}, Case{99, std::nullopt}, Case{6, 7}}) {
    EXPECT_EQ(nextAssessmentIdIn(list, c.after), c.next) << "after " << c.after;
  }
}

class AssessmentList : public AssessmentsBackendTest {};

TEST_F(AssessmentList, TheCounterReadsZeroWhileLoadingAndOnFailure) {
  // Three assessments with a stored answer for assessment 2 give 1 of 3 once loaded.
  serve({{.id = 1}, {.id = 2}, {.id = 3}}, {{1, {}}}, {2});
  auto counter = container.listen(assessmentsCounterProvider, [](auto&, auto&) {});
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{0, 0}));
  waitForList();
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{1, 3}));

  // Reloading keeps the earlier list in the holder, yet the counter reads 0/0 meanwhile.
  container.invalidate(assessmentsProvider);
  ASSERT_TRUE(container.read(assessmentsProvider).isLoading());
  ASSERT_TRUE(container.read(assessmentsProvider).hasValue());
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{0, 0}));

  // Only the categories fail here; the other two paths keep their good replies, and the holder
  // still ends in error. The reply has to be replaced before waitForList() lets the reload finish.
  server.answer("GET", kDimensionsPath, jsonReply(R"({"error": "down"})", 500));
  waitForList();
  ASSERT_TRUE(container.read(assessmentsProvider).hasError());
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{0, 0}));
}

TEST_F(AssessmentList, AFiveAssessmentSeriesCountsAsOneRow) {
  std::vector<AssessmentSample> five;
  for (std::int64_t id = 11; id <= 15; ++id) five.push_back({.id = id, .seriesId = 10});
  serve(five, {{1, {10}}});
  watchList();
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{0, 1}));

  // A stored answer for 13 alone, one of the five, completes the whole series row: 1 of 1.
  serve(five, {{1, {10}}}, {13});
  container.invalidate(assessmentsProvider);
  waitForList();
  EXPECT_EQ(container.read(assessmentsCounterProvider), (AssessmentsCounter{1, 1}));
}

TEST_F(AssessmentList, ReloadsForANewUserOnly) {
  serve({{.id = 1}}, {{1, {}}});
  watchList();
  ASSERT_EQ(listRequests(), 1u);

  configure("another-key", server.baseUrl());
  // Gives an unwanted reload the chance to send its request before the count is checked.
  drainEvents();
  EXPECT_EQ(listRequests(), 1u) << "a new key alone keeps the loaded list";

  configure(kTestApiKey, server.baseUrl(), "someone-else");
  // The second request is awaited first, since waitForList() alone would be content with the list
  // that is already loaded. The count itself is checked below.
  waitUntil([&] { return listRequests() == 2u; });
  waitForList();
  EXPECT_EQ(listRequests(), 2u);
  EXPECT_EQ(server.requestsTo(kValuesPath).back().queryItems().front().second, "someone-else");
}

TEST_F(AssessmentList, TheNextAssessmentNeedsAListSomePageHolds) {
  serve({{.id = 1}, {.id = 2}}, {{1, {}}});
  auto next = container.listen(nextAssessmentIdProvider(1), [](auto&, auto&) {});
  EXPECT_EQ(container.read(nextAssessmentIdProvider(1)), std::nullopt);
  drainEvents();
  EXPECT_FALSE(container.exists(assessmentsProvider)) << "the choice never loads the list";
  EXPECT_EQ(listRequests(), 0u);
  // Ends the first subscription before the list is watched, so that the second half listens anew.
  next.close();
  drainEvents();

  watchList();
  next = container.listen(nextAssessmentIdProvider(1), [](auto&, auto&) {});
  EXPECT_EQ(container.read(nextAssessmentIdProvider(1)), 2);

  // While the list loads again (after a submission), there is no next assessment to offer.
  container.invalidate(assessmentsProvider);
  ASSERT_TRUE(container.read(assessmentsProvider).isLoading());
  EXPECT_EQ(container.read(nextAssessmentIdProvider(1)), std::nullopt);
  waitForList();
  EXPECT_EQ(container.read(nextAssessmentIdProvider(1)), 2);
}

TEST_F(AssessmentList, OneAssessmentByIdOrGetAssessmentFailure) {
  server.answer("GET", kListPath + "/5",
                jsonReply(samples::plainBody(assessmentJson({.id = 5, .bilateral = true}))));
  server.answer("GET", kListPath + "/6", jsonReply(R"({"error": "not found"})", 404));
  auto five = container.listen(getAssessmentProvider(5), [](auto&, auto&) {});
  auto six = container.listen(getAssessmentProvider(6), [](auto&, auto&) {});
  // The two lookups finish independently, so both must have left the loading state before either
  // is checked.
  ASSERT_TRUE(waitUntil([&] {
    return !container.read(getAssessmentProvider(5)).isLoading() &&
           !container.read(getAssessmentProvider(6)).isLoading();
  }));
  EXPECT_EQ(container.read(getAssessmentProvider(5)).requireValue(),
            assessmentOf({.id = 5, .bilateral = true}));
  // The 404 is held as an error: reading the provider does not throw, requireValue() does.
  EXPECT_THROW((void)container.read(getAssessmentProvider(6)).requireValue(),
               repositories::GetAssessmentFailure);
}

}  // namespace
}  // namespace kest::test
