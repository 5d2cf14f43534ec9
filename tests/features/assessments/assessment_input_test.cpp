// The input controller of a single assessment: one side or both, the submitted map, the words of
// each step, and failed submissions.
#include <gtest/gtest.h>

#include "assessments_backend.h"
#include "features/assessments/assessment_input.h"

namespace kest::test {
namespace {

using features::assessments::AssessmentInput;
using features::assessments::AssessmentInputLabels;
using features::assessments::AssessmentInputState;
using features::assessments::assessmentInputProvider;
using features::assessments::FormSubmissionStatus;
using features::assessments::getAssessmentProvider;
using features::assessments::labelsOf;
using Answers = std::vector<std::string>;

// Drives the input controller of one assessment against the scripted backend and compares its
// state, its words and the maps it posts. open() subscribes to the provider and keeps the
// assessment in `shown`; input() and state() look the provider up by that value, so open() has to
// run first. Answers enter through addAnswer(), and confirmAnswer() either moves on to the right
// side or submits. The last test builds states by hand and needs no backend.
samples::Json json(const char* text) {
  return samples::Json::parse(text);
}

class InputTest : public AssessmentsBackendTest {
 protected:
  // Loads the assessment as its page does, then answers it.
  void open(const AssessmentSample& sample) {
    shown = sample.id;
    server.answer("GET", kListPath + "/" + std::to_string(sample.id),
                  jsonReply(samples::plainBody(assessmentJson(sample))));
    assessmentWatch = container.listen(getAssessmentProvider(shown), [](auto&, auto&) {});
    ASSERT_TRUE(waitUntil([&] { return !container.read(getAssessmentProvider(shown)).isLoading(); }));
    watch = container.listen(assessmentInputProvider(shown), [](auto&, auto&) {});
  }
  [[nodiscard]] std::shared_ptr<AssessmentInput> input() {
    return container.controller(assessmentInputProvider(shown));
  }
  [[nodiscard]] AssessmentInputState state() {
    return container.read(assessmentInputProvider(shown));
  }
  void confirmAndWait() {
    (void)input()->confirmAnswer();
    ASSERT_TRUE(waitUntil([&] { return state().status != FormSubmissionStatus::inProgress; }));
  }

  std::int64_t shown = 0;
  state::Subscription assessmentWatch;
  state::Subscription watch;
};

TEST_F(InputTest, BilateralLeftThenRightThenBothAreSent) {
  answerSubmissions(200);
  open({.id = 14, .bilateral = true});
  EXPECT_EQ(state().assessment, assessmentOf({.id = 14, .bilateral = true}));
  EXPECT_EQ(labelsOf(state()), (AssessmentInputLabels{"Confirm Side", "assesment-left", "Left"}));

  input()->addAnswer("1");
  input()->addAnswer("2");
  EXPECT_EQ(state().answers, Answers{"2"});
  EXPECT_EQ(labelsOf(state()), (AssessmentInputLabels{"Confirm Side", "assesment-left", "Left"}));

  (void)input()->confirmAnswer();
  EXPECT_EQ(state().answers, (Answers{"2", ""}));
  EXPECT_EQ(state().answer, "");
  EXPECT_FALSE(state().isValid()) << "the right side starts unanswered";
  EXPECT_EQ(labelsOf(state()),
            (AssessmentInputLabels{"Confirm Values", "assesment-right", "Right"}));
  EXPECT_TRUE(submissions().empty());

  input()->addAnswer("5");
  EXPECT_EQ(state().answers, (Answers{"2", "5"}));
  EXPECT_TRUE(state().isValid());

  confirmAndWait();
  EXPECT_EQ(state().status, FormSubmissionStatus::success);
  EXPECT_EQ(submissions(),
            std::vector<samples::Json>{json(R"({"14":{"left_value":"2","right_value":"5"}})")});
  EXPECT_EQ(usage().assessmentsSubmitted, 1);
}

TEST_F(InputTest, OneSidedKeepsTheLastAnswerAndSubmitsIt) {
  answerSubmissions(200);
  open({.id = 12});
  EXPECT_EQ(labelsOf(state()), (AssessmentInputLabels{"Confirm", "assesment", ""}));
  input()->addAnswer("1");
  input()->addAnswer(std::nullopt);
  input()->addAnswer("3");
  EXPECT_EQ(state().answers, Answers{"3"});
  EXPECT_EQ(state().answer, "3");

  confirmAndWait();
  EXPECT_EQ(state().status, FormSubmissionStatus::success);
  EXPECT_EQ(submissions(), std::vector<samples::Json>{json(R"({"12":"3"})")});
  EXPECT_EQ(labelsOf(state()), (AssessmentInputLabels{"Confirm", "assesment", ""}));
}

TEST_F(InputTest, ASuccessfulSubmissionReloadsAHeldList) {
  serve({{.id = 12}}, {{1, {}}});
  watchList();
  answerSubmissions(200);
  open({.id = 12});
  input()->addAnswer("3");
  confirmAndWait();
  ASSERT_TRUE(waitUntil([&] { return listRequests() == 2u; }));
  waitForList();
}

TEST_F(InputTest, AFailedSubmissionKeepsTheAnswersAndTheSide) {
  answerSubmissions(500);
  open({.id = 14, .bilateral = true});
  input()->addAnswer("2");
  (void)input()->confirmAnswer();
  input()->addAnswer("5");
  confirmAndWait();
  EXPECT_EQ(state().status, FormSubmissionStatus::failure);
  EXPECT_EQ(state().answers, (Answers{"2", "5"}));
  EXPECT_EQ(state().answer, "5");
  EXPECT_EQ(labelsOf(state()).sideWord, "Right");
  EXPECT_EQ(usage().assessmentsSubmitted, 0);

  answerSubmissions(200);
  confirmAndWait();
  EXPECT_EQ(state().status, FormSubmissionStatus::success);
  EXPECT_EQ(submissions().size(), 2u);
  EXPECT_EQ(submissions().back(), submissions().front());
}

TEST_F(InputTest, NothingToAnswerWithoutTheLoadedAssessment) {
  server.answer("GET", kListPath + "/12", jsonReply("{}", 404));
  // No page holds the assessment: the input does not load it by itself.
  EXPECT_THROW((void)container.read(assessmentInputProvider(13)),
               features::assessments::AssessmentInputUnavailable);
  EXPECT_TRUE(server.requestsTo(kListPath + "/13").empty());

  // A page holds it, but it failed to load.
  assessmentWatch = container.listen(getAssessmentProvider(12), [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return container.read(getAssessmentProvider(12)).hasError(); }));
  EXPECT_THROW((void)container.read(assessmentInputProvider(12)),
               features::assessments::AssessmentInputUnavailable);
}

TEST(MapValues, OneEntryTwoEntriesOrNothing) {
  struct Case {
    bool bilateral;
    Answers answers;
    const char* map;
  };
  // A bilateral assessment with only its left answer gives the plain form {"7":"2"}; the
  // left_value/right_value object appears once there is a second entry, even an empty one.
  for (const Case& c : {Case{false, {}, "{}"},
                        Case{true, {}, "{}"},
                        Case{false, {"3"}, R"({"7":"3"})"},
                        Case{true, {"2"}, R"({"7":"2"})"},
                        Case{true, {"2", ""}, R"({"7":{"left_value":"2","right_value":""}})"},
                        Case{true, {"2", "5"}, R"({"7":{"left_value":"2","right_value":"5"}})"}}) {
    const AssessmentInputState state{assessmentOf({.id = 7, .bilateral = c.bilateral}),
                                     c.answers, "", FormSubmissionStatus::initial};
    EXPECT_EQ(state.mapValues(), json(c.map)) << c.map;
  }
}

}  // namespace
}  // namespace kest::test
