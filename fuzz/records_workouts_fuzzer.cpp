// The workout records: generated workouts down to their exercises' data, the templates and
// categories they come from, equipment, date-times, and exercise ids sent as number or text.
#include "api/records/date_time.h"
#include "api/records/exercise_data.h"
#include "api/records/json_string_to_int.h"
#include "api/records/workout.h"
#include "api/records/workout_template.h"
#include "record_readers.h"

namespace {

using namespace kest::api;
using namespace kest::api::workout;

// Exercise ids are written as text; reading that text must give the same id back.
void checkExerciseId(const Json& document) {
  std::int64_t id = 0;
  try {
    id = jsonStringToInt.fromJson(document);
  } catch (const JsonTypeError&) {
    return;
  }
  kest::fuzz::check(jsonStringToInt.fromJson(jsonStringToInt.toJson(id)) == id,
                    "an exercise id written as text reads back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = kest::fuzz::parseDocument(data, size);
  if (!document) return -1;
  kest::fuzz::checkReaders<Workout, WorkoutTemplateBody, WorkoutBlock, WorkoutExercise,
                           ExerciseData, Equipment, ExerciseCue, WorkoutTemplate, WorkoutCategory,
                           TemplateAttributes, DateTime>(*document);
  checkExerciseId(*document);
  return 0;
}
