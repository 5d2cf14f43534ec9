/*
 * Describes each workout query as a path, parameters and a reader, and leaves sending and
 * unwrapping to the shared envelope helper. Lists are read through ValueReader, single records
 * through their own fromJson. The methods keep no state beyond the container pointer, so calls do
 * not depend on each other's order.
 */
#include "repositories/workout_repository.h"

#include "api/enveloped_request.h"

namespace kest::repositories {

using api::envelope::Request;
using api::workout::Equipment;
using api::workout::TemplateAttributes;
using api::workout::Workout;
using api::workout::WorkoutTemplate;

QCoro::Task<std::vector<Equipment>> WorkoutRepository::fetchEquipment() const {
  return api::envelope::get<std::vector<Equipment>>(
      *container_, Request{"/api/v1/exercises/equipment", {}, "fetchEquipment"},
      api::json::ValueReader<std::vector<Equipment>>::read);
}

QCoro::Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes() const {
  return api::envelope::get<TemplateAttributes>(
      *container_, Request{"/api/v1/workout_templates/attributes", {}, "fetchTemplateAttributes"},
      &TemplateAttributes::fromJson);
}

QCoro::Task<std::vector<WorkoutTemplate>> WorkoutRepository::getPregeneratedWorkouts(
    const std::string& userId, const std::optional<std::string>& tags) const {
  api::QueryParameters query{{"user_id", userId}};
  // Without a value the parameter is left out altogether; an empty string still counts as given
  // and is sent. The append must come before the query is moved into the request below.
  if (tags) query.emplace_back("tags", *tags);
  return api::envelope::get<std::vector<WorkoutTemplate>>(
      *container_,
      Request{"/api/v1/workout_templates/list", std::move(query), "getPregeneratedWorkouts"},
      api::json::ValueReader<std::vector<WorkoutTemplate>>::read);
}

QCoro::Task<Workout> WorkoutRepository::getWorkout(const std::string& userId,
                                                   std::int64_t templateId) const {
  // The template id becomes part of the path while the user id goes in the query: id 12 asks for
  // /api/v1/workout_templates/12/generate_workout.
  return api::envelope::get<Workout>(
      *container_,
      Request{"/api/v1/workout_templates/" + std::to_string(templateId) + "/generate_workout",
              {{"user_id", userId}},
              "getWorkout"},
      &Workout::fromJson);
}

QCoro::Task<Workout> WorkoutRepository::getWorkoutFromAttributes(
    const api::QueryParameters& attributes) const {
  // No user id is added here, unlike in getWorkout; whatever the backend needs has to be among the
  // caller's attributes.
  return api::envelope::get<Workout>(
      *container_,
      Request{"/api/v1/workout_templates/generate_workout_from_attributes", attributes,
              "getWorkoutFromAttributes"},
      &Workout::fromJson);
}

}  // namespace kest::repositories
