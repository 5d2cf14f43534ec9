// A workout repository that answers from memory and writes down every call, with a gate that
// can hold the workout requests open.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "repositories/workout_repository.h"
#include "state/gate.h"

namespace kest::test {

using namespace api::workout;

// Tests set the public fields to choose the answers, then read calls and lastAttributes to see
// what was asked.
class FakeWorkoutRepository : public repositories::IWorkoutRepository {
 public:
  TemplateAttributes attributes{{"Strength", "Mobility"}, {15, 30}, {"Full Body", "Core"}};
  // The ids differ from the positions, so a mix-up of the two shows in a test.
  std::vector<Equipment> equipment{{2, "Dumbbells"}, {5, "Kettlebell"}, {7, "Mat"}};
  // Returned when tags are given; without tags the answer is the list in all.
  std::vector<WorkoutTemplate> recommended;
  std::vector<WorkoutTemplate> all;
  Workout workout;
  bool listFails = false;
  bool workoutFails = false;
  // While closed, the attributes request or the workout requests wait on them.
  std::shared_ptr<Gate> attributesGate = std::make_shared<Gate>();
  std::shared_ptr<Gate> workoutGate = std::make_shared<Gate>();

  // Mutable because the interface's methods are const yet have to record themselves.
  mutable std::vector<std::string> calls;
  mutable api::QueryParameters lastAttributes;

  // Gates start closed, so both are opened here; a test that wants a request held puts a new Gate
  // in place.
  FakeWorkoutRepository() {
    attributesGate->open();
    workoutGate->open();
  }

  QCoro::Task<std::vector<Equipment>> fetchEquipment() const override {
    calls.push_back("fetchEquipment");
    co_return std::vector<Equipment>(equipment);
  }
  QCoro::Task<TemplateAttributes> fetchTemplateAttributes() const override {
    calls.push_back("fetchTemplateAttributes");
    // The local copy keeps the gate alive if a test replaces the member during the wait.
    const auto gate = attributesGate;
    co_await gate->wait();
    co_return TemplateAttributes(attributes);
  }
  QCoro::Task<std::vector<WorkoutTemplate>> getPregeneratedWorkouts(
      const std::string& userId, const std::optional<std::string>& tags) const override {
    calls.push_back("getPregeneratedWorkouts " + userId + (tags ? " " + *tags : ""));
    if (listFails) throw std::runtime_error("Exception: Error getPregeneratedWorkouts");
    co_return std::vector<WorkoutTemplate>(tags ? recommended : all);
  }
  QCoro::Task<Workout> getWorkout(const std::string& userId,
                                  std::int64_t templateId) const override {
    calls.push_back("getWorkout " + userId + " " + std::to_string(templateId));
    // Gate, failure flag and workout are copied at the call, so changing the fields afterwards
    // affects later requests only.
    return answerWorkout(workoutGate, workoutFails, workout);
  }
  QCoro::Task<Workout> getWorkoutFromAttributes(
      const api::QueryParameters& attributes) const override {
    calls.push_back("getWorkoutFromAttributes");
    lastAttributes = attributes;
    return answerWorkout(workoutGate, workoutFails, workout);
  }

 private:
  static QCoro::Task<Workout> answerWorkout(std::shared_ptr<Gate> gate, bool fails,
                                            Workout workout) {
    co_await gate->wait();
    // Thrown after the gate opens, so a failing request can be held too.
    if (fails) throw std::runtime_error("Exception: Error getWorkout");
    co_return workout;
  }
};

}  // namespace kest::test
