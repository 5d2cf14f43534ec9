#include "features/workouts/builder_questions.h"

#include <algorithm>

namespace kest::features::workouts {
namespace {

// Yields a closed question with no summary of selected answers. toggleAnswer rebuilds through here
// as well, so it has to fill in answersSelected afterwards.
WorkoutQuestion question(std::int64_t id, std::string type, std::string text, std::string icon,
                         bool multipleChoice, std::vector<QuestionAnswer> answers) {
  return {.id = id,
          .question = std::move(text),
          .answers = std::move(answers),
          .expanded = false,
          .multipleChoice = multipleChoice,
          .type = std::move(type),
          .icon = std::move(icon),
          .answersSelected = ""};
}

QuestionAnswer answer(std::int64_t id, std::int64_t questionId, std::string description,
                      std::string value) {
  return {.id = id,
          .questionId = questionId,
          .description = std::move(description),
          .value = std::move(value),
          .selected = false};
}

// One answer per entry, numbered by position; the description and value are the entry itself.
std::vector<QuestionAnswer> textAnswers(std::int64_t questionId,
                                        const std::vector<std::string>& entries) {
  std::vector<QuestionAnswer> answers;
  // The ids restart at 0 for each question, so an answer is identified only by its question id and
  // its own id together.
  for (std::size_t i = 0; i < entries.size(); ++i)
    answers.push_back(answer(static_cast<std::int64_t>(i), questionId, entries[i], entries[i]));
  return answers;
}

// Joins the selected descriptions in list order, one per line: "Mat" and "Band" give "Mat\nBand",
// and no selection gives an empty string.
std::string selectedDescriptions(const std::vector<QuestionAnswer>& answers) {
  std::string text;
  for (const auto& a : answers) {
    if (!a.selected) continue;
    if (!text.empty()) text += '\n';
    text += a.description;
  }
  return text;
}

bool contains(const OrderedQuery& query, const std::string& key) {
  return std::any_of(query.begin(), query.end(), [&](const auto& e) { return e.first == key; });
}

// Equipment falls to the default and gets no key, which keeps it out of selectedAttributes;
// selectedEquipment builds its entries instead.
const char* attributeKey(std::int64_t questionId) {
  switch (questionId) {
    case kTimeQuestion: return "duration";
    case kBodyAreaQuestion: return "area_of_body";
    case kFocusQuestion: return "modality";
    default: return nullptr;
  }
}

}  // namespace

std::vector<WorkoutQuestion> makeQuestions(const api::workout::TemplateAttributes& attributes,
                                           const std::vector<api::workout::Equipment>& equipment) {
  std::vector<QuestionAnswer> times;
  for (std::size_t i = 0; i < attributes.duration.size(); ++i) {
    // A duration of 30 is shown as "30 min" but sent as "30", so the description and the value
    // differ here.
    const std::string minutes = std::to_string(attributes.duration[i]);
    times.push_back(answer(static_cast<std::int64_t>(i), kTimeQuestion, minutes + " min", minutes));
  }
  std::vector<QuestionAnswer> pieces;
  // Unlike the other answers, these take the backend's own id instead of a position, because
  // selectedEquipment sends that id.
  for (const auto& piece : equipment)
    pieces.push_back(answer(piece.id, kEquipmentQuestion, piece.label, piece.label));

  return {
      question(kTimeQuestion, "Time", "Select the length of your session:",
               "assets/clock_icon.svg", false, std::move(times)),
      question(kEquipmentQuestion, "Equipment", "Select the equipment available to you.",
               "assets/weight_icon.svg", true, std::move(pieces)),
      question(kBodyAreaQuestion, "Body Area", "Choose what area to work on this session:",
               "assets/icon_body.svg", false, textAnswers(kBodyAreaQuestion, attributes.areaOfBody)),
      question(kFocusQuestion, "Focus", "Choose what area to work on this session:",
               "assets/type_icon.svg", false, textAnswers(kFocusQuestion, attributes.modality)),
  };
}

std::vector<WorkoutQuestion> toggleAnswer(const std::vector<WorkoutQuestion>& questions,
                                          std::int64_t questionId, std::int64_t answerId) {
  std::vector<WorkoutQuestion> result;
  result.reserve(questions.size());
  for (const auto& q : questions) {
    if (q.id != questionId) {
      result.push_back(q);
      continue;
    }
    std::vector<QuestionAnswer> answers;
    for (auto a : q.answers) {
      if (a.id == answerId)
        a.selected = !a.selected;
      else if (!q.multipleChoice)
        a.selected = false;
      answers.push_back(std::move(a));
    }
    std::string descriptions = selectedDescriptions(answers);
    result.push_back(question(q.id, q.type, q.question, q.icon, q.multipleChoice,
                              std::move(answers)));
    result.back().answersSelected = std::move(descriptions);
  }
  return result;
}

OrderedQuery selectedAttributes(const std::vector<WorkoutQuestion>& questions) {
  OrderedQuery query;
  for (const auto& q : questions) {
    for (const auto& a : q.answers) {
      const char* key = attributeKey(a.questionId);
      // Checking for the key keeps each attribute to one entry: if two durations were selected,
      // the one earlier in the list is sent and the other skipped.
      if (!a.selected || key == nullptr || contains(query, key)) continue;
      query.emplace_back(key, a.value);
    }
  }
  return query;
}

OrderedQuery selectedEquipment(const std::vector<WorkoutQuestion>& questions) {
  OrderedQuery query;
  const auto equipment = std::find_if(questions.begin(), questions.end(),
                                      [](const auto& q) { return q.id == kEquipmentQuestion; });
  // A list without the equipment question, such as the empty one before loading, yields no
  // entries.
  if (equipment == questions.end()) return query;
  for (const auto& a : equipment->answers) {
    if (!a.selected) continue;
    const std::string id = std::to_string(a.id);
    // The id appears in both key and value: piece 7 becomes "available_equipment[7]" = "7", so
    // several pieces never share a key.
    query.emplace_back("available_equipment[" + id + "]", id);
  }
  return query;
}

std::size_t countSelected(const std::vector<WorkoutQuestion>& questions) {
  std::size_t count = 0;
  for (const auto& q : questions)
    count += static_cast<std::size_t>(
        std::count_if(q.answers.begin(), q.answers.end(), [](const auto& a) { return a.selected; }));
  return count;
}

OrderedQuery workoutQuery(OrderedQuery attributes, const OrderedQuery& equipment,
                          const std::string& userId) {
  // A "user_id" already among the attributes keeps its value and place, and `userId` is then
  // ignored. Otherwise a duration of 30 and piece 7 give duration, user_id,
  // available_equipment[7], in that order.
  if (!contains(attributes, "user_id")) attributes.emplace_back("user_id", userId);
  attributes.insert(attributes.end(), equipment.begin(), equipment.end());
  return attributes;
}

}  // namespace kest::features::workouts
