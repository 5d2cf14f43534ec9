// The configuration record, the usage counters and their controllers.
#include <gtest/gtest.h>

#include "module/module_keys.h"
#include "module/module_keys_manager.h"
#include "module/usage_data.h"
#include "state/container.h"
#include "support/event_loop.h"

using namespace kest::module;

TEST(ModuleKeys, DefaultsHoldBeforeAnyConfiguration) {
  kest::state::Container c;
  const ModuleKeys keys = c.read(moduleKeysManagerProvider);
  EXPECT_EQ(keys.apiKey, "");
  EXPECT_EQ(keys.userId, "");
  EXPECT_EQ(keys.startingPage, "directory");
  EXPECT_EQ(keys.fontFamily, "Volte");
  EXPECT_EQ(keys.primaryColor, "#3E66B9");
  EXPECT_FALSE(keys.assessmentId.has_value());
  EXPECT_EQ(keys.dashboardItems, (std::vector<std::string>{"assessments", "prescriptions",
                                                           "workout", "minis", "health-score"}));
  // Covers the fields not named above as well: an unconfigured container must hold exactly a
  // default record.
  EXPECT_EQ(keys, ModuleKeys{});
}

// The update leaves out the four fields set in `before`, and each shows its rule: the API key and
// the categories are emptied, the assessment id stays 7, and the dashboard items return to the
// default and not to {"minis"}.
TEST(ModuleKeys, CopyWithReplacesAlwaysOrOnlyWhenGiven) {
  ModuleKeys before;
  before.apiKey = "key";
  before.assessmentId = 7;
  before.workoutCategories = std::vector<Json>{Json("x")};
  before.dashboardItems = {"minis"};

  ModuleKeysUpdate update;
  update.userId = "u1";
  update.startingPage = "assessments";
  const ModuleKeys after = before.copyWith(update);
  EXPECT_EQ(after.apiKey, "");  // always replaced
  EXPECT_EQ(after.userId, "u1");
  EXPECT_EQ(after.assessmentId, 7);  // kept when absent
  EXPECT_EQ(after.startingPage, "assessments");
  EXPECT_EQ(after.workoutCategories, std::vector<Json>{});               // always replaced
  EXPECT_EQ(after.dashboardItems, ModuleKeys::defaultDashboardItems());  // absent: the default
}

// Equal records must have equal hashes. Nothing is asked of the hashes of unequal ones, since
// these may coincide.
TEST(ModuleKeys, EqualityAndHashFollowEveryFieldInOrder) {
  ModuleKeys a;
  ModuleKeys b;
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<ModuleKeys>{}(a), std::hash<ModuleKeys>{}(b));
  // The same two items in another order make the records unequal, because the order of the
  // dashboard items carries meaning.
  a.dashboardItems = {"minis", "assessments"};
  b.dashboardItems = {"assessments", "minis"};
  EXPECT_NE(a, b);
  // Makes the lists equal again, so that the colour theme is the only difference left.
  b.dashboardItems = a.dashboardItems;
  a.colorTheme = Json{{"kest_navy", "#000000"}};
  EXPECT_NE(a, b);
}

TEST(UsageData, JsonTextHasTheFiveCountersInOrder) {
  UsageData d;
  EXPECT_EQ(d.toJson(), R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                        R"("workoutsStarted":0,"workoutsCompleted":0})");
  // Designated initialisers must follow the order of declaration, where workoutsCompleted precedes
  // workoutsStarted; the JSON text has them the other way round. Four different numbers are used
  // so that a swap of two counters would show.
  d = d.copyWith({.assessmentsStarted = 2,
                  .assessmentsSubmitted = 1,
                  .workoutsCompleted = 4,
                  .workoutsStarted = 3});
  EXPECT_EQ(d.toJson(), R"({"assessmentsStarted":2,"assessmentsSubmitted":1,"exercisesViewed":0,)"
                        R"("workoutsStarted":3,"workoutsCompleted":4})");
  EXPECT_EQ(d.toString(),
            "UsageData(assessmentsStarted: 2, assessmentsSubmitted: 1, exercisesViewed: 0, "
            "workoutsStarted: 3, workoutsCompleted: 4)");
}

TEST(UsageData, CopyWithKeepsOthersAndViewedStaysZero) {
  UsageData d;
  d.exercisesViewed = 5;  // never counted: a copy puts it back to 0
  const UsageData copy = d.copyWith({.workoutsStarted = 1});
  EXPECT_EQ(copy.exercisesViewed, 0);
  EXPECT_EQ(copy.workoutsStarted, 1);
  EXPECT_EQ(copy.assessmentsStarted, 0);
  EXPECT_EQ(copy.toMap()["exercisesViewed"], 0);
}

// The counters get different totals, 3 and 1, so an increment that reached the wrong one would be
// noticed. Invalidating drops the stored state, and the next read builds it again from zero.
TEST(UsageDataManager, IncrementsEachCounterAndInvalidationResetsThem) {
  kest::state::Container c;
  auto usage = c.controller(usageDataManagerProvider);
  usage->incrementAssessmentsStarted();
  usage->incrementAssessmentsStarted();
  usage->incrementAssessmentsStarted();
  usage->incrementAssessmentsSubmitted();
  usage->incrementWorkoutsStarted();
  usage->incrementWorkoutsCompleted();
  EXPECT_EQ(c.read(usageDataManagerProvider).toJson(),
            R"({"assessmentsStarted":3,"assessmentsSubmitted":1,"exercisesViewed":0,)"
            R"("workoutsStarted":1,"workoutsCompleted":1})");
  kest::test::drainEvents();  // lives for the module: still there
  EXPECT_EQ(c.read(usageDataManagerProvider).assessmentsStarted, 3);
  c.invalidate(usageDataManagerProvider);
  EXPECT_EQ(c.read(usageDataManagerProvider), UsageData{});
}

TEST(ModuleKeysManager, SelectingOneFieldHearsOnlyOfThatField) {
  kest::state::Container c;
  int startingPageChanges = 0;
  // The listener hears of a change only when the value picked by select() differs from the one
  // before.
  auto sub =
      c.listen(moduleKeysManagerProvider.select([](const ModuleKeys& k) { return k.startingPage; }),
               [&](auto&, auto&) { ++startingPageChanges; });
  auto manager = c.controller(moduleKeysManagerProvider);
  ModuleKeysUpdate update;
  update.primaryColor = "#000000";
  // The update has no starting page, so the old one is kept: the record changes, the selected
  // field does not.
  manager->updateModuleKeys(update);
  EXPECT_EQ(startingPageChanges, 0);
  update.startingPage = "assessments";
  // The page goes from "directory" to "assessments", which makes one call. No events are drained
  // before the check, so the listener must have been told by the time the update returns.
  manager->updateModuleKeys(update);
  EXPECT_EQ(startingPageChanges, 1);
}
