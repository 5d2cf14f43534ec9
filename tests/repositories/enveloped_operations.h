// Every operation of the options-based repositories, described once for the table-driven
// tests: its request, its fallback name and a valid "result".
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QCoroTask>

#include "repositories/repository_holders.h"
#include "support/backend_samples.h"

namespace kest::test {

// One row of the table. A test scripts a reply for path, calls run with its container and compares
// the recorded request with query, so these fields must agree with the arguments written inside
// run.
struct EnvelopedOperation {
  std::string name;  // also the fallback message's operation name
  std::string path;
  // Listed in the order in which the request carries them, since the tests compare the whole list.
  std::vector<std::pair<std::string, std::string>> query;
  samples::Json validResult;
  // True when "result" must be an array, false when it must be an object. The envelope tests
  // derive both the wrong body and the expected text from it, so it has to match validResult.
  bool listResult = false;
  // Runs the operation through its holder; completes when it gave a value.
  std::function<QCoro::Task<>(state::Container&)> run;
};

namespace detail {

// Gives operations with different result types one common task type. A failure is not swallowed:
// co_await raises it again and the returned task fails with it. The task is taken by value so that
// the coroutine owns it after the calling lambda has returned.
template <class T>
QCoro::Task<> discardValue(QCoro::Task<T> task) {
  co_await std::move(task);
}

// Called inside each lambda, so the repository is read from the container given at run time and
// the table itself can be built without one.
inline std::shared_ptr<repositories::IWorkoutRepository> workouts(state::Container& container) {
  return container.read(repositories::workoutRepositoryProvider);
}

// This holder is discarded when nothing watches it, which is another reason to read the repository
// at each run and not keep it in the table.
inline std::shared_ptr<repositories::IHealthScoreRepository> healthScore(
    state::Container& container) {
  return container.read(repositories::healthScoreRepositoryProvider);
}

}  // namespace detail

// Builds a new table on each call. The envelope tests loop over all of it, so a row must give a
// result that the operation can read, not merely one of the right JSON kind.
inline std::vector<EnvelopedOperation> envelopedOperations() {
  using samples::Json;
  using Query = std::vector<std::pair<std::string, std::string>>;
  // Must name the same user as the literal "user-42" passed in the lambdas below.
  const Query byUser = {{"user_id", "user-42"}};
  return {
      {"fetchEquipment",
       "/api/v1/exercises/equipment",
       {},
       Json::array({samples::equipment(1), samples::equipment(2)}),
       true,
       [](state::Container& c) {
         return detail::discardValue(detail::workouts(c)->fetchEquipment());
       }},
      {"fetchTemplateAttributes",
       "/api/v1/workout_templates/attributes",
       {},
       samples::templateAttributes(),
       false,
       [](state::Container& c) {
         return detail::discardValue(detail::workouts(c)->fetchTemplateAttributes());
       }},
      {"getPregeneratedWorkouts", "/api/v1/workout_templates/list", byUser,
       Json::array({samples::workoutTemplate(1)}), true,
       [](state::Container& c) {
         return detail::discardValue(detail::workouts(c)->getPregeneratedWorkouts("user-42"));
       }},
      {"getWorkout", "/api/v1/workout_templates/12/generate_workout", byUser, samples::workout(17),
       false,
       [](state::Container& c) {
         // The template id 12 ends up in the path, while the user id goes into the query.
         return detail::discardValue(detail::workouts(c)->getWorkout("user-42", 12));
       }},
      {"getWorkoutFromAttributes",
       "/api/v1/workout_templates/generate_workout_from_attributes",
       {{"duration", "30"},
        {"area_of_body", "Upper body"},
        {"modality", "Strength"},
        {"user_id", "user-42"},
        {"available_equipment[3]", "3"}},
       samples::workout("17"),
       false,
       [](state::Container& c) {
         // The pairs given here come out as the query items, in the same order and with the
         // brackets of "available_equipment[3]" kept in the name. The sample's exercise id is the
         // text "17" where getWorkout uses the number, so both forms are read.
         return detail::discardValue(
             detail::workouts(c)->getWorkoutFromAttributes({{"duration", "30"},
                                                            {"area_of_body", "Upper body"},
                                                            {"modality", "Strength"},
                                                            {"user_id", "user-42"},
                                                            {"available_equipment[3]", "3"}}));
       }},
      {"getUserHealthScore", "/api/v1/movement_health/score", byUser,
       Json{{"movement_health_score", 72}}, false,
       [](state::Container& c) {
         return detail::discardValue(detail::healthScore(c)->getUserHealthScore("user-42"));
       }},
      {"getUserBodyFlags", "/api/v1/body_segments/user_body_flags", byUser,
       Json::array({samples::bodyFlag(1, "RED")}), true,
       [](state::Container& c) {
         return detail::discardValue(detail::healthScore(c)->getUserBodyFlags("user-42"));
       }},
  };
}

}  // namespace kest::test
