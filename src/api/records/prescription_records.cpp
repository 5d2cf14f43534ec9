/*
 * Reads and writes the prescribed exercises as JSON and hashes them. The records nest three deep:
 * a body segment reads its list of exercises, and each exercise its list of cues, through
 * json::required, which calls the element's fromJson. toJson mirrors this through json::write. A
 * failure deep inside surfaces as one JsonTypeError whose path grows on the way out.
 */
#include "api/records/prescription_records.h"

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api::prescription {

ExerciseCue ExerciseCue::fromJson(const Json& object) {
  json::expectObject(object);
  // Designated initialisers run in declaration order, so with several bad keys the first one
  // listed is the one reported.
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .exerciseId = json::required<std::int64_t>(object, "exercise_id"),
      .label = json::required<std::string>(object, "label"),
  };
}

Json ExerciseCue::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["exercise_id"] = exerciseId;
  out["label"] = label;
  return out;
}

PrescribedExercise PrescribedExercise::fromJson(const Json& object) {
  json::expectObject(object);
  // Only the duration and the four media fields may be missing or null; they become 0 or "".
  // exercise_cues must be present, though an empty array passes.
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .name = json::required<std::string>(object, "name"),
      .isBilateral = json::required<bool>(object, "is_bilateral"),
      .recommendedDuration = json::withDefault<std::int64_t>(object, "recommended_duration", 0),
      .exerciseVideo = json::withDefault<std::string>(object, "exercise_video", ""),
      .exerciseImage = json::withDefault<std::string>(object, "exercise_image", ""),
      .exerciseAudioCue = json::withDefault<std::string>(object, "exercise_audio_cue", ""),
      .exerciseAudioName = json::withDefault<std::string>(object, "exercise_audio_name", ""),
      .exerciseCues = json::required<std::vector<ExerciseCue>>(object, "exercise_cues"),
  };
}

Json PrescribedExercise::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["is_bilateral"] = isBilateral;
  // Defaults are written out as ordinary values, so a null duration read as 0 goes back as 0, not
  // null.
  out["recommended_duration"] = recommendedDuration;
  out["exercise_video"] = exerciseVideo;
  out["exercise_image"] = exerciseImage;
  out["exercise_audio_cue"] = exerciseAudioCue;
  out["exercise_audio_name"] = exerciseAudioName;
  out["exercise_cues"] = json::write(exerciseCues);
  return out;
}

BodySegmentExercise BodySegmentExercise::fromJson(const Json& object) {
  json::expectObject(object);
  // A cue whose label is a number fails as "prescribed_execises[0].exercise_cues[1].label" when it
  // is the second cue of the first exercise.
  return {
      .bodySegmentId = json::required<std::int64_t>(object, "body_segment_id"),
      .status = json::required<std::string>(object, "status"),
      .label = json::required<std::string>(object, "label"),
      .prescribedExercises =
          json::required<std::vector<PrescribedExercise>>(object, "prescribed_execises"),
  };
}

Json BodySegmentExercise::toJson() const {
  Json out = Json::object();
  out["body_segment_id"] = bodySegmentId;
  out["status"] = status;
  out["label"] = label;
  out["prescribed_execises"] = json::write(prescribedExercises);
  return out;
}

}  // namespace kest::api::prescription

std::size_t std::hash<kest::api::prescription::ExerciseCue>::operator()(
    const kest::api::prescription::ExerciseCue& c) const {
  // Hashes the fields that operator== compares; hashing anything it ignores would let equal cues
  // differ in hash.
  return kest::util::hashAll(c.id, c.exerciseId, c.label);
}

std::size_t std::hash<kest::api::prescription::PrescribedExercise>::operator()(
    const kest::api::prescription::PrescribedExercise& e) const {
  return kest::util::hashAll(e.id, e.name, e.isBilateral, e.recommendedDuration, e.exerciseVideo,
                             e.exerciseImage, e.exerciseAudioCue, e.exerciseAudioName,
                             e.exerciseCues);
}

std::size_t std::hash<kest::api::prescription::BodySegmentExercise>::operator()(
    const kest::api::prescription::BodySegmentExercise& s) const {
  return kest::util::hashAll(s.bodySegmentId, s.status, s.label, s.prescribedExercises);
}
