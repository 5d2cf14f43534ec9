// The session builder's questionnaire as plain values: the four questions made from the
// backend's choices, the answer rule of a tap, and what the chosen answers ask the backend for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "api/records/exercise_data.h"
#include "api/query_parameters.h"
#include "api/records/workout_question.h"
#include "api/records/workout_template.h"

namespace kest::features::workouts {

using api::workout::QuestionAnswer;
using api::workout::WorkoutQuestion;

// Query entries in the order they were added (the backend gets them in this order).
using OrderedQuery = api::QueryParameters;

// The questionnaire always has these four questions, with ids equal to their positions.
inline constexpr int kTimeQuestion = 0;
inline constexpr int kEquipmentQuestion = 1;
inline constexpr int kBodyAreaQuestion = 2;
inline constexpr int kFocusQuestion = 3;
inline constexpr std::size_t kQuestionCount = 4;

// Time, equipment, body area and focus, nothing answered yet.
[[nodiscard]] std::vector<WorkoutQuestion> makeQuestions(
    const api::workout::TemplateAttributes& attributes,
    const std::vector<api::workout::Equipment>& equipment);

// A tap on answer `answerId` of question `questionId`: inverts it; a single-choice question
// clears its other answers. Only that question changes; it is rebuilt closed, with its selected
// descriptions. Ids that name no question change nothing.
[[nodiscard]] std::vector<WorkoutQuestion> toggleAnswer(const std::vector<WorkoutQuestion>& questions,
                                                        std::int64_t questionId,
                                                        std::int64_t answerId);

// "duration", "area_of_body" and "modality" from the chosen answers; the first choice wins.
[[nodiscard]] OrderedQuery selectedAttributes(const std::vector<WorkoutQuestion>& questions);
// "available_equipment[<id>]" = "<id>" per chosen piece of equipment, in list order.
[[nodiscard]] OrderedQuery selectedEquipment(const std::vector<WorkoutQuestion>& questions);
// Selected answers over all questions, whichever question they belong to.
[[nodiscard]] std::size_t countSelected(const std::vector<WorkoutQuestion>& questions);

// The query of a workout from attributes: the attributes, "user_id" unless already there, then
// the equipment entries.
[[nodiscard]] OrderedQuery workoutQuery(OrderedQuery attributes, const OrderedQuery& equipment,
                                        const std::string& userId);

}  // namespace kest::features::workouts
