/*
 * Turns a fixture template into a complete workout record. One entry point looks the template up
 * by id; the other parses the query into Wishes, drops the templates that do not fit and keeps the
 * one with the smallest distance. Both end in build, which joins the template's blocks with
 * exercise records and equipment labels from the catalog. The catalog is only read; what changes
 * from call to call is the workout id counter.
 */
#include "backend/workout_builder.h"

#include <QDateTime>

#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "backend/api_error.h"

namespace kest::backend {
namespace {

constexpr const char* kFullBody = "Full Body";
constexpr const char* kEquipmentPrefix = "available_equipment[";

// An absent optional means no preference and rules nothing out. An empty equipment set is
// different: it means nothing is available, so templates that need equipment are rejected.
struct Wishes {
  std::optional<long long> duration;
  std::optional<std::string> modality;
  std::optional<std::string> areaOfBody;
  std::set<long long> equipment;
};

// An empty answer counts as no answer, so "modality=" does not limit the choice to templates with
// an empty modality.
std::optional<std::string> nonEmpty(const Query& query, const char* key) {
  const auto value = optionalParameter(query, key);
  if (!value || value->empty()) return std::nullopt;
  return value;
}

Wishes readWishes(const Query& answers) {
  Wishes wishes;
  wishes.modality = nonEmpty(answers, "modality");
  wishes.areaOfBody = nonEmpty(answers, "area_of_body");
  if (const auto duration = nonEmpty(answers, "duration")) {
    wishes.duration = parseInteger(*duration);
    if (!wishes.duration) throw ApiError::badRequest("\"duration\" must be a whole number");
  }
  const std::string prefix = kEquipmentPrefix;
  for (const auto& [key, value] : answers) {
    if (!key.starts_with(prefix) || !key.ends_with("]")) continue;
    // Takes what lies between the brackets: the prefix has 20 characters, so
    // "available_equipment[12]" with its 23 gives substr(20, 2), which is "12". The parameter's
    // value plays no part.
    const auto id = parseInteger(key.substr(prefix.size(), key.size() - prefix.size() - 1));
    if (!id) throw ApiError::badRequest("Malformed equipment parameter \"" + key + "\"");
    wishes.equipment.insert(*id);
  }
  return wishes;
}

bool fits(const Json& workoutTemplate, const Wishes& wishes) {
  // A template without "equipment_needed" skips this loop and fits whatever is available.
  for (const Json& id : workoutTemplate.value("equipment_needed", Json::array())) {
    if (!wishes.equipment.contains(id.get<long long>())) return false;
  }
  if (wishes.modality && workoutTemplate.at("modality").get<std::string>() != *wishes.modality) {
    return false;
  }
  // A template for the full body, or for no area in particular, serves every area.
  const std::string area = workoutTemplate.value("area_of_body", "");
  return !wishes.areaOfBody || area == *wishes.areaOfBody || area == kFullBody || area.empty();
}

// Lower is better: the asked area before the full body, then the closest duration.
long long distance(const Json& workoutTemplate, const Wishes& wishes) {
  // With no asked area each template counts as exact, which leaves the duration alone to decide.
  const bool exactArea =
      !wishes.areaOfBody || workoutTemplate.value("area_of_body", "") == *wishes.areaOfBody;
  const long long minutes = workoutTemplate.at("duration").get<long long>();
  const long long off = wishes.duration ? std::llabs(minutes - *wishes.duration) : 0;
  // The penalty puts area before duration as long as durations differ by less than a million.
  // Asked for 30 minutes of "Legs", a 45-minute "Legs" template scores 15 and a 30-minute "Full
  // Body" one 1,000,000, so the first wins.
  return (exactArea ? 0 : 1'000'000) + off;
}

// Templates may hold the id as a number or as a string of digits, while the catalog looks
// exercises up by number.
long long exerciseIdOf(const Json& entry) {
  const Json& id = entry.at("exercise_id");
  return id.is_string() ? *parseInteger(id.get<std::string>()) : id.get<long long>();
}

}  // namespace

Json WorkoutBuilder::fromTemplate(long long templateId) {
  return build(catalog_.workoutTemplate(templateId));
}

Json WorkoutBuilder::fromAttributes(const Query& answers) {
  const Wishes wishes = readWishes(answers);
  const Json* best = nullptr;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (const Json& workoutTemplate : catalog_.templates()) {
    if (!fits(workoutTemplate, wishes)) continue;
    const long long d = distance(workoutTemplate, wishes);
    // Strictly less, so the earlier template in fixture order wins a tie: asked for 30 minutes, 25
    // and 35 both score 5.
    if (d < bestDistance) {
      best = &workoutTemplate;
      bestDistance = d;
    }
  }
  if (best == nullptr) throw ApiError::notFound("No workout matches the attributes selected");
  return build(*best);
}

Json WorkoutBuilder::build(const Json& workoutTemplate) {
  Json blocks = Json::array();
  for (const Json& block : workoutTemplate.at("blocks")) {
    Json exercises = Json::array();
    for (const Json& entry : block.at("exercises")) {
      exercises.push_back({{"reps", entry.at("reps")},
                           {"rest", entry.at("rest")},
                           {"sets", entry.at("sets")},
                           {"duration", entry.at("duration")},
                           {"is_amrap", entry.at("is_amrap")},
                           {"is_timed", entry.at("is_timed")},
                           {"exercise_id", entry.at("exercise_id")},
                           {"exercise_type", entry.at("exercise_type")},
                           {"exercise_data", catalog_.exercise(exerciseIdOf(entry))},
                           {"block_name", block.at("block_name")}});
    }
    blocks.push_back({{"exercises", std::move(exercises)},
                      {"block_name", block.at("block_name")},
                      {"number_of_repetitions", block.at("number_of_repetitions")},
                      {"block_description", block.value("block_description", "")}});
  }
  Json equipmentLabels = Json::array();
  for (const Json& id : workoutTemplate.value("equipment_needed", Json::array())) {
    equipmentLabels.push_back(catalog_.equipmentLabel(id.get<long long>()));
  }
  const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
  // The id is taken after the blocks are expanded, so an unknown exercise, which throws in
  // catalog_.exercise, uses none up. The first workout gets 9001, the next 9002.
  return {{"id", nextWorkoutId_++},
          {"workout_template_body",
           {{"workout_name", workoutTemplate.at("name")},
            {"workout_blocks", std::move(blocks)},
            {"workout_duration", workoutTemplate.at("duration")},
            {"workout_modality", workoutTemplate.at("modality")},
            {"workout_description", workoutTemplate.value("description", "")},
            {"workout_area_of_body", workoutTemplate.value("area_of_body", "")},
            {"required_equipment_labels", std::move(equipmentLabels)}}},
          {"partner_id", catalog_.partnerId()},
          {"created_at", now},
          {"updated_at", now}};
}

}  // namespace kest::backend
