/*
 * Writes workout questions and their answers as JSON objects and hashes both types. A question
 * hands its answers to json::write, which builds the nested JSON.
 */
#include "api/records/workout_question.h"

#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api::workout {

Json QuestionAnswer::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["question_id"] = questionId;
  out["description"] = description;
  out["value"] = value;
  out["selected"] = selected;
  return out;
}

Json WorkoutQuestion::toJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["question"] = question;
  // The answers need json::write to turn records into nested JSON; the other fields are assigned
  // directly, which works only for types nlohmann::json converts itself.
  out["answers"] = json::write(answers);
  out["expanded"] = expanded;
  out["multiple_choice"] = multipleChoice;
  out["type"] = type;
  out["icon"] = icon;
  out["answers_selected"] = answersSelected;
  return out;
}

}  // namespace kest::api::workout

// Defined after the namespace closes, since a std::hash member cannot be defined inside kest.
std::size_t std::hash<kest::api::workout::QuestionAnswer>::operator()(
    const kest::api::workout::QuestionAnswer& a) const {
  return kest::util::hashAll(a.id, a.questionId, a.description, a.value, a.selected);
}

std::size_t std::hash<kest::api::workout::WorkoutQuestion>::operator()(
    const kest::api::workout::WorkoutQuestion& q) const {
  return kest::util::hashAll(q.id, q.question, q.answers, q.expanded, q.multipleChoice, q.type,
                             q.icon, q.answersSelected);
}
