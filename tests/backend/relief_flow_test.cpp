// The relief flows walked over HTTP the way the module walks them: start at node 0, answer each
// assessment page, carry every answer so far and the node reached, until the flow ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend_harness.h"

using namespace kest::test;

namespace {

// Replays whole relief flows against an in-process backend and checks that steps it cannot take
// are refused. Each Walk runs against a fresh BackendHarness: its loop posts the current step,
// records the page in the reply, adds the scripted answer if the page is an assessment, and moves
// to the returned node until that node is null. The recorded pages must then match the expected
// list in order. Two further tests post single hand-written steps, one for a branch decided by an
// earlier answer and one for the table of bad steps.
struct Walk {
  const char* name;
  int reliefId;
  std::map<std::string, std::string> answers;  // by assessment id, given when its page shows
  std::vector<std::string> pages;              // "Type id" of every page, in order
};

void PrintTo(const Walk& c, std::ostream* os) {
  *os << c.name;
}

const Walk kWalks[] = {
    {"LowerBackWithShortReach",
     1,
     {{"122", "1"}, {"126", "2"}},
     {"Assessment 122", "Prescription 201", "Assessment 126"}},
    {"LowerBackWithLongReach",
     1,
     {{"122", "4"}, {"126", "3"}},
     {"Assessment 122", "Prescription 202", "Assessment 126"}},
    {"BalanceLostEarly",
     2,
     {{"127", "3"}},
     {"Assessment 127", "Infographic 1", "Prescription 208"}},
    {"BalanceHeld", 2, {{"127", "8"}}, {"Assessment 127", "Infographic 1", "Prescription 209"}},
};

class ReliefFlow : public testing::TestWithParam<Walk> {};

TEST_P(ReliefFlow, WalksItsPagesToTheEnd) {
  const Walk& walk = GetParam();
  BackendHarness backend;
  const QString target = QStringLiteral("/api/v1/relief/%1/next_page").arg(walk.reliefId);
  Json step = {{"current_node", 0}, {"assessment_values", Json::object()}};
  std::vector<std::string> pages;
  // The longest walk in the table has three pages and so needs four requests, the last one
  // returning the null node. Ten leaves room for that while a flow that cycles still reaches FAIL
  // instead of hanging the test.
  for (int guard = 0; guard < 10; ++guard) {
    const HttpReply reply = backend.post(target, QByteArray::fromStdString(step.dump()));
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const Json response = reply.json().at("result");
    // A null node_id marks the end. The pages are compared only here, so a flow that stops early
    // fails on the missing entries.
    if (response.at("node_id").is_null()) {
      EXPECT_TRUE(response.at("page").is_null());
      EXPECT_EQ(pages, walk.pages);
      return;
    }
    const Json& page = response.at("page");
    const std::string type = page.at("type").get<std::string>();
    const std::string id = std::to_string(page.at("id").get<int>());
    pages.push_back(type + " " + id);
    // Answers pile up in step and are never removed, so later requests repeat the earlier ones. An
    // assessment the walk has no answer for makes at() throw, which fails the test.
    if (type == "Assessment") step["assessment_values"][id] = walk.answers.at(id);
    step["current_node"] = response.at("node_id");
  }
  FAIL() << "the flow did not end; pages so far: " << testing::PrintToString(pages);
}

INSTANTIATE_TEST_SUITE_P(Backend, ReliefFlow, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// With "2" for assessment 127, node 22 leads to prescription 208, the same one BalanceLostEarly
// reaches with "3", whereas "8" leads to 209.
TEST(ReliefFlow, EveryStepCarriesAllAnswersSoFar) {
  BackendHarness backend;
  // An answer that arrives only at a later node still decides a later branch.
  const HttpReply reply =
      backend.post("/api/v1/relief/2/next_page",
                   R"({"current_node":22,"assessment_values":{"122":"1","127":"2"}})");
  EXPECT_EQ(reply.json().at("result"),
            (Json{{"node_id", 23}, {"page", {{"type", "Prescription"}, {"id", 208}}}}));
}

struct BadStep {
  const char* name;
  const char* target;
  const char* body;
  int status;
};

// Status 404 is kept for a flow id that does not exist. A bad node, a wrong JSON type or an
// unparsable body gives 400, even when the flow itself is known.
const BadStep kBadSteps[] = {
    {"UnknownRelief", "/api/v1/relief/99/next_page", R"({"current_node":0,"assessment_values":{}})",
     404},
    {"UnknownNode", "/api/v1/relief/1/next_page", R"({"current_node":77,"assessment_values":{}})",
     400},
    {"NodeOfAnotherFlow", "/api/v1/relief/1/next_page",
     R"({"current_node":21,"assessment_values":{}})", 400},
    {"NoCurrentNode", "/api/v1/relief/1/next_page", R"({"assessment_values":{}})", 400},
    {"NodeAsText", "/api/v1/relief/1/next_page", R"({"current_node":"11","assessment_values":{}})",
     400},
    {"AnswerNotText", "/api/v1/relief/1/next_page",
     R"({"current_node":11,"assessment_values":{"122":1}})", 400},
    {"NotJson", "/api/v1/relief/1/next_page", "current_node=0", 400},
};

TEST(ReliefFlow, RefusesStepsItCannotTake) {
  BackendHarness backend;
  for (const BadStep& step : kBadSteps) {
    SCOPED_TRACE(step.name);
    const HttpReply reply = backend.post(QString::fromUtf8(step.target), step.body);
    EXPECT_EQ(reply.status, step.status);
    // The null default turns a missing "error" key into a failed expectation rather than an
    // exception.
    EXPECT_TRUE(reply.json().value("error", Json()).is_string()) << reply.body.toStdString();
  }
}

}  // namespace
