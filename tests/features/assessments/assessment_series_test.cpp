// The series controller: moving through the questions with their answers, submitting them all
// at once, and a series that has nothing to show.
#include <gtest/gtest.h>

#include <sstream>

#include "assessments_backend.h"
#include "features/assessments/assessment_series.h"

namespace kest::test {
namespace {

using features::assessments::AssessmentSeries;
using features::assessments::AssessmentSeriesState;
using features::assessments::AssessmentSeriesUnavailable;
using features::assessments::assessmentSeriesProvider;
using features::assessments::FormSubmissionStatus;
using SeriesAnswers = std::map<std::string, std::string>;

// Drives the controller of a three-question series and checks its state, the posted map and the
// order of its notifications. open() scripts the backend and loads the list before it listens to
// the series, so that state() can be read at once; every other helper for series 10 builds on
// that. run() turns a short script into controller calls, which lets the table of moves below stay
// readable. Submissions are awaited through the status and then compared with what the server
// received.
class SeriesTest : public AssessmentsBackendTest {
 protected:
  // Series 10 asks 11, 12 and 13, in that order.
  void open() {
    serve({{.id = 11, .seriesId = 10}, {.id = 12, .seriesId = 10}, {.id = 13, .seriesId = 10}},
          {{1, {10}}});
    watchList();
    seriesWatch = container.listen(assessmentSeriesProvider(10), [](auto&, auto&) {});
  }
  [[nodiscard]] std::shared_ptr<AssessmentSeries> series() {
    return container.controller(assessmentSeriesProvider(10));
  }
  [[nodiscard]] AssessmentSeriesState state() { return container.read(assessmentSeriesProvider(10)); }
  // "a:3" answers 3, "a:-" gives no answer, "n" moves on, "p" moves back, "go" is the page's action.
  void run(const std::string& script) {
    std::istringstream steps(script);
    // Steps are separated by white space. Whatever is not a known word lands in the last branch,
    // where substr(2) cuts off "a:"; a one-character step that is not known would make substr()
    // throw.
    for (std::string step; steps >> step;) {
      if (step == "n")
        series()->setNextAssessment();
      else if (step == "p")
        series()->setPreviousAssessment();
      else if (step == "go")
        series()->proceed();
      else if (step == "a:-")
        series()->addAnswer(std::nullopt);
      else
        series()->addAnswer(step.substr(2));
    }
  }
  // Stops on question 13 with all three answered and nothing submitted, because no "go" follows
  // the last answer. The answers are 11: "3", 12: "1", 13: "2".
  void answerAll() { run("a:3 go a:1 go a:2"); }

  state::Subscription seriesWatch;
};

TEST_F(SeriesTest, StartsOnTheFirstQuestionOfTheRow) {
  open();
  const AssessmentSeriesState s = state();
  EXPECT_EQ(s.assessmentInfo.serieId, 10);
  EXPECT_EQ(s.currentAssessment.id, 11);
  EXPECT_EQ(s.totalQuestions, 3);
  EXPECT_EQ(s.currentNumberQuestion, 1);
  EXPECT_TRUE(s.answers.empty());
  EXPECT_EQ(s.currentAnswerQuestion, "");
  EXPECT_EQ(s.status, FormSubmissionStatus::initial);
}

TEST_F(SeriesTest, MovingBackAndForthWithAnswers) {
  struct Case {
    const char* name;
    const char* script;
    int number;
    std::string shown;
    SeriesAnswers answers;
  };
  // In "a:3 n a:1 p", 11 gets "3" and 12 gets "1"; going back drops the entry of 12 and shows the
  // "3" of 11 again. Going forward keeps the entry of the question left, so only a step back loses
  // an answer.
  const std::vector<Case> cases = {
      {"back discards the answer of the question left", "a:3 n a:1 p", 1, "3", {{"11", "3"}}},
      {"forward again shows that question unanswered", "a:3 n a:1 p n", 2, "", {{"11", "3"}}},
      {"back from an unanswered question keeps every answer", "a:3 n p", 1, "3", {{"11", "3"}}},
      {"back on the first question changes nothing", "a:3 p", 1, "3", {{"11", "3"}}},
      {"forward on the last question changes nothing", "a:3 n a:1 n a:2 n", 3, "2",
       {{"11", "3"}, {"12", "1"}, {"13", "2"}}},
      {"a new answer replaces the earlier one", "a:1 a:2", 1, "2", {{"11", "2"}}},
      {"no answer changes nothing", "a:1 a:-", 1, "1", {{"11", "1"}}},
      {"the action needs an answer on screen", "go", 1, "", {}},
      {"the action moves on while questions are open", "a:4 go", 2, "", {{"11", "4"}}},
      {"forward without answering is free", "n n", 3, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    run(c.script);
    const AssessmentSeriesState s = state();
    EXPECT_EQ(s.currentNumberQuestion, c.number);
    // The ids run from 11 to 13, so the id is 10 plus the question number.
    EXPECT_EQ(s.currentAssessment.id, 10 + c.number);
    EXPECT_EQ(s.currentAnswerQuestion, c.shown);
    EXPECT_EQ(s.answers, c.answers);
    // Validity depends on all three questions having an answer, not on which one is on screen.
    EXPECT_EQ(s.isValid(), c.answers.size() == 3);
    // Every case opens the same series, so the controller has to be gone before the next one
    // starts; otherwise its answers would carry over. Closing the subscription and draining the
    // events disposes of it.
    seriesWatch.close();
    drainEvents();
    ASSERT_FALSE(container.exists(assessmentSeriesProvider(10))) << "leaving forgets the answers";
  }
}

TEST_F(SeriesTest, SubmitsEveryAnswerOnceThenReloadsTheListAndCounts) {
  open();
  answerSubmissions(200);
  answerAll();
  ASSERT_TRUE(state().isValid());

  std::vector<std::string> events;
  auto statusLog = container.listen(
      assessmentSeriesProvider(10), [&](auto&, const AssessmentSeriesState& s) {
        events.push_back(features::assessments::toString(s.status));
      });
  auto usageLog = container.listen(module::usageDataManagerProvider,
                                   [&](auto&, const module::UsageData& u) {
                                     events.push_back("submitted " +
                                                      std::to_string(u.assessmentsSubmitted));
                                   });
  series()->proceed();
  series()->proceed();  // a second tap while the first submission runs starts nothing
  ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::success; }));
  EXPECT_EQ(events,
            (std::vector<std::string>{"FormSubmissionStatus.inProgress", "FormSubmissionStatus.success",
                                      "submitted 1"}));
  EXPECT_EQ(submissions(),
            std::vector<samples::Json>{samples::Json::parse(R"({"11":"3","12":"1","13":"2"})")});
  ASSERT_TRUE(waitUntil([&] { return listRequests() == 2u; })) << "the list loads again";
  waitForList();
}

TEST_F(SeriesTest, AFailedSubmissionKeepsTheAnswersForAnotherTry) {
  open();
  answerSubmissions(500);
  answerAll();
  series()->proceed();
  ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::failure; }));
  // The state stays valid after the failure, so proceed() can submit again without any new answer.
  EXPECT_TRUE(state().isValid());
  EXPECT_EQ(state().answers, (SeriesAnswers{{"11", "3"}, {"12", "1"}, {"13", "2"}}));
  EXPECT_EQ(state().currentNumberQuestion, 3);
  EXPECT_EQ(usage().assessmentsSubmitted, 0);
  // Lets a reload that should not happen show itself before the requests are counted.
  drainEvents();
  EXPECT_EQ(listRequests(), 1u) << "nothing changed on the server";

  answerSubmissions(200);
  series()->proceed();
  ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::success; }));
  // Both attempts reached the server, but only the successful one raises the usage counter.
  EXPECT_EQ(submissions().size(), 2u);
  EXPECT_EQ(usage().assessmentsSubmitted, 1);
}

TEST_F(SeriesTest, ASeriesWithNothingToAskIsAnError) {
  // Series 20 has no assessments; series 30 is in no category.
  serve({{.id = 11, .seriesId = 10}}, {{1, {10, 20}}});
  watchList();
  for (const std::int64_t serieId : {20, 30}) {
    SCOPED_TRACE(serieId);
    // Nothing listens to these providers: read() builds the state itself, and the exception comes
    // straight out of that call.
    EXPECT_THROW((void)container.read(assessmentSeriesProvider(serieId)),
                 AssessmentSeriesUnavailable);
  }
}

}  // namespace
}  // namespace kest::test
