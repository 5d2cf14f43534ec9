// The relief pages: the welcome page, the flow page's choice by the backend's answer (checked
// with a scripted server) and a whole flow against the demo backend to its confirmation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/server.h"
#include "screen_fixture.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"

namespace kest::test {
namespace {

using Json = nlohmann::ordered_json;

const std::string kNextPage = "/api/v1/relief/7/next_page";

std::string reliefConfig(const std::string& baseUrl, int reliefId) {
  return R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" + baseUrl +
         R"(", "startingPage": "relief", "reliefId": )" + std::to_string(reliefId) + "}";
}

class ReliefScripted : public ScreenTest {
 protected:
  void start(const Json& firstAnswer) {
    server.answer("POST", kNextPage, jsonReply(Json{{"result", firstAnswer}}.dump()));
    configure(reliefConfig(server.baseUrl(), 7));
    ASSERT_TRUE(waitForText("Welcome message"));
    EXPECT_TRUE(shows("A bit of context to let them know what they're in for."));
    tapText("GET STARTED");
    EXPECT_EQ(routes(), (QStringList{"relief", "relief-flow"}));
  }
  ScriptedHttpServer server;
};

TEST_F(ReliefScripted, TheFirstStepPostsTheStartAndAnEndWithAPageStillShowsTheConfirmation) {
  start(Json::parse(R"({"node_id": null, "page": {"type": "Assessment", "id": 12}})"));
  ASSERT_TRUE(waitForText("Confirmation message"));
  for (const char* text : {"Based on user responses and re-assessments, giving option to go "
                           "through another circuit or leave for now.",
                           "TRY ANOTHER MOVE", "LEAVE FOR NOW"})
    EXPECT_TRUE(shows(text)) << text;
  ASSERT_EQ(server.requestsTo(kNextPage).size(), 1u);
  EXPECT_EQ(Json::parse(server.requestsTo(kNextPage)[0].body.toStdString()),
            Json::parse(R"({"current_node": 0, "assessment_values": {}})"));

  // Both buttons are there but lead nowhere yet.
  tapText("TRY ANOTHER MOVE");
  tapText("LEAVE FOR NOW");
  EXPECT_EQ(routes(), (QStringList{"relief", "relief-flow"}));
  EXPECT_TRUE(shows("Confirmation message"));
}

TEST_F(ReliefScripted, ANodeWithoutAPageShowsTheErrorScreenWhichStaysOnReturn) {
  start(Json::parse(R"({"node_id": 4, "page": null})"));
  ASSERT_TRUE(waitForText("Something went wrong."));
  tapText("GO BACK");
  EXPECT_EQ(routes(), QStringList{"relief"});
  tapText("GET STARTED");
  ASSERT_TRUE(waitForText("Something went wrong."));
  EXPECT_EQ(server.requestsTo(kNextPage).size(), 1u) << "the flow does not start over";
}

TEST_F(ReliefScripted, AnInfographicShowsItsBareText) {
  start(Json::parse(R"({"node_id": 4, "page": {"type": "Infographic", "id": 1}})"));
  ASSERT_TRUE(waitForText("Infographic"));
}

// Relief 1 of the demo backend: Toe Touch, then Cat-Cow (answers 1 or 2) or Glute Bridge, then
// the two-sided Standing March, answered for its first side only, and the end.
class ReliefDemo : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  // The information sheet opens by itself shortly after an assessment shows; the back gesture
  // closes it.
  void closeInfoSheet() {
    ASSERT_TRUE(waitUntil([&] { return !navigator().openDialogs().empty(); }));
    navigator().back();
    settle();
  }
  void answer(const QString& option, const QString& action) {
    closeInfoSheet();
    if (HasFatalFailure()) return;
    tapText(option);
    tapText(action);
  }
  backend::Server server_;
};

TEST_F(ReliefDemo, WalksAFlowToItsConfirmation) {
  configure(reliefConfig(server_.baseUrl().toStdString(), 1));
  tapText("GET STARTED");
  ASSERT_TRUE(waitForText("TOE TOUCH"));
  answer("Mid-shin", "Confirm");
  ASSERT_FALSE(HasFatalFailure());

  ASSERT_TRUE(waitForText("Cat-Cow"));
  ASSERT_TRUE(waitUntil([&] {
    return findNamed(host().view().window().contentItem(), "prescriptionContent") != nullptr;
  }));
  settle();
  EXPECT_FALSE(item("prescriptionContent")->property("hasPrevious").toBool());
  tapObject("nextButton");
  EXPECT_FALSE(shows("NEXT PRESCRIPTION"));

  ASSERT_TRUE(waitForText("STANDING MARCH"));
  answer("A little wobbly", "Confirm Side");
  ASSERT_FALSE(HasFatalFailure());

  ASSERT_TRUE(waitForText("Confirmation message"));
  EXPECT_EQ(routes(), (QStringList{"relief", "relief-flow"}));
}

}  // namespace
}  // namespace kest::test
