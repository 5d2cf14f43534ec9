// Submitted answers are kept per user in memory: they show up in that user's values, replace
// earlier answers to the same assessment, and leave every other user as it was.
#include <gtest/gtest.h>

#include "backend_harness.h"

using namespace kest::test;

namespace {

// Goes through result(), so an answer other than 200 already fails the test here. A user without
// values gives an empty array, which is different from the null that result() returns when
// "result" is absent.
Json valuesOf(BackendHarness& backend, const QString& user) {
  return backend.result("/api/v1/assessment_values?user_id=" + user);
}

// assessment id -> {"value", "left_value", "right_value"} of a value list.
std::map<int, Json> byAssessment(const Json& values) {
  std::map<int, Json> answers;
  for (const Json& value : values) {
    // The braces build a JSON array of three, for example [null, "2", "1"] for a two-sided answer.
    // The record's own ids are left out because a test cannot know them beforehand. If a list held
    // two records for one assessment, the later would win.
    answers[value.at("assessment_id").get<int>()] = {value.at("value"), value.at("left_value"),
                                                     value.at("right_value")};
  }
  return answers;
}

TEST(AssessmentValues, ASubmissionChangesOnlyTheSubmittersValues) {
  BackendHarness backend;
  // Taken before the submission, to be compared with the same user's list afterwards.
  const Json demoBefore = valuesOf(backend, "demo-user");
  EXPECT_EQ(valuesOf(backend, "alice"), Json::array());

  ASSERT_EQ(backend
                .post("/api/v1/assessment_values",
                      R"([{"user_id":"alice","assessment_values":{"101":"3",)"
                      R"("102":{"left_value":"2","right_value":"1"}}}])")
                .status,
            200);

  // A single answer fills "value" and leaves both sides null; a two-sided answer does the reverse.
  const std::map<int, Json> expected = {{101, {"3", nullptr, nullptr}}, {102, {nullptr, "2", "1"}}};
  EXPECT_EQ(byAssessment(valuesOf(backend, "alice")), expected);
  for (const Json& value : valuesOf(backend, "alice")) EXPECT_EQ(value.at("user_id"), "alice");
  EXPECT_EQ(valuesOf(backend, "bob"), Json::array());
  EXPECT_EQ(valuesOf(backend, "demo-user"), demoBefore);
}

TEST(AssessmentValues, ALaterAnswerReplacesTheEarlierOne) {
  BackendHarness backend;
  const QByteArray first = R"([{"user_id":"carol","assessment_values":{"122":"1"}}])";
  const QByteArray second = R"([{"user_id":"carol","assessment_values":{"122":"4","123":"7"}}])";
  ASSERT_EQ(backend.post("/api/v1/assessment_values", first).status, 200);
  // Kept for its ids: the second submission must update this record and not create another one in
  // its place.
  const Json before = valuesOf(backend, "carol");
  ASSERT_EQ(backend.post("/api/v1/assessment_values", second).status, 200);
  const Json after = valuesOf(backend, "carol");

  // Two records, not three: 122 was sent twice but is held once, and 123 is new. The assertion
  // also guards the indexing below.
  ASSERT_EQ(after.size(), 2u);
  // The replaced answer keeps its place at the front, and the new one follows it.
  EXPECT_EQ(after[0].at("assessment_id"), 122);
  EXPECT_EQ(after[0].at("value"), "4");
  EXPECT_EQ(after[0].at("id"), before[0].at("id"));
  EXPECT_EQ(after[0].at("kest_user_id"), before[0].at("kest_user_id"));
  EXPECT_EQ(after[1].at("value"), "7");
}

TEST(AssessmentValues, SeriesAndSidesComeInOneMap) {
  BackendHarness backend;
  ASSERT_EQ(backend
                .post("/api/v1/assessment_values",
                      R"([{"user_id":"dave","assessment_values":{"111":"2","112":"5","113":"1"}}])")
                .status,
            200);
  // One record for each of the three ids sent.
  EXPECT_EQ(valuesOf(backend, "dave").size(), 3u);
}

// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
struct BadBody {
  const char* name;
  const char* body;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const BadBody& c, std::ostream* os) {
  *os << c.name;
}

// Most rows break a single rule. The last one has a valid entry ahead of a bad one, so a backend
// that stored entries while still checking the rest would be caught.
const BadBody kBadBodies[] = {
    {"NotJson", "user_id=eve"},
    {"AnObject", R"({"user_id":"eve","assessment_values":{"101":"1"}})"},
    {"EmptyArray", "[]"},
    {"NoUserId", R"([{"assessment_values":{"101":"1"}}])"},
    {"ValuesNotAnObject", R"([{"user_id":"eve","assessment_values":["1"]}])"},
    {"UnknownAssessment", R"([{"user_id":"eve","assessment_values":{"999":"1"}}])"},
    {"IdNotANumber", R"([{"user_id":"eve","assessment_values":{"12x":"1"}}])"},
    {"NumberAnswer", R"([{"user_id":"eve","assessment_values":{"101":1}}])"},
    {"OneSideOnly", R"([{"user_id":"eve","assessment_values":{"102":{"left_value":"1"}}}])"},
    {"GoodThenBad",
     R"([{"user_id":"eve","assessment_values":{"101":"1"}},{"user_id":"eve","assessment_values":{"101":true}}])"},
};

class MalformedSubmission : public testing::TestWithParam<BadBody> {};

TEST_P(MalformedSubmission, IsRefusedAndStoresNothing) {
  BackendHarness backend;
  const HttpReply reply = backend.post("/api/v1/assessment_values", GetParam().body);
  EXPECT_EQ(reply.status, 400);
  EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
  // A missing "error" reads as null here and so fails the expectation instead of throwing.
  EXPECT_TRUE(reply.json().value("error", Json()).is_string()) << reply.body.toStdString();
  // Refusal has to cover the whole request: for GoodThenBad, the valid answer to 101 must not
  // appear either.
  EXPECT_EQ(valuesOf(backend, "eve"), Json::array());
}

INSTANTIATE_TEST_SUITE_P(Backend, MalformedSubmission, testing::ValuesIn(kBadBodies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
