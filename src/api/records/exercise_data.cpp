/*
 * Converts workout exercises, with their equipment and form tips, to and from JSON and hashes
 * them. Equipment and tips require all their keys, whereas the exercise itself fills each absent
 * key with a default; the list elements it does contain are still read by the strict rules. toJson
 * writes every key, so an exercise read from {} comes back with all eleven.
 */
#include "api/records/exercise_data.h"

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api::workout {

Equipment Equipment::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .label = json::required<std::string>(object, "label"),
  };
}

Json Equipment::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["label"] = label;
  return out;
}

// Timestamps go through DateTime, which normalises them: "2024-03-05T10:00+02:00" is written back
// as "2024-03-05T08:00:00.000Z".
ExerciseCue ExerciseCue::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .exerciseId = json::required<std::int64_t>(object, "exercise_id"),
      .label = json::required<std::string>(object, "label"),
      .createdAt = json::required<DateTime>(object, "created_at"),
      .updatedAt = json::required<DateTime>(object, "updated_at"),
  };
}

Json ExerciseCue::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["exercise_id"] = exerciseId;
  out["label"] = label;
  out["created_at"] = json::write(createdAt);
  out["updated_at"] = json::write(updatedAt);
  return out;
}

ExerciseData ExerciseData::fromJson(const Json& object) {
  // With no required key below, this is the check that turns away an array, a string or a null.
  json::expectObject(object);
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new field goes in the same place in both.
  return {
      .id = json::withDefault<std::int64_t>(object, "id", 0),
      .name = json::withDefault<std::string>(object, "name", ""),
      .isBilateral = json::withDefault<bool>(object, "is_bilateral", false),
      .tags = json::withDefault<std::vector<std::string>>(object, "tags", {}),
      .recommendedDuration = json::withDefault<std::int64_t>(object, "recommended_duration", 0),
      .exerciseVideoUrl = json::withDefault<std::string>(object, "exercise_video_url", ""),
      .exerciseImageUrl = json::withDefault<std::string>(object, "exercise_image_url", ""),
      .exerciseEquipment =
          json::withDefault<std::vector<Equipment>>(object, "exercise_equipment", {}),
      .exerciseCues = json::withDefault<std::vector<ExerciseCue>>(object, "exercise_cues", {}),
      .exerciseAudioCueUrl = json::withDefault<std::string>(object, "exercise_audio_cue_url", ""),
      .exerciseAudioNameUrl = json::withDefault<std::string>(object, "exercise_audio_name_url", ""),
  };
}

Json ExerciseData::toJson() const {
  // Keys keep the order of these assignments, because Json is the ordered variant.
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["is_bilateral"] = isBilateral;
  out["tags"] = json::write(tags);
  out["recommended_duration"] = recommendedDuration;
  out["exercise_video_url"] = exerciseVideoUrl;
  out["exercise_image_url"] = exerciseImageUrl;
  out["exercise_equipment"] = json::write(exerciseEquipment);
  out["exercise_cues"] = json::write(exerciseCues);
  out["exercise_audio_cue_url"] = exerciseAudioCueUrl;
  out["exercise_audio_name_url"] = exerciseAudioNameUrl;
  return out;
}

// Copies the labels, so the result stays valid after the exercise is gone. Duplicate and empty
// labels are kept, and position i matches exerciseCues[i].
std::vector<std::string> ExerciseData::getExerciseCues() const {
  std::vector<std::string> labels;
  labels.reserve(exerciseCues.size());
  for (const auto& cue : exerciseCues) labels.push_back(cue.label);
  return labels;
}

}  // namespace kest::api::workout

std::size_t std::hash<kest::api::workout::Equipment>::operator()(
    const kest::api::workout::Equipment& e) const {
  return kest::util::hashAll(e.id, e.label);
}

std::size_t std::hash<kest::api::workout::ExerciseCue>::operator()(
    const kest::api::workout::ExerciseCue& c) const {
  // Both timestamps count, as they do in the defaulted equality: tips that differ only in
  // updatedAt are unequal.
  return kest::util::hashAll(c.id, c.exerciseId, c.label, c.createdAt, c.updatedAt);
}

std::size_t std::hash<kest::api::workout::ExerciseData>::operator()(
    const kest::api::workout::ExerciseData& d) const {
  return kest::util::hashAll(d.id, d.name, d.isBilateral, d.tags, d.recommendedDuration,
                             d.exerciseVideoUrl, d.exerciseImageUrl, d.exerciseEquipment,
                             d.exerciseCues, d.exerciseAudioCueUrl, d.exerciseAudioNameUrl);
}
