/*
 * Reads, writes and hashes a workout as a tree: Workout holds a template body, which holds blocks,
 * which hold exercises. Each fromJson checks for an object and then pulls its keys through the
 * json helpers, which call the fromJson one level down; toJson walks the same tree through
 * json::write. A single bad value deep in the tree makes the whole read fail with a JsonTypeError,
 * so no half-filled workout is returned.
 */
#include "api/records/workout.h"

#include "api/records/json_reader.h"
#include "api/records/json_string_to_int.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api::workout {

WorkoutExercise WorkoutExercise::fromJson(const Json& object) {
  json::expectObject(object);
  // The initialisers follow the field order of the struct, as C++ demands, and are evaluated in
  // that order. If both "reps" and "sets" are missing, the error names "reps".
  return {
      .reps = json::required<std::int64_t>(object, "reps"),
      .rest = json::required<std::int64_t>(object, "rest"),
      .sets = json::required<std::int64_t>(object, "sets"),
      .duration = json::required<std::int64_t>(object, "duration"),
      .isAmrap = json::required<bool>(object, "is_amrap"),
      .isTimed = json::required<bool>(object, "is_timed"),
      .exerciseId = json::requiredWith(object, "exercise_id",
                                       [](const Json& v) { return jsonStringToInt.fromJson(v); }),
      .exerciseType = json::required<std::string>(object, "exercise_type"),
      .exerciseData = json::required<ExerciseData>(object, "exercise_data"),
      .blockName = json::nullable<std::string>(object, "block_name"),
  };
}

Json WorkoutExercise::toJson() const {
  Json out = Json::object();
  out["reps"] = reps;
  out["rest"] = rest;
  out["sets"] = sets;
  out["duration"] = duration;
  out["is_amrap"] = isAmrap;
  out["is_timed"] = isTimed;
  // Written as text whichever form was read: 17 and "17" both go back as "17". Text that is not a
  // number was read as 0 and goes back as "0".
  out["exercise_id"] = jsonStringToInt.toJson(exerciseId);
  out["exercise_type"] = exerciseType;
  out["exercise_data"] = json::write(exerciseData);
  out["block_name"] = json::write(blockName);
  return out;
}

WorkoutBlock WorkoutBlock::fromJson(const Json& object) {
  json::expectObject(object);
  // A missing or null "exercises" gives an empty list, but one bad exercise in a present list
  // still refuses the block.
  return {
      .workoutExercises = json::withDefault<std::vector<WorkoutExercise>>(object, "exercises", {}),
      .blockName = json::required<std::string>(object, "block_name"),
      .numberOfRepetitions = json::required<std::int64_t>(object, "number_of_repetitions"),
      .blockDescription = json::withDefault<std::string>(object, "block_description", ""),
  };
}

Json WorkoutBlock::toJson() const {
  Json out = Json::object();
  // An empty list is written as [], since json::write starts from Json::array(), even if the key
  // was missing when read.
  out["exercises"] = json::write(workoutExercises);
  out["block_name"] = blockName;
  out["number_of_repetitions"] = numberOfRepetitions;
  out["block_description"] = blockDescription;
  return out;
}

WorkoutTemplateBody WorkoutTemplateBody::fromJson(const Json& object) {
  json::expectObject(object);
  // Text under "reps" in the second exercise of the first block fails here with the path
  // "workout_blocks[0].exercises[1].reps"; Workout::fromJson then puts "workout_template_body." in
  // front.
  return {
      .workoutName = json::required<std::string>(object, "workout_name"),
      .workoutBlocks = json::required<std::vector<WorkoutBlock>>(object, "workout_blocks"),
      .workoutDuration = json::required<std::int64_t>(object, "workout_duration"),
      .workoutModality = json::required<std::string>(object, "workout_modality"),
      .workoutDescription = json::required<std::string>(object, "workout_description"),
      .workoutAreaOfBody = json::required<std::string>(object, "workout_area_of_body"),
      .requiredEquipmentLabels =
          json::withDefault<std::vector<std::string>>(object, "required_equipment_labels", {}),
  };
}

Json WorkoutTemplateBody::toJson() const {
  // ordered_json keeps keys in the order they are first assigned, so moving a line here changes
  // the order in the output.
  Json out = Json::object();
  out["workout_name"] = workoutName;
  out["workout_blocks"] = json::write(workoutBlocks);
  out["workout_duration"] = workoutDuration;
  out["workout_modality"] = workoutModality;
  out["workout_description"] = workoutDescription;
  out["workout_area_of_body"] = workoutAreaOfBody;
  out["required_equipment_labels"] = json::write(requiredEquipmentLabels);
  return out;
}

Workout Workout::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .workoutTemplateBody = json::required<WorkoutTemplateBody>(object, "workout_template_body"),
      .partnerId = json::required<std::int64_t>(object, "partner_id"),
      .createdAt = json::required<DateTime>(object, "created_at"),
      .updatedAt = json::required<DateTime>(object, "updated_at"),
  };
}

Json Workout::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["workout_template_body"] = json::write(workoutTemplateBody);
  out["partner_id"] = partnerId;
  out["created_at"] = json::write(createdAt);
  out["updated_at"] = json::write(updatedAt);
  return out;
}

}  // namespace kest::api::workout

std::size_t std::hash<kest::api::workout::WorkoutExercise>::operator()(
    const kest::api::workout::WorkoutExercise& e) const {
  // The defaulted operator== compares these same fields. A field hashed here must also be compared
  // there, or equal exercises could land in different buckets.
  return kest::util::hashAll(e.reps, e.rest, e.sets, e.duration, e.isAmrap, e.isTimed, e.exerciseId,
                             e.exerciseType, e.exerciseData, e.blockName);
}

std::size_t std::hash<kest::api::workout::WorkoutBlock>::operator()(
    const kest::api::workout::WorkoutBlock& b) const {
  return kest::util::hashAll(b.workoutExercises, b.blockName, b.numberOfRepetitions,
                             b.blockDescription);
}

std::size_t std::hash<kest::api::workout::WorkoutTemplateBody>::operator()(
    const kest::api::workout::WorkoutTemplateBody& b) const {
  return kest::util::hashAll(b.workoutName, b.workoutBlocks, b.workoutDuration, b.workoutModality,
                             b.workoutDescription, b.workoutAreaOfBody, b.requiredEquipmentLabels);
}

std::size_t std::hash<kest::api::workout::Workout>::operator()(
    const kest::api::workout::Workout& w) const {
  return kest::util::hashAll(w.id, w.workoutTemplateBody, w.partnerId, w.createdAt, w.updatedAt);
}
