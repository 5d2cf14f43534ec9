// The prescription holders against a scripted server: next and previous across body segments
// (wrapping after the last, nothing before the first), and a list that reloads only for a new user.
#include <gtest/gtest.h>

#include "features/prescriptions/prescriptions_holders.h"
#include "repositories/prescriptions_failures.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using features::prescriptions::NextPrescription;
using features::prescriptions::nextPrescriptionProvider;
using features::prescriptions::PrescriptionPosition;
using features::prescriptions::prescriptionsProvider;
using features::prescriptions::PreviousPrescription;
using features::prescriptions::previousPrescriptionProvider;
using samples::Json;

const std::string kSegments = "/api/v1/body_segments/body_segment_exercises";

// Segment A holds a1 (id 11) and a2 (12), segment B holds b1 (21); an empty segment in between
// is dropped by the repository and must not disturb the positions.
Json segmentsAB() {
  // Flattened, the positions are 0 for exercise 11, 1 for 12 and 2 for 21. The empty segment
  // stands between the filled ones, so counting it would shift 21.
  return Json::array(
      {samples::bodySegment(1, Json::array({samples::prescribedExercise(11),
                                            samples::prescribedExercise(12)})),
       samples::bodySegment(3, Json::array()),
       samples::bodySegment(2, Json::array({samples::prescribedExercise(21)}))});
}

// Serves both as the list that wraps to itself and as the shorter list a second user gets.
Json oneExercise() {
  return Json::array({samples::bodySegment(1, Json::array({samples::prescribedExercise(31)}))});
}

class PrescriptionsHoldersTest : public BackendTest {
 protected:
  // Keeps the list alive as the list screen does, and waits for it to load.
  void loadList(const Json& segments) {
    // The answer has to be in place before the subscription below sets off the request.
    server.answer("GET", kSegments, jsonReply(samples::plainBody(segments)));
    watching = container.listen(prescriptionsProvider, [](auto&, auto&) {});
    waitForList();
  }
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  void waitForList() {
    ASSERT_TRUE(waitUntil([&] { return !container.read(prescriptionsProvider).isLoading(); }));
    ASSERT_TRUE(container.read(prescriptionsProvider).hasValue());
  }
  // No sample list holds an exercise with id 99, so the result can come from the index alone.
  [[nodiscard]] NextPrescription next(std::optional<std::int64_t> index) {
    return container.read(nextPrescriptionProvider(PrescriptionPosition{99, index}));
  }
  [[nodiscard]] PreviousPrescription previous(std::optional<std::int64_t> index) {
    return container.read(previousPrescriptionProvider(PrescriptionPosition{99, index}));
  }

  // A member rather than a local, so that the subscription outlives loadList and lasts through the
  // test's reads.
  state::Subscription watching;
};

// (index, exercise id) or nothing.
using Step = std::optional<std::pair<std::int64_t, std::int64_t>>;

// Reduces the result to a comparable pair and checks on the way that index and exercise are either
// both present or both missing.
Step stepOf(const NextPrescription& n) {
  EXPECT_EQ(n.nextIndex.has_value(), n.nextPrescribedExercise.has_value());
  if (!n.nextIndex) return std::nullopt;
  return std::pair{*n.nextIndex, n.nextPrescribedExercise->id};
}

Step stepOf(const PreviousPrescription& p) {
  EXPECT_EQ(p.previousIndex.has_value(), p.previousPrescribedExercise.has_value());
  if (!p.previousIndex) return std::nullopt;
  return std::pair{*p.previousIndex, p.previousPrescribedExercise->id};
}

TEST_F(PrescriptionsHoldersTest, NextAndPreviousFollowTheFlattenedList) {
  struct Case {
    const char* name;
    Json segments;
    std::optional<std::int64_t> index;
    Step next;
    Step previous;
  };
  // The two directions differ at the ends: from index 2 next goes round to 0, but from index 0
  // previous gives nothing. Indexes outside the list, such as -1 or 3, give nothing either way
  // instead of being clamped.
  const std::vector<Case> cases = {
      {"first of A", segmentsAB(), 0, std::pair{1, 12}, std::nullopt},
      {"last of A", segmentsAB(), 1, std::pair{2, 21}, std::pair{0, 11}},
      {"last wraps to first", segmentsAB(), 2, std::pair{0, 11}, std::pair{1, 12}},
      {"no index", segmentsAB(), std::nullopt, std::nullopt, std::nullopt},
      {"index beyond the list", segmentsAB(), 3, std::nullopt, std::nullopt},
      {"negative index", segmentsAB(), -1, std::nullopt, std::nullopt},
      {"single exercise wraps to itself", oneExercise(), 0, std::pair{0, 31}, std::nullopt},
      {"empty list", Json::array(), 0, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadList(c.segments);
    EXPECT_EQ(stepOf(next(c.index)), c.next);
    EXPECT_EQ(stepOf(previous(c.index)), c.previous);
    // Closing the subscription and letting pending events run ends this case's use of the list, so
    // that the next case loads its own segments.
    watching.close();
    drainEvents();
  }
}

TEST_F(PrescriptionsHoldersTest, TheExerciseIdTakesNoPartInTheResult) {
  loadList(segmentsAB());
  // Ids from either segment, and 500 from none, all lead from index 1 to exercise 21 at index 2.
  for (const std::int64_t id : {11, 12, 21, 500}) {
    EXPECT_EQ(stepOf(container.read(nextPrescriptionProvider(PrescriptionPosition{id, 1}))),
              (Step{std::pair{2, 21}}));
  }
}

TEST_F(PrescriptionsHoldersTest, NothingWhileTheListIsNotLoaded) {
  server.answer("GET", kSegments, jsonReply(samples::plainBody(segmentsAB())));
  watching = container.listen(prescriptionsProvider, [](auto&, auto&) {});
  // Read before the event loop has run, so the reply can't have arrived yet.
  ASSERT_TRUE(container.read(prescriptionsProvider).isLoading());
  // Indexes 0 and 1 are chosen because a loaded list would answer them, with exercise 12 at 1 and
  // exercise 11 at 0. An empty result therefore comes from the state of the list and not from the
  // index.
  EXPECT_EQ(stepOf(next(0)), std::nullopt);
  EXPECT_EQ(stepOf(previous(1)), std::nullopt);

  // The first load must succeed here, so that the failure below hits a holder that already had a
  // list.
  waitForList();
  // Replaced before the user changes, because that change sets off the reload that is meant to
  // fail.
  server.answer("GET", kSegments, jsonReply(R"({"error": "boom"})", 500));
  configure(kTestApiKey, server.baseUrl(), "user-failing");
  ASSERT_TRUE(waitUntil([&] { return container.read(prescriptionsProvider).hasError(); }));
  EXPECT_EQ(stepOf(next(0)), std::nullopt);
  EXPECT_EQ(stepOf(previous(1)), std::nullopt);
}

TEST_F(PrescriptionsHoldersTest, ANewUserReloadsAndAnIndexBeyondTheNewListHasNeither) {
  loadList(segmentsAB());
  // Shows that index 2 is valid in the old list, which gives the empty results for it at the end
  // their meaning.
  ASSERT_EQ(stepOf(next(2)), (Step{std::pair{0, 11}}));
  ASSERT_EQ(stepOf(previous(2)), (Step{std::pair{1, 12}}));

  server.answer("GET", kSegments, jsonReply(samples::plainBody(oneExercise())));
  configure(kTestApiKey, server.baseUrl(), "user-2");
  // Reloading keeps the old list on show, but next and previous give nothing meanwhile.
  const auto reloading = container.read(prescriptionsProvider);
  ASSERT_TRUE(reloading.isLoading());
  // Loading and having a value are not exclusive: during a reload both hold, so a check for a
  // value alone would let the old user's list through.
  EXPECT_TRUE(reloading.hasValue());
  EXPECT_EQ(stepOf(next(0)), std::nullopt);
  EXPECT_EQ(stepOf(previous(1)), std::nullopt);

  waitForList();
  // The last request is the reload; the one before it was made for the earlier user.
  const auto query = server.requestsTo(kSegments).back().queryItems();
  EXPECT_NE(std::find(query.begin(), query.end(), std::pair<std::string, std::string>{"user_id", "user-2"}),
            query.end());
  // The new list has one exercise, so index 0 wraps to itself and index 2, left over from the old
  // list, finds nothing.
  EXPECT_EQ(stepOf(next(0)), (Step{std::pair{0, 31}}));
  EXPECT_EQ(stepOf(next(2)), std::nullopt);
  EXPECT_EQ(stepOf(previous(2)), std::nullopt);
}

TEST_F(PrescriptionsHoldersTest, OtherKeysGiveANewClientButDoNotReloadTheList) {
  loadList(segmentsAB());
  const auto clientBefore = plainClient();
  configure("another-key", server.baseUrl());
  // Gives an unwanted reload the chance to start before the checks below.
  drainEvents();
  EXPECT_NE(plainClient(), clientBefore);
  EXPECT_FALSE(container.read(prescriptionsProvider).isLoading());
  // Still the one request from loadList, so the new key fetched nothing.
  EXPECT_EQ(server.requestsTo(kSegments).size(), 1u);
}

TEST_F(PrescriptionsHoldersTest, OneExerciseByIdAndItsFailure) {
  server.answer("GET", "/api/v1/partner_exercises/12",
                jsonReply(samples::plainBody(samples::prescribedExercise(12))));
  server.answer("GET", "/api/v1/partner_exercises/13", jsonReply(R"({"error": "none"})", 404));
  using features::prescriptions::getPrescribedExerciseProvider;
  // Each id has its own state, so both can load side by side and the failure of 13 leaves 12
  // untouched.
  auto found = container.listen(getPrescribedExerciseProvider(12), [](auto&, auto&) {});
  auto missing = container.listen(getPrescribedExerciseProvider(13), [](auto&, auto&) {});
  // An error ends loading too, so this wait also finishes for the exercise that isn't found.
  ASSERT_TRUE(waitUntil([&] {
    return !container.read(getPrescribedExerciseProvider(12)).isLoading() &&
           !container.read(getPrescribedExerciseProvider(13)).isLoading();
  }));
  EXPECT_EQ(container.read(getPrescribedExerciseProvider(12)).requireValue().name, "Exercise 12");
  const auto failed = container.read(getPrescribedExerciseProvider(13));
  ASSERT_TRUE(failed.hasError());
  // The error is held as an exception pointer, so it is rethrown to check its type: the 404 must
  // arrive as the repository's own failure.
  EXPECT_THROW(std::rethrow_exception(failed.error()),
               repositories::GetPrescribedExerciseFailure);
}

}  // namespace
}  // namespace kest::test
