/*
 * Turns workout templates, categories and generation choices from JSON into records and back, and
 * hashes them. Each fromJson checks that it was given an object before it reads fields by wire
 * key; required keys have no fallback, the others name one. Each toJson writes its fields under
 * the keys that fromJson reads, so a renamed key has to change in both. The hashes take in every
 * field that the defaulted operator== compares, so equal records hash alike.
 */
#include "api/records/workout_template.h"

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api::workout {

WorkoutTemplate WorkoutTemplate::fromJson(const Json& object) {
  json::expectObject(object);
  // Designated initialisers have to follow the member order of the struct, so a new field goes at
  // the same position in both.
  return {
      .id = json::required<std::int64_t>(object, "id"),
      .name = json::required<std::string>(object, "name"),
      .numExercises = json::required<std::int64_t>(object, "num_exercises"),
      .linkToImage = json::withDefault<std::string>(object, "link_to_image", ""),
      .modality = json::required<std::string>(object, "modality"),
      .duration = json::required<std::int64_t>(object, "duration"),
      .areaOfBody = json::withDefault<std::string>(object, "area_of_body", ""),
      .equipmentNeeded =
          json::withDefault<std::vector<std::int64_t>>(object, "equipment_needed", {}),
      .tags = json::withDefault<std::vector<std::string>>(object, "tags", {}),
      .description = json::withDefault<std::string>(object, "description", ""),
  };
}

// Fields that fell back to a default are written too: a template read without "tags" comes out
// with that key present.
Json WorkoutTemplate::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["name"] = name;
  out["num_exercises"] = numExercises;
  out["link_to_image"] = linkToImage;
  out["modality"] = modality;
  out["duration"] = duration;
  out["area_of_body"] = areaOfBody;
  out["equipment_needed"] = json::write(equipmentNeeded);
  out["tags"] = json::write(tags);
  out["description"] = description;
  return out;
}

// Only the name is required, so a category can arrive without templates and get them later.
WorkoutCategory WorkoutCategory::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .name = json::required<std::string>(object, "name"),
      .tags = json::withDefault<std::vector<std::string>>(object, "tags", {}),
      .workoutTemplates =
          json::withDefault<std::vector<WorkoutTemplate>>(object, "workout_templates", {}),
  };
}

Json WorkoutCategory::toJson() const {
  Json out = Json::object();
  out["name"] = name;
  out["tags"] = json::write(tags);
  out["workout_templates"] = json::write(workoutTemplates);
  return out;
}

// All three lists are required here, unlike the lists of the other records.
TemplateAttributes TemplateAttributes::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .modality = json::required<std::vector<std::string>>(object, "Modality"),
      .duration = json::required<std::vector<std::int64_t>>(object, "Duration"),
      .areaOfBody = json::required<std::vector<std::string>>(object, "Area_of_body"),
  };
}

Json TemplateAttributes::toJson() const {
  Json out = Json::object();
  out["Modality"] = json::write(modality);
  out["Duration"] = json::write(duration);
  out["Area_of_body"] = json::write(areaOfBody);
  return out;
}

}  // namespace kest::api::workout

// A field added to the struct joins operator== by itself but has to be added here by hand.
std::size_t std::hash<kest::api::workout::WorkoutTemplate>::operator()(
    const kest::api::workout::WorkoutTemplate& t) const {
  return kest::util::hashAll(t.id, t.name, t.numExercises, t.linkToImage, t.modality, t.duration,
                             t.areaOfBody, t.equipmentNeeded, t.tags, t.description);
}

std::size_t std::hash<kest::api::workout::WorkoutCategory>::operator()(
    const kest::api::workout::WorkoutCategory& c) const {
  return kest::util::hashAll(c.name, c.tags, c.workoutTemplates);
}

std::size_t std::hash<kest::api::workout::TemplateAttributes>::operator()(
    const kest::api::workout::TemplateAttributes& a) const {
  return kest::util::hashAll(a.modality, a.duration, a.areaOfBody);
}
