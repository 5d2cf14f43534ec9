// The workout runner's state machine: flattening blocks and repetitions, blocks found by name,
// the moves forward and back, and the completed-workouts counter.
#include <gtest/gtest.h>

#include "features/workouts/buildr_session_loading_controller.h"
#include "features/workouts/workout_session_controller.h"
#include "loading_fixture.h"
#include "workout_samples.h"

namespace kest::test {
namespace {

using namespace features::workouts;

// One step of a run, written compactly: "phase 1/2 A", "coming a1 1/5", "exercise a1 4 A > a2"
// (after ">" the exercise fetched ahead, "-" for none), "complete 5".
std::string describe(const WorkoutSessionState& state) {
  // There is one overload per state and no catch-all, so a new alternative in WorkoutSessionState
  // stops this from compiling until it is given a text here.
  struct Describe {
    std::string operator()(const ShowPhase& s) const {
      return "phase " + std::to_string(s.currentBlock) + "/" + std::to_string(s.totalBlocks) +
             " " + s.block.blockName;
    }
    std::string operator()(const ComingUp& s) const {
      return "coming " + s.workoutExercise.exerciseData.name + " " +
             std::to_string(s.currentNumberExercise) + "/" + std::to_string(s.totalExercises);
    }
    // movesToGo counts the exercises after this one: in a session of five the first shows 4 and
    // the last 0, where no next exercise is left and "-" is printed.
    std::string operator()(const ShowExercise& s) const {
      return "exercise " + s.workoutExercise.exerciseData.name + " " +
             std::to_string(s.movesToGo) + " " + s.currentBlocName + " > " +
             (s.nextExercise ? s.nextExercise->exerciseData.name : "-");
    }
    std::string operator()(const SessionComplete& s) const {
      return "complete " + std::to_string(s.totalExercises);
    }
  };
  return std::visit(Describe{}, state);
}

// Holds a session that is loaded and being listened to, ready for moves through controller(). Each
// instance has its own fixture, so the completed count starts afresh.
class SessionRun {
 public:
  // The workout is set and the build wait opened before loading is watched, and the session is
  // listened to only after that, since it cannot be read without a loaded workout. A workout
  // without exercises does not throw here; the exception appears when the session is read.
  explicit SessionRun(api::workout::Workout workout) {
    f.repository->workout = std::move(workout);
    f.buildWait->open();
    loading = f.watchLoaded(buildrSessionLoadingControllerProvider);
    session = f.container.listen(workoutSessionControllerProvider, [](auto&, auto&) {});
  }
  std::shared_ptr<WorkoutSessionController> controller() {
    return f.container.controller(workoutSessionControllerProvider);
  }
  std::string now() { return describe(f.container.read(workoutSessionControllerProvider)); }
  // Plays through as the screens do when every count-down runs out; returns each state.
  std::vector<std::string> runToTheEnd() {
    std::vector<std::string> seen{now()};
    // The limit ends a run that never reaches SessionComplete, so that a broken state machine
    // fails the comparison instead of hanging the test.
    while (seen.size() < 100) {
      // The checks below all look at this one copy, taken before the move. Reading the state again
      // between them would let one pass make several moves and leave steps out of the list.
      const auto state = f.container.read(workoutSessionControllerProvider);
      if (std::holds_alternative<SessionComplete>(state)) break;
      if (std::holds_alternative<ShowPhase>(state)) controller()->showComingUp();
      if (std::holds_alternative<ComingUp>(state)) controller()->showExercise();
      if (const auto* e = std::get_if<ShowExercise>(&state))
        e->movesToGo > 0 ? controller()->setNextExercise() : controller()->showSuccess();
      seen.push_back(now());
    }
    return seen;
  }
  int completed() { return f.container.read(module::usageDataManagerProvider).workoutsCompleted; }

  // Declared before the subscriptions, so it is destroyed after them and the container outlives
  // both.
  WorkoutsFixture f;
  state::Subscription loading;
  state::Subscription session;
};

TEST(WorkoutSession, RunsBlocksAndRepetitionsInOrder) {
  struct Case {
    std::string name;
    std::vector<BlockSample> blocks;
    std::vector<std::string> expected;
  };
  // Exercise totals count repetitions: A's two exercises twice plus b1 make 2 * 2 + 1 = 5. Block
  // totals count each block, even one that adds no exercises, so C is phase 3/3 while the session
  // has 2 exercises. A new phase appears when the block name changes, and its number is that of
  // the first block with that name. Hence x1 in a second adjacent A follows without a phase, and
  // z1 in the third block shows phase 1/3.
  const std::vector<Case> cases = {
      {"A twice, then B",
       {{"A", {"a1", "a2"}, 2}, {"B", {"b1"}, 1}},
       {"phase 1/2 A", "coming a1 1/5", "exercise a1 4 A > a2", "coming a2 2/5",
        "exercise a2 3 A > a1", "coming a1 3/5", "exercise a1 2 A > a2", "coming a2 4/5",
        "exercise a2 1 A > b1", "phase 2/2 B", "coming b1 5/5", "exercise b1 0 B > -",
        "complete 5"}},
      {"a block without repetitions still counts",
       {{"A", {"a1"}}, {"B", {"b1"}, 0}, {"C", {"c1"}}},
       {"phase 1/3 A", "coming a1 1/2", "exercise a1 1 A > c1", "phase 3/3 C", "coming c1 2/2",
        "exercise c1 0 C > -", "complete 2"}},
      {"a first block without exercises starts the session",
       {{"A", {"a1"}, 0}, {"B", {"b1", "b2"}}},
       {"phase 1/2 A", "coming b1 1/2", "exercise b1 1 A > b2", "coming b2 2/2",
        "exercise b2 0 B > -",
        "complete 2"}},
      {"adjacent blocks of one name flow on as the first",
       {{"A", {"a1"}}, {"A", {"x1"}}, {"B", {"b1"}}},
       {"phase 1/3 A", "coming a1 1/3", "exercise a1 2 A > x1", "coming x1 2/3",
        "exercise x1 1 A > b1", "phase 3/3 B", "coming b1 3/3", "exercise b1 0 B > -",
        "complete 3"}},
      {"X, Y, X reports the first X again",
       {{"X", {"x1"}}, {"Y", {"y1"}}, {"X", {"z1"}}},
       {"phase 1/3 X", "coming x1 1/3", "exercise x1 2 X > y1", "phase 2/3 Y", "coming y1 2/3",
        "exercise y1 1 Y > z1", "phase 1/3 X", "coming z1 3/3", "exercise z1 0 X > -",
        "complete 3"}},
      {"one exercise",
       {{"A", {"a1"}}},
       {"phase 1/1 A", "coming a1 1/1", "exercise a1 0 A > -", "complete 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRun run(workoutOf(c.blocks));
    EXPECT_EQ(run.runToTheEnd(), c.expected);
    EXPECT_EQ(run.completed(), 1) << "counted once";
  }
}

TEST(WorkoutSession, GoingBackCrossesBlocksStraightToTheExercise) {
  SessionRun run(workoutOf({{"A", {"a1", "a2"}}, {"B", {"b1"}}}));
  auto c = run.controller();
  // Going back from the first exercise changes nothing, not even the kind of state shown.
  c->setPreviousExercise();
  EXPECT_EQ(run.now(), "phase 1/2 A") << "nothing before the first exercise";
  c->showComingUp();
  c->showExercise();
  c->setNextExercise();
  c->showExercise();
  c->setNextExercise();
  EXPECT_EQ(run.now(), "phase 2/2 B");
  // Going back skips the phase and coming-up states: from B's phase it lands directly on exercise
  // a2, with A as the block again.
  c->setPreviousExercise();
  EXPECT_EQ(run.now(), "exercise a2 1 A > b1");
  c->setPreviousExercise();
  EXPECT_EQ(run.now(), "exercise a1 2 A > a2");
  // From a1 the first call leads to a2 and the second to b1, which opens B's phase. The third
  // finds no further exercise and leaves that phase in place.
  c->setNextExercise();
  c->setNextExercise();
  c->setNextExercise();
  EXPECT_EQ(run.now(), "phase 2/2 B") << "no move past the last exercise";
  c->showExercise();
  c->setNextExercise();
  EXPECT_EQ(run.now(), "exercise b1 0 B > -");
  // The show operations only redraw the current position.
  c->showPhase();
  c->showPhase();
  EXPECT_EQ(run.now(), "phase 2/2 B");
  // The last exercise was reached, but showSuccess was not called, so nothing is counted.
  EXPECT_EQ(run.completed(), 0);
}

TEST(WorkoutSession, EachSuccessCountsOneCompletedWorkout) {
  SessionRun run(workoutOf({{"A", {"a1"}}}));
  // Called from the opening phase without playing a1: completing does not depend on having gone
  // through the exercises.
  run.controller()->showSuccess();
  EXPECT_EQ(run.completed(), 1);
  EXPECT_EQ(run.now(), "complete 1");
}

TEST(WorkoutSession, AWorkoutWithoutExercisesOrWithoutAWorkoutHasNoSession) {
  // Three ways to end up with no exercises: no blocks, a block with an empty list, and a block
  // repeated zero times.
  for (const auto& blocks : std::vector<std::vector<BlockSample>>{
           {}, {{"A", {}}}, {{"A", {"a1"}, 0}}}) {
    SessionRun run(workoutOf(blocks));
    EXPECT_THROW((void)run.f.container.read(workoutSessionControllerProvider), std::runtime_error);
  }
  // Here the loading controller was not even watched, and the test accepts whatever exception type
  // results.
  WorkoutsFixture nothingLoaded;
  EXPECT_ANY_THROW((void)nothingLoaded.container.read(workoutSessionControllerProvider));
}

TEST(WorkoutSession, ExercisesKeepTheirFieldsAndCarryTheirBlocksName) {
  auto workout = workoutOf({{"A", {"a1"}, 2}});
  // Set on the single source exercise, so both repetitions in the flattened list have to carry the
  // 40.
  workout.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].rest = 40;
  const auto flat = flattenWorkout(workout);
  ASSERT_EQ(flat.size(), 2u);
  for (const auto& exercise : flat) {
    // exerciseNamed does not set blockName, so the "A" has to come from flattenWorkout.
    EXPECT_EQ(exercise.blockName, std::optional<std::string>("A"));
    EXPECT_EQ(exercise.rest, 40);
    EXPECT_EQ(exercise.exerciseData.name, "a1");
  }
}

}  // namespace
}  // namespace kest::test
