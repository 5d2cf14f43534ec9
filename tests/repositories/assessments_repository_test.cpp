// The assessments repository against a scripted server: stored answers marked on assessments,
// the four-request merge behind the assessment list, and its failure kinds.
#include <gtest/gtest.h>

#include "api/transport_error.h"
#include "failure_checks.h"
#include "repositories/assessments_failures.h"
#include "repositories/repository_holders.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using api::assessments_repository::AssessmentCategory;
using api::assessments_repository::AssessmentInfo;
using repositories::assessmentsRepositoryProvider;
using samples::Json;

const std::string kList = "/api/v1/assessments";
// Serves both the GET of the stored values and the POST of a submission.
const std::string kValues = "/api/v1/assessment_values";
const std::string kDimensions = "/api/v1/assessments_dimensions";

// The answer helpers script the fixture's own server. The table tests that start a server for each
// case script that one directly.
class AssessmentsRepositoryTest : public BackendTest {
 protected:
  void answerList(const Json& assessments) {
    server.answer("GET", kList, jsonReply(samples::plainBody(assessments)));
  }
  // One answer per fetch of the stored values, in order.
  void answerValues(std::initializer_list<Json> fetches) {
    // The merge fetches the stored values twice, so the replies are queued by fetch instead of one
    // being set for the path.
    std::vector<ScriptedReply> replies;
    for (const auto& values : fetches) replies.push_back(jsonReply(samples::plainBody(values)));
    server.answerInTurn("GET", kValues, std::move(replies));
  }
  void answerCategories(const Json& categories) {
    server.answer("GET", kDimensions,
                  jsonReply(samples::plainBody(samples::dimensions(categories))));
  }
  // Reads the holder at each call, so after configure() it returns the repository of the current
  // client. A pointer kept from before still belongs to the old one.
  [[nodiscard]] std::shared_ptr<repositories::AssessmentsRepository> repository() {
    return container.read(assessmentsRepositoryProvider);
  }
};

// The rows of one category as the tests compare them: the row, and the ids of its assessments.
struct ExpectedRow {
  // Built without its assessments; their ids are compared on their own through memberIds.
  AssessmentInfo row;
  std::vector<std::int64_t> memberIds;
};

// The texts come from the same sample the server sends, so the two cannot drift apart. Only
// `complete` and `members` are results of the merge, and each case states them: seriesRow(50,
// true, {1, 2}) is series 50 with two members, at least one of them answered.
ExpectedRow seriesRow(std::int64_t serieId, bool complete, std::vector<std::int64_t> members) {
  const Json serie = samples::serie(serieId);
  return {{.id = serieId,
           .name = serie["name"],
           .order = serie["order"],
           .description = serie["description"],
           .thumbnailUrl = serie["thumbnail_url"],
           .isComplete = complete,
           .serieId = serieId},
          std::move(members)};
}

// The name and description are spelled out from the id and must match the texts of the assessment
// sample: id 2 gives "Assessment 2" and "Description 2". A single row has no member ids, although
// it stands for an assessment itself; its id goes into assessmentId instead, and the order keeps
// its default.
ExpectedRow singleRow(std::int64_t assessmentId, bool complete,
                      const std::string& thumbnail = samples::AssessmentSample{}.thumbnail) {
  return {{.id = assessmentId,
           .name = "Assessment " + std::to_string(assessmentId),
           .description = "Description " + std::to_string(assessmentId),
           .thumbnailUrl = thumbnail,
           .isComplete = complete,
           .assessmentId = assessmentId},
          {}};
}

// The rows are compared by position, so their order here is part of what is expected.
struct ExpectedCategory {
  std::int64_t id;
  std::string name;
  std::int64_t order;
  std::vector<ExpectedRow> rows;
};

// Keeps the order of the input, so comparing the ids also checks the order of the assessments.
std::vector<std::int64_t> idsOf(const std::vector<api::Assessment>& assessments) {
  std::vector<std::int64_t> ids;
  for (const auto& a : assessments) ids.push_back(a.id);
  return ids;
}

TEST_F(AssessmentsRepositoryTest, AssessmentsComeInServerOrderMarkedByStoredValues) {
  // The ids 3, 1, 2 are sorted neither up nor down, so sorting by id in either direction would
  // show.
  answerList(Json::array({samples::assessment({.id = 3}), samples::assessment({.id = 1}),
                          samples::assessment({.id = 2})}));
  // A stored value for an assessment that is not in the list changes nothing.
  answerValues({Json::array(
      {samples::userValue(100, 1), samples::userValue(101, 99), samples::userValue(102, 1)})});

  // The values name assessments 1, 99 and 1 again: 1 is marked, the second value for it changes
  // nothing more, and 3 and 2 stay unmarked.
  const auto outcome = runTask(repository()->getAssessments(kTestUserId));
  // Fatal, since the lines below index three elements.
  ASSERT_EQ(idsOf(outcome.get()), (std::vector<std::int64_t>{3, 1, 2}));
  EXPECT_EQ(outcome.get()[0].hasUserData, false);
  EXPECT_EQ(outcome.get()[1].hasUserData, true);
  EXPECT_EQ(outcome.get()[2].hasUserData, false);
  // Exactly two requests, the list before the values. The user id is checked on the second, as its
  // only query item.
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[0].path, kList);
  EXPECT_EQ(server.requests()[1].path, kValues);
  EXPECT_EQ(server.requests()[1].queryItems(),
            (std::vector<std::pair<std::string, std::string>>{{"user_id", kTestUserId}}));
}

TEST_F(AssessmentsRepositoryTest, CategoriesMergeSeriesAndSingleAssessments) {
  struct Case {
    std::string name;
    Json assessments;
    Json categories;
    // Answers the fetch made along with the list. The last case gives assessment 1 a value here
    // and assessment 2 one in the second fetch; only 2 may come out complete.
    Json firstValues;
    Json secondValues;  // the fetch that decides what is complete
    std::vector<ExpectedCategory> expected;
  };
  // Stands for no categories, no series and no stored values alike.
  const Json none = Json::array();
  // In the series case, the rows follow the category's order 51, 50, 52 and not the ids. Series 50
  // is complete through assessment 2 alone, 51 has a member without a value, and 52 has no members
  // and so is not complete. Assessment 4 has a value, but its series 99 is in no category, so it
  // appears nowhere. In the case after it, assessment 1 shows up twice: as a single row of
  // category 8 and as a member of series 50 in category 4.
  const std::vector<Case> cases = {
      {"no category: one unnamed category with every assessment, with or without thumbnail",
       Json::array({samples::assessment({.id = 1}), samples::assessment({.id = 2, .thumbnail = ""}),
                    samples::assessment({.id = 3, .seriesId = 50})}),
       none,
       none,
       Json::array({samples::userValue(100, 2)}),
       {{0, "", 0, {singleRow(1, false), singleRow(2, true, ""), singleRow(3, false)}}}},
      {"series rows: complete once one member has a value; unmatched series ids in no row",
       Json::array({samples::assessment({.id = 1, .seriesId = 50}),
                    samples::assessment({.id = 2, .seriesId = 50}),
                    samples::assessment({.id = 3, .seriesId = 51}),
                    samples::assessment({.id = 4, .seriesId = 99})}),
       Json::array({samples::category(
           7, Json::array({samples::serie(51), samples::serie(50), samples::serie(52)}))}),
       none,
       Json::array({samples::userValue(100, 2), samples::userValue(101, 4)}),
       {{7,
         "Category 7",
         3,
         {seriesRow(51, false, {3}), seriesRow(50, true, {1, 2}), seriesRow(52, false, {})}}}},
      {"a category without series lists every assessment with a thumbnail, series members too",
       Json::array({samples::assessment({.id = 1, .seriesId = 50}),
                    samples::assessment({.id = 2, .thumbnail = ""}),
                    samples::assessment({.id = 3})}),
       Json::array(
           {samples::category(8, none), samples::category(4, Json::array({samples::serie(50)}))}),
       none,
       Json::array({samples::userValue(100, 3)}),
       {{8, "Category 8", 3, {singleRow(1, false), singleRow(3, true)}},
        {4, "Category 4", 3, {seriesRow(50, false, {1})}}}},
      {"the second fetch of stored values decides, not the first",
       Json::array({samples::assessment({.id = 1}), samples::assessment({.id = 2})}),
       Json::array({samples::category(8, none)}),
       Json::array({samples::userValue(100, 1)}),
       Json::array({samples::userValue(101, 2)}),
       {{8, "Category 8", 3, {singleRow(1, false), singleRow(2, true)}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A server for each case starts with an empty request log, which the path check at the end
    // needs, and with no queued values left from the case before. The client must be pointed at it
    // before the repository is read.
    ScriptedHttpServer caseServer;
    configure(kTestApiKey, caseServer.baseUrl());
    caseServer.answer("GET", kList, jsonReply(samples::plainBody(c.assessments)));
    caseServer.answerInTurn("GET", kValues,
                            {jsonReply(samples::plainBody(c.firstValues)),
                             jsonReply(samples::plainBody(c.secondValues))});
    caseServer.answer("GET", kDimensions,
                      jsonReply(samples::plainBody(samples::dimensions(c.categories))));

    const auto outcome = runTask(repository()->getAssessmentCategories(kTestUserId));
    const std::vector<AssessmentCategory>& categories = outcome.get();
    // Fatal, as the loop indexes the expected categories by the position of the received ones.
    ASSERT_EQ(categories.size(), c.expected.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
      const ExpectedCategory& expected = c.expected[i];
      EXPECT_EQ(categories[i].id, expected.id);
      EXPECT_EQ(categories[i].name, expected.name);
      EXPECT_EQ(categories[i].order, expected.order);
      // The loop below runs over the expected rows only, so equal sizes both keep the index in
      // range and catch surplus rows.
      ASSERT_EQ(categories[i].assessmentInfos.size(), expected.rows.size());
      for (std::size_t r = 0; r < expected.rows.size(); ++r) {
        EXPECT_EQ(categories[i].assessmentInfos[r], expected.rows[r].row) << "row " << r;
        EXPECT_EQ(idsOf(categories[i].assessmentInfos[r].assessments), expected.rows[r].memberIds)
            << "row " << r;
      }
    }
    // The list, the values, the dimensions, the values again.
    std::vector<std::string> paths;
    for (const auto& request : caseServer.requests()) paths.push_back(request.path);
    // The whole log is compared, so a request added, dropped or moved fails the case.
    EXPECT_EQ(paths, (std::vector<std::string>{kList, kValues, kDimensions, kValues}));
  }
}

TEST_F(AssessmentsRepositoryTest, EachStepOfTheMergeFailsWithItsOwnKind) {
  struct Case {
    std::string name;
    std::string failingPath;
    // Matters only for the stored values, the one path fetched twice. The list and the dimensions
    // fail on any fetch when they are the failing path.
    int failingFetch;  // which fetch of that path fails, from 0
    // The list and the first values fail as the fetching of assessments; the dimensions and the
    // second values fail as the merge itself.
    bool listFailure;  // GetAssessmentsFailure, else GetAssessmentCategoriesFailure
    // Compared as exact text. The message for the list names the path without the /api/v1 prefix,
    // while the other two paths carry it.
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"the list", kList, 0, true,
       "GET /assessments returned status 500 with the following response: \"down\""},
      {"the first values", kValues, 0, true,
       "GET /api/v1/assessment_values returned status 500 with the following response: \"down\""},
      {"the dimensions", kDimensions, 0, false,
       "GET /api/v1/assessments_dimensions returned status 500 with the following response: "
       "\"down\""},
      {"the second values", kValues, 1, false,
       "GET /api/v1/assessment_values returned status 500 with the following response: \"down\""},
  };
  // An empty array is a good answer for the list and for the stored values alike, so both use this
  // reply.
  const ScriptedReply ok_list = jsonReply(samples::plainBody(Json::array()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHttpServer caseServer;
    configure(kTestApiKey, caseServer.baseUrl());
    const ScriptedReply down{.status = 500, .contentType = "text/plain", .body = "down"};
    for (const auto& path : {kList, kDimensions}) {
      // The dimensions need a body of their own shape, even with no category in it; a bare empty
      // array is not used for them.
      const ScriptedReply good =
          path == kList ? ok_list
                        : jsonReply(samples::plainBody(samples::dimensions(Json::array())));
      caseServer.answer("GET", path, path == c.failingPath ? down : good);
    }
    std::vector<ScriptedReply> valueReplies;
    // For "the second values", fetch 0 gets the good reply and fetch 1 the failing one, so the
    // merge gets past the list, the first values and the dimensions before it fails.
    for (int fetch = 0; fetch < 2; ++fetch)
      valueReplies.push_back(c.failingPath == kValues && c.failingFetch == fetch ? down : ok_list);
    caseServer.answerInTurn("GET", kValues, std::move(valueReplies));

    const auto outcome = runTask(repository()->getAssessmentCategories(kTestUserId));
    // Both kinds are checked, so a failure of the wrong kind and one of neither kind are caught.
    EXPECT_EQ(errorAs<repositories::GetAssessmentsFailure>(outcome).has_value(), c.listFailure);
    EXPECT_EQ(errorAs<repositories::GetAssessmentCategoriesFailure>(outcome).has_value(),
              !c.listFailure);
    EXPECT_EQ(nestedClientCause(outcome), c.cause);
  }
}

TEST_F(AssessmentsRepositoryTest, OneAssessmentOrGetAssessmentFailure) {
  struct Case {
    ScriptedReply reply;
    bool found;
    // Not read when the assessment is found. For the 404 it is compared, and nullopt then means
    // that the failure must carry no client error inside.
    std::optional<std::string> cause;
  };
  // The last reply has status 200, but its result holds nothing except the id, so it must count as
  // an invalid response. The messages quote the body as it came, without escaping the quotes
  // inside it.
  const std::vector<Case> cases = {
      {jsonReply(samples::plainBody(samples::assessment({.id = 5}))), true, std::nullopt},
      {jsonReply("{}", 404), false, std::nullopt},
      {jsonReply("boom", 500), false,
       "GET /assessments/5 returned status 500 with the following response: \"boom\""},
      {jsonReply(R"({"result": {"id": 5}})"), false,
       R"(GET /assessments/5 returned invalid response "{"result": {"id": 5}}")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.status);
    // The cases share the fixture's server and the same path, so each new answer has to take the
    // place of the one before.
    server.answer("GET", "/api/v1/assessments/5", c.reply);
    const auto outcome = runTask(repository()->getAssessment(5));
    if (c.found) {
      EXPECT_EQ(outcome.get(), api::Assessment::fromJson(samples::assessment({.id = 5})));
      continue;
    }
    const auto failure = errorAs<repositories::GetAssessmentFailure>(outcome);
    ASSERT_TRUE(failure);
    // what() returns a C string, so the text must be compared with STREQ; EXPECT_EQ would compare
    // the pointers.
    EXPECT_STREQ(failure->what(), "GetAssessmentFailure");
    EXPECT_EQ(nestedClientCause(outcome), c.cause);
  }
}

TEST_F(AssessmentsRepositoryTest, ASubmissionSucceedsOnlyWithStatusOk) {
  // Covers both forms of an answer: a plain value, and a pair for the left and right side.
  const Json answers = {{"12", "3"}, {"13", {{"left_value", "1"}, {"right_value", "2"}}}};
  // 201 is a success in HTTP, yet the repository must treat it as a failure here.
  for (const int status : {200, 201, 500}) {
    SCOPED_TRACE(status);
    server.answer("POST", kValues, jsonReply("{}", status));
    const auto outcome = runTask(repository()->submitAssessmentValue("u1", answers));
    // The log keeps the requests of earlier rounds, so the newest is taken. The body is compared
    // as text, which also fixes the order of its members and the array around the single entry,
    // and it must be the same whatever the status.
    EXPECT_EQ(
        server.requests().back().body.toStdString(),
        R"([{"user_id":"u1","assessment_values":{"12":"3","13":{"left_value":"1","right_value":"2"}}}])");
    if (status == 200) {
      EXPECT_NO_THROW(outcome.get());
      continue;
    }
    // This is the type of the failure, although it bears the name of the operation and lacks the
    // usual suffix.
    EXPECT_TRUE(errorAs<repositories::SubmitAssessmentValue>(outcome));
    EXPECT_EQ(nestedClientCause(outcome), "POST /api/v1/assessment_values returned status " +
                                              std::to_string(status) +
                                              " with the following response: \"{}\"");
  }
}

TEST_F(AssessmentsRepositoryTest, TransportErrorsPassThroughEveryOperation) {
  configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
  auto repo = repository();
  // Keeping only the error pointers lets operations with different result types share one table.
  // They have all run by the time the loop starts.
  const std::vector<std::pair<std::string, std::exception_ptr>> outcomes = {
      {"getAssessment", runTask(repo->getAssessment(1)).error},
      {"getAssessments", runTask(repo->getAssessments("u")).error},
      {"getAssessmentCategories", runTask(repo->getAssessmentCategories("u")).error},
      {"submitAssessmentValue", runTask(repo->submitAssessmentValue("u", Json::object())).error},
  };
  for (const auto& [name, error] : outcomes) {
    SCOPED_TRACE(name);
    // Rethrowing a null exception pointer is undefined behaviour, so the check has to be fatal.
    ASSERT_TRUE(error);
    // The transport error must arrive as itself and not nested in one of the repository's
    // failures, unlike the status errors in the tests above.
    EXPECT_THROW(std::rethrow_exception(error), api::TransportError);
  }
}

TEST_F(AssessmentsRepositoryTest, TheHolderFollowsThePlainClientForTheModulesLife) {
  const auto first = repository();
  EXPECT_EQ(first->api(), plainClient());
  drainEvents();
  // Asked before the next read, which could build the holder anew and hide that it had gone.
  EXPECT_TRUE(container.exists(assessmentsRepositoryProvider));
  EXPECT_EQ(repository(), first);

  // Only the key changes; the server stays the same, so the request at the end still reaches the
  // scripted answers.
  configure("another-key", server.baseUrl());
  const auto second = repository();
  // `first` is still held here, so the new repository cannot have been given the same address by
  // chance.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->api(), plainClient());
  EXPECT_EQ(second->api()->apiKey(), "another-key");

  // A request made through the holder after the change carries the new key.
  answerList(Json::array());
  answerValues({Json::array()});
  runTask(repository()->getAssessments(kTestUserId)).get();
  // The last request is the fetch of the stored values, which follows the list.
  EXPECT_EQ(server.requests().back().header("authorization"), "Apikey another-key");
}

}  // namespace
}  // namespace kest::test
