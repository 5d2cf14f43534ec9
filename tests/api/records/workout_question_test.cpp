// The session builder's questions are only ever written, in field order.
#include "api/records/workout_question.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace kest::api::workout {
namespace {

TEST(WorkoutQuestion, WritesItsFieldsAndAnswersInOrder) {
  // Designated initialisers must follow the order in which the fields are declared, so reordering
  // the record's fields breaks this at compile time. One answer is selected and one is not, so a
  // writer that fixed the flag would fail.
  const WorkoutQuestion question{
      .id = 2,
      .question = "How much time do you have?",
      .answers =
          {{.id = 1, .questionId = 2, .description = "10 minutes", .value = "10", .selected = true},
           {.id = 2,
            .questionId = 2,
            .description = "20 minutes",
            .value = "20",
            .selected = false}},
      .expanded = true,
      .multipleChoice = false,
      .type = "Time",
      .icon = "assets/icon_time.svg",
      .answersSelected = "10 minutes",
  };
  const Json expected = Json::parse(R"({
    "id": 2, "question": "How much time do you have?",
    "answers": [
      {"id": 1, "question_id": 2, "description": "10 minutes", "value": "10", "selected": true},
      {"id": 2, "question_id": 2, "description": "20 minutes", "value": "20", "selected": false}
    ],
    "expanded": true, "multiple_choice": false, "type": "Time", "icon": "assets/icon_time.svg",
    "answers_selected": "10 minutes"
  })");
  // The comparison depends on key order, inside the answers too. It is the sole check of the
  // written form, as nothing here reads a question back.
  EXPECT_EQ(question.toJson(), expected);
}

TEST(WorkoutQuestion, SelectingAnAnswerMakesADifferentQuestion) {
  const QuestionAnswer answer{1, 2, "10 minutes", "10", false};
  const WorkoutQuestion question{2, "Time?", {answer}, false, false, "Time", "", ""};
  // The copy has its own list of answers, so selecting an answer in it leaves the first question
  // as it was.
  WorkoutQuestion selected = question;
  selected.answers[0].selected = true;
  // The difference lies one level down, in the answer's flag, so equality has to look into the
  // answers.
  EXPECT_NE(selected, question);
  testing::expectEqualWithSameHash(WorkoutQuestion(question), question);
}

}  // namespace
}  // namespace kest::api::workout
