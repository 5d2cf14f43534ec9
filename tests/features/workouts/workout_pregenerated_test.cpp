// The ready-made sessions: the two list calls, the configured categories matched by exact tag,
// and the item scope that gives each item its template.
#include <gtest/gtest.h>

#include "features/workouts/workout_pregenerated_controller.h"
#include "loading_fixture.h"

namespace kest::test {
namespace {

using namespace features::workouts;

// Runs the ready-made sessions controller against a repository whose lists and failures each test
// sets, and compares the loaded state by template id. A test fills the repository and, where it
// needs them, the categories first, then calls load(), which starts the controller and returns its
// state. The repository also records its calls as text, so the tests can check the order, the
// number and the user of the requests. The last test stands apart: it reads a provider from plain
// containers, without the fixture.
WorkoutTemplate templateTagged(std::int64_t id, std::vector<std::string> tags) {
  WorkoutTemplate t;
  t.id = id;
  t.name = "Template " + std::to_string(id);
  t.modality = "Mobility";
  t.duration = 15;
  t.tags = std::move(tags);
  return t;
}

std::vector<std::int64_t> idsOf(const std::vector<WorkoutTemplate>& templates) {
  std::vector<std::int64_t> ids;
  for (const auto& t : templates) ids.push_back(t.id);
  return ids;
}

// The subscription is a member rather than a local of load(), so the controller is still watched
// when ANewUserLoadsAgain changes the user afterwards.
struct PregeneratedFixture : WorkoutsFixture {
  state::Subscription watching;

  // Replaces the module keys while keeping user "u-1", the id found in the expected calls. Call it
  // before load(), so that the first load already sees the categories.
  void configureCategories(std::vector<module::Json> categories) {
    container.controller(module::moduleKeysManagerProvider)
        ->updateModuleKeys(keysFor("u-1", std::move(categories)));
  }
  // A failed load comes back as a state with hasError() rather than as an exception, which lets
  // the failure test use the same path.
  state::LoadState<WorkoutPregeneratedState> load() {
    watching = watchLoaded(workoutPregeneratedControllerProvider);
    return container.read(workoutPregeneratedControllerProvider);
  }
};

TEST(WorkoutPregenerated, RecommendedFirstThenAllForTheUser) {
  PregeneratedFixture f;
  f.repository->recommended = {templateTagged(3, {"recommended"})};
  f.repository->all = {templateTagged(1, {}), templateTagged(3, {"recommended"})};
  const auto state = f.load();
  EXPECT_EQ(f.repository->calls,
            (std::vector<std::string>{"getPregeneratedWorkouts u-1 recommended",
                                      "getPregeneratedWorkouts u-1"}));
  ASSERT_TRUE(state.hasValue());
  EXPECT_EQ(idsOf(state.value()->recommendedWorkouts()), (std::vector<std::int64_t>{3}));
  // Template 3 is in both lists: being recommended does not take it out of the full list.
  EXPECT_EQ(idsOf(state.value()->workouts()), (std::vector<std::int64_t>{1, 3}))
      << "without categories every template is listed";
  EXPECT_TRUE(state.value()->categoriesWithWorkouts().empty());
}

TEST(WorkoutPregenerated, CategoriesTakeTemplatesSharingATagExactly) {
  struct Case {
    std::string name;
    std::vector<module::Json> categories;
    // category name -> template ids
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> expected;
  };
  // One shared tag is enough. "Desk" with tags desk and x takes template 2 (desk) and template 3
  // (desk, morning), though neither has x; template 3 also falls under "Morning", and template 4
  // under nothing.
  const std::vector<Case> cases = {
      {"two categories, one template in both",
       {{{"name", "Morning"}, {"tags", {"morning"}}}, {{"name", "Desk"}, {"tags", {"desk", "x"}}}},
       {{"Morning", {1, 3}}, {"Desk", {2, 3}}}},
      {"letter case differs: no match, the category is dropped",
       {{{"name", "Morning"}, {"tags", {"Morning"}}}, {{"name", "Desk"}, {"tags", {"desk"}}}},
       {{"Desk", {2, 3}}}},
      {"configured templates are not used",
       {{{"name", "Desk"}, {"tags", {"desk"}}, {"workout_templates", module::Json::array()}}},
       {{"Desk", {2, 3}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PregeneratedFixture f;
    f.repository->all = {templateTagged(1, {"morning"}), templateTagged(2, {"desk"}),
                         templateTagged(3, {"desk", "morning"}), templateTagged(4, {"other"})};
    f.configureCategories(c.categories);
    const auto state = f.load();
    ASSERT_TRUE(state.hasValue());
    EXPECT_TRUE(state.value()->workouts().empty()) << "unmatched templates are shown nowhere";
    const auto& kept = state.value()->categoriesWithWorkouts();
    // Must stop the test on a mismatch, because the loop below indexes c.expected by positions in
    // kept.
    ASSERT_EQ(kept.size(), c.expected.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].name, c.expected[i].first);
      EXPECT_EQ(idsOf(kept[i].workoutTemplates), c.expected[i].second);
    }
  }
}

TEST(WorkoutPregenerated, FailuresAreTheErrorState) {
  {
    PregeneratedFixture f;
    f.repository->listFails = true;
    EXPECT_TRUE(f.load().hasError());
  }
  {
    PregeneratedFixture f;
    f.configureCategories(std::vector<module::Json>{{{"tags", {"desk"}}}});  // no "name"
    EXPECT_TRUE(f.load().hasError());
    EXPECT_TRUE(f.repository->calls.empty()) << "a bad category fails before any request";
  }
}

TEST(WorkoutPregenerated, ANewUserLoadsAgain) {
  PregeneratedFixture f;
  (void)f.load();
  f.container.controller(module::moduleKeysManagerProvider)->updateModuleKeys(keysFor("u-2"));
  // The first load makes two calls and the reload two more, hence 4; the last one is the full list
  // for the new user.
  ASSERT_TRUE(waitUntil([&] { return f.repository->calls.size() == 4; }));
  EXPECT_EQ(f.repository->calls.back(), "getPregeneratedWorkouts u-2");
}

TEST(CurrentMiniWorkout, AnItemScopeGivesItsTemplateAndOutsideItFails) {
  state::Container root;
  EXPECT_THROW((void)root.read(currentMiniWorkoutProvider), std::logic_error);
  const auto item = templateTagged(7, {"desk"});
  // Declared after root, so it is destroyed first, while its parent still exists.
  state::Container scope({currentMiniWorkoutProvider.overrideWithValue(item)}, &root);
  EXPECT_EQ(scope.read(currentMiniWorkoutProvider), item);
}

}  // namespace
}  // namespace kest::test
