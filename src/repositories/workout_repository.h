// The workout feature's only path to the backend: equipment, template attributes, ready-made
// templates and generated workouts. No cache: every call asks the backend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/query_parameters.h"
#include "api/records/exercise_data.h"
#include "api/records/workout.h"
#include "api/records/workout_template.h"
#include "state/container.h"

namespace kest::repositories {

// Every operation fails with an api::GeneralException whose message is the text of the
// underlying failure (transport, status, body, types, or the backend's refusal).
class IWorkoutRepository {
 public:
  virtual ~IWorkoutRepository() = default;

  [[nodiscard]] virtual QCoro::Task<std::vector<api::workout::Equipment>> fetchEquipment()
      const = 0;
  [[nodiscard]] virtual QCoro::Task<api::workout::TemplateAttributes> fetchTemplateAttributes()
      const = 0;
  // All templates, or only those with the tag `tags` when given.
  [[nodiscard]] virtual QCoro::Task<std::vector<api::workout::WorkoutTemplate>>
  getPregeneratedWorkouts(const std::string& userId,
                          const std::optional<std::string>& tags = std::nullopt) const = 0;
  [[nodiscard]] virtual QCoro::Task<api::workout::Workout> getWorkout(
      const std::string& userId, std::int64_t templateId) const = 0;
  // `attributes` is sent as the query, unchanged.
  [[nodiscard]] virtual QCoro::Task<api::workout::Workout> getWorkoutFromAttributes(
      const api::QueryParameters& attributes) const = 0;
};

// Reads optionsClientProvider afresh at every call, so a call uses the keys current then.
class WorkoutRepository final : public IWorkoutRepository {
 public:
  explicit WorkoutRepository(state::Container& container) : container_(&container) {}

  [[nodiscard]] QCoro::Task<std::vector<api::workout::Equipment>> fetchEquipment() const override;
  [[nodiscard]] QCoro::Task<api::workout::TemplateAttributes> fetchTemplateAttributes()
      const override;
  [[nodiscard]] QCoro::Task<std::vector<api::workout::WorkoutTemplate>> getPregeneratedWorkouts(
      const std::string& userId, const std::optional<std::string>& tags) const override;
  [[nodiscard]] QCoro::Task<api::workout::Workout> getWorkout(
      const std::string& userId, std::int64_t templateId) const override;
  [[nodiscard]] QCoro::Task<api::workout::Workout> getWorkoutFromAttributes(
      const api::QueryParameters& attributes) const override;

 private:
  state::Container* container_;
};

}  // namespace kest::repositories
