// The session builder: the questionnaire made from the backend's choices, the answer rules, the
// build action's validity and the query it sends, and the loading step with its wait.
#include <gtest/gtest.h>

#include "features/workouts/buildr_session_input_controller.h"
#include "features/workouts/buildr_session_loading_controller.h"
#include "features/workouts/selected_workout_id.h"
#include "loading_fixture.h"
#include "workout_samples.h"

namespace kest::test {
namespace {

using namespace features::workouts;

class SessionBuilderTest : public testing::Test {
 protected:
  WorkoutsFixture f;
  state::Subscription questionnaire;

  // Held for the whole test so the questionnaire stays alive. Loading it also puts the first two
  // entries into the repository's calls, which later counts include.
  void SetUp() override { questionnaire = f.watchLoaded(buildrSessionInputControllerProvider); }

  [[nodiscard]] std::shared_ptr<BuildrSessionInputController> input() {
    return f.container.controller(buildrSessionInputControllerProvider);
  }
  [[nodiscard]] std::vector<WorkoutQuestion> questions() {
    return f.container.read(buildrSessionInputControllerProvider).requireValue();
  }
  [[nodiscard]] WorkoutQuestion question(int id) { return questions().at(id); }
  // Taps the answer at `index` of question `id`, as the page does.
  void tap(int id, std::size_t index) {
    input()->toggleAnswer(id, question(id).answers.at(index).id);
  }
  [[nodiscard]] std::vector<bool> selectedFlags(int id) {
    std::vector<bool> flags;
    for (const auto& a : question(id).answers) flags.push_back(a.selected);
    return flags;
  }
  [[nodiscard]] bool valid() { return f.container.read(validWorkoutBuildrProvider); }
};

TEST_F(SessionBuilderTest, TheFourQuestionsAreMadeFromAttributesThenEquipment) {
  // One request each, attributes first; the equality also rules out repeated fetches.
  EXPECT_EQ(f.repository->calls,
            (std::vector<std::string>{"fetchTemplateAttributes", "fetchEquipment"}));
  struct Expected {
    std::string type, question, icon;
    bool multipleChoice;
    std::vector<std::int64_t> ids;
    std::vector<std::string> descriptions, values;
  };
  // Equipment answers keep the backend's ids 2, 5 and 7, while the other questions number their
  // answers from 0. For time the shown text and the value differ: "15 min" is sent as "15".
  const std::vector<Expected> table = {
      {"Time", "Select the length of your session:", "assets/clock_icon.svg", false, {0, 1},
       {"15 min", "30 min"}, {"15", "30"}},
      {"Equipment", "Select the equipment available to you.", "assets/weight_icon.svg", true,
       {2, 5, 7}, {"Dumbbells", "Kettlebell", "Mat"}, {"Dumbbells", "Kettlebell", "Mat"}},
      {"Body Area", "Choose what area to work on this session:", "assets/icon_body.svg", false,
       {0, 1}, {"Full Body", "Core"}, {"Full Body", "Core"}},
      {"Focus", "Choose what area to work on this session:", "assets/type_icon.svg", false,
       {0, 1}, {"Strength", "Mobility"}, {"Strength", "Mobility"}},
  };
  const auto all = questions();
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(all.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& q = all[i];
    const auto& e = table[i];
    SCOPED_TRACE(e.type);
    EXPECT_EQ(q.id, static_cast<std::int64_t>(i));
    EXPECT_EQ(q.type, e.type);
    EXPECT_EQ(q.question, e.question);
    EXPECT_EQ(q.icon, e.icon);
    EXPECT_EQ(q.multipleChoice, e.multipleChoice);
    EXPECT_FALSE(q.expanded);
    EXPECT_EQ(q.answersSelected, "");
    ASSERT_EQ(q.answers.size(), e.ids.size());
    for (std::size_t a = 0; a < e.ids.size(); ++a) {
      EXPECT_EQ(q.answers[a].id, e.ids[a]);
      EXPECT_EQ(q.answers[a].questionId, q.id);
      EXPECT_EQ(q.answers[a].description, e.descriptions[a]);
      EXPECT_EQ(q.answers[a].value, e.values[a]);
      EXPECT_FALSE(q.answers[a].selected);
    }
  }
}

TEST_F(SessionBuilderTest, ASingleChoiceQuestionHoldsAtMostOneAnswer) {
  tap(kTimeQuestion, 0);
  // The second tap moves the choice from 15 to 30 minutes, and tapping 30 again clears it, so a
  // single choice question can go back to having no answer.
  tap(kTimeQuestion, 1);
  EXPECT_EQ(selectedFlags(kTimeQuestion), (std::vector<bool>{false, true}));
  EXPECT_EQ(question(kTimeQuestion).answersSelected, "30 min");
  tap(kTimeQuestion, 1);
  EXPECT_EQ(selectedFlags(kTimeQuestion), (std::vector<bool>{false, false}));
  EXPECT_EQ(question(kTimeQuestion).answersSelected, "");
  // Other questions never change with a tap.
  EXPECT_EQ(selectedFlags(kBodyAreaQuestion), (std::vector<bool>{false, false}));
}

TEST_F(SessionBuilderTest, EquipmentIsMultipleChoiceListedInEquipmentOrder) {
  tap(kEquipmentQuestion, 2);
  tap(kEquipmentQuestion, 0);
  EXPECT_EQ(selectedFlags(kEquipmentQuestion), (std::vector<bool>{true, false, true}));
  // Mat was tapped first, yet the text follows the order of the equipment list, one name to a
  // line.
  EXPECT_EQ(question(kEquipmentQuestion).answersSelected, "Dumbbells\nMat");
  // Key and value both use the equipment id, so positions 0 and 2 appear as 2 and 7.
  EXPECT_EQ(input()->selectedEquipment(),
            (OrderedQuery{{"available_equipment[2]", "2"}, {"available_equipment[7]", "7"}}));
  tap(kEquipmentQuestion, 2);
  EXPECT_EQ(question(kEquipmentQuestion).answersSelected, "Dumbbells");
}

TEST_F(SessionBuilderTest, ValidityCountsSelectedAnswersWhateverTheirQuestion) {
  EXPECT_FALSE(valid());
  tap(kTimeQuestion, 0);
  tap(kBodyAreaQuestion, 0);
  tap(kFocusQuestion, 1);
  EXPECT_FALSE(valid()) << "three answers, no equipment";
  // Tapping the same answers again takes them back, leaving only the time selected before the
  // three pieces of equipment are added.
  tap(kBodyAreaQuestion, 0);
  tap(kFocusQuestion, 1);
  for (std::size_t i = 0; i < 3; ++i) tap(kEquipmentQuestion, i);
  // Four selected answers are enough, 1 + 3, although body area and focus have none; the three
  // answers above were not.
  EXPECT_TRUE(valid()) << "one time and three pieces of equipment";
}

TEST_F(SessionBuilderTest, TheQueryTakesAttributesUserAndEquipmentInThatOrder) {
  // The taps are deliberately out of order: equipment 5 comes before 2 and focus before time, so
  // an expected query in tap order would fail below.
  tap(kEquipmentQuestion, 1);  // 5, tapped first
  tap(kFocusQuestion, 0);
  tap(kTimeQuestion, 1);
  tap(kEquipmentQuestion, 0);  // 2
  tap(kBodyAreaQuestion, 1);
  EXPECT_EQ(workoutQuery(input()->selected(), input()->selectedEquipment(), "u-1"),
            (OrderedQuery{{"duration", "30"},
                          {"area_of_body", "Core"},
                          {"modality", "Strength"},
                          {"user_id", "u-1"},
                          {"available_equipment[2]", "2"},
                          {"available_equipment[5]", "5"}}));

  // Listening is what starts the build. It then stops at the build wait until the test opens it.
  auto loading = f.container.listen(buildrSessionLoadingControllerProvider, [](auto&, auto&) {});
  waitUntil([&] { return f.buildWait->hasWaiters(); });
  f.buildWait->open();
  waitUntil([&] { return !f.container.read(buildrSessionLoadingControllerProvider).isLoading(); });
  // The same pairs in the same order as workoutQuery gave above, this time as the repository
  // received them from the loading step.
  EXPECT_EQ(f.repository->lastAttributes,
            (api::QueryParameters{{"duration", "30"},
                                  {"area_of_body", "Core"},
                                  {"modality", "Strength"},
                                  {"user_id", "u-1"},
                                  {"available_equipment[2]", "2"},
                                  {"available_equipment[5]", "5"}}));
}

TEST_F(SessionBuilderTest, AnswersAreTakenBeforeTheWaitAndTheQuestionnaireStartsOver) {
  tap(kTimeQuestion, 0);
  tap(kBodyAreaQuestion, 0);
  tap(kFocusQuestion, 0);
  auto loading = f.container.listen(buildrSessionLoadingControllerProvider, [](auto&, auto&) {});
  // Once the build is waiting it has already taken the answers, so the tap that follows comes too
  // late for it.
  ASSERT_TRUE(waitUntil([&] { return f.buildWait->hasWaiters(); }));
  // A tap during the wait does not reach this build's request.
  tap(kTimeQuestion, 1);
  // The two calls are the questionnaire's own, made in SetUp.
  EXPECT_TRUE(f.repository->calls.size() == 2) << "no request before the wait ends";
  f.buildWait->open();
  ASSERT_TRUE(waitUntil(
      [&] { return f.container.read(buildrSessionLoadingControllerProvider).hasValue(); }));
  // The duration is 15, the choice at the start of the build, and not the 30 tapped during the
  // wait.
  EXPECT_EQ(f.repository->lastAttributes.front(), (std::pair<std::string, std::string>{"duration", "15"}));
  // The questionnaire was fetched again, every answer cleared.
  ASSERT_TRUE(waitUntil([&] {
    // Both conditions are needed: the questionnaire also counts as not loading before its second
    // fetch begins, and the fifth call is recorded before its answer is in place.
    return !f.container.read(buildrSessionInputControllerProvider).isLoading() &&
           f.repository->calls.size() == 5;
  }));
  EXPECT_EQ(f.repository->calls,
            (std::vector<std::string>{"fetchTemplateAttributes", "fetchEquipment",
                                      "getWorkoutFromAttributes", "fetchTemplateAttributes",
                                      "fetchEquipment"}));
  for (const auto& q : questions()) EXPECT_EQ(q.answersSelected, "") << q.type;
  // Validity follows the cleared questionnaire, so a second build cannot be sent with the old
  // answers.
  EXPECT_FALSE(valid());
}

TEST_F(SessionBuilderTest, TogglingWhileFirstLoadingDoesNothingAndAfterFailureRaises) {
  questionnaire.close();
  WorkoutsFixture fresh;
  fresh.repository->attributesGate = std::make_shared<Gate>();
  auto watching = fresh.container.listen(buildrSessionInputControllerProvider, [](auto&, auto&) {});
  auto controller = fresh.container.controller(buildrSessionInputControllerProvider);
  ASSERT_FALSE(controller->state().hasValue());
  controller->toggleAnswer(kTimeQuestion, 0);
  EXPECT_TRUE(controller->state().isLoading());
  EXPECT_TRUE(controller->selected().empty());

  auto failed = state::LoadState<std::vector<WorkoutQuestion>>::error(
      std::make_exception_ptr(std::runtime_error("Exception: Error fetchEquipment")));
  controller->setState(failed);
  EXPECT_THROW(controller->toggleAnswer(kTimeQuestion, 0), std::runtime_error);
  fresh.repository->attributesGate->open();  // lets the first load finish rather than leak
}

}  // namespace

// The loading step outside a questionnaire's test: templates, discarding, superseding, counts.
namespace {

using namespace features::workouts;

TEST(BuildrSessionLoading, ATemplateIdAsksForThatTemplatesWorkout) {
  WorkoutsFixture f;
  f.repository->workout = workoutOf({{"A", {"a1"}}});
  // Set before the listen, so the very first build already sees the template id.
  f.container.controller(selectedWorkoutIdProvider)->setState(404);
  auto loading = f.container.listen(buildrSessionLoadingControllerProvider, [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return f.buildWait->hasWaiters(); }));
  f.buildWait->open();
  ASSERT_TRUE(waitUntil(
      [&] { return f.container.read(buildrSessionLoadingControllerProvider).hasValue(); }));
  // The whole call list is compared, so a fetch of attributes or equipment would fail the test.
  EXPECT_EQ(f.repository->calls, std::vector<std::string>{"getWorkout u-1 404"})
      << "no questionnaire is fetched for a template";
  EXPECT_EQ(f.container.read(buildrSessionLoadingControllerProvider).requireValue(),
            f.repository->workout);
}

TEST(BuildrSessionLoading, AFailedRequestIsTheErrorState) {
  WorkoutsFixture f;
  f.repository->workoutFails = true;
  // Opened in advance, so the build passes its wait without stopping and goes straight to the
  // failing request.
  f.buildWait->open();
  auto loading = f.watchLoaded(buildrSessionLoadingControllerProvider);
  const auto state = f.container.read(buildrSessionLoadingControllerProvider);
  ASSERT_TRUE(state.hasError());
  EXPECT_EQ(state::exceptionMessage(state.error()), "Exception: Error getWorkout");
  // The count falls back to 0 on a failed build and does not pass the error on.
  EXPECT_EQ(f.container.read(totalWorkoutExercisesCountProvider), 0);
}

TEST(BuildrSessionLoading, ADiscardedBuildRequestsNothing) {
  WorkoutsFixture f;
  {
    // The subscription ends with this block, while the build is still in its wait.
    auto loading = f.container.listen(buildrSessionLoadingControllerProvider, [](auto&, auto&) {});
    ASSERT_TRUE(waitUntil([&] { return f.buildWait->hasWaiters(); }));
  }
  drainEvents();
  // Confirms that the controller is really gone before the wait opens; otherwise the check at the
  // end would not be about a discarded build.
  ASSERT_FALSE(f.container.exists(buildrSessionLoadingControllerProvider));
  f.buildWait->open();
  drainEvents();
  // Nothing at all was recorded, so neither the workout nor the questionnaire was asked for.
  EXPECT_TRUE(f.repository->calls.empty());
}

TEST(BuildrSessionLoading, ASupersededBuildDropsItsResult) {
  WorkoutsFixture f;
  const auto first = workoutOf({{"first", {"a"}}});
  const auto second = workoutOf({{"second", {"b"}}});
  f.repository->workout = first;
  f.repository->workoutGate = std::make_shared<Gate>();  // requests wait
  f.buildWait->open();
  auto loading = f.container.listen(buildrSessionLoadingControllerProvider, [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return f.repository->workoutGate->hasWaiters(); }));
  // Kept because the repository's field is replaced next, and the first request can only be
  // released through this gate.
  auto firstGate = f.repository->workoutGate;
  // A new template id while the first request runs starts over.
  f.repository->workoutGate = std::make_shared<Gate>();
  // The open gate and the second workout must be in place before the template id changes, since
  // the repository copies both when the new request is made.
  f.repository->workoutGate->open();
  f.repository->workout = second;
  f.container.controller(selectedWorkoutIdProvider)->setState(401);
  ASSERT_TRUE(waitUntil(
      [&] { return f.container.read(buildrSessionLoadingControllerProvider).hasValue(); }));
  // The first request now answers late with the first workout; the state must still hold the
  // second.
  firstGate->open();
  drainEvents();
  EXPECT_EQ(f.container.read(buildrSessionLoadingControllerProvider).requireValue(), second);
}

TEST(BuildrSessionLoading, TheTotalCountsEachBlocksExercisesOnce) {
  WorkoutsFixture f;
  // Block A has three exercises and block B four. The 2 given for A does not multiply its share,
  // so the total is 3 + 4 = 7 and not 10.
  f.repository->workout = workoutOf({{"A", {"a1", "a2", "a3"}, 2}, {"B", {"b1", "b2", "b3", "b4"}}});
  // Only the count is watched here; that alone is enough to run the build it is taken from.
  auto count = f.container.listen(totalWorkoutExercisesCountProvider, [](auto&, auto&) {});
  EXPECT_EQ(f.container.read(totalWorkoutExercisesCountProvider), 0) << "while loading";
  f.buildWait->open();
  ASSERT_TRUE(waitUntil([&] { return f.container.read(totalWorkoutExercisesCountProvider) == 7; }));
}

}  // namespace
}  // namespace kest::test
