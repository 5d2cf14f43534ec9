// The relief flow controller against a scripted server, checked on the wire: the start node,
// answers collected across steps, the present node sent back, restarts for a new client, the
// module lifetime and failures, and a step overtaken by a restart.
#include <gtest/gtest.h>

#include <QQmlEngine>

#include "features/relief/relief_flow_controller.h"
#include "features/relief/relief_qml.h"
#include "ui/module_context.h"
#include "state/gate.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using features::relief::Answers;
using features::relief::reliefFlowControllerProvider;
using features::relief::ReliefFlowWatch;
using features::relief::ReliefStep;
using features::relief::screenOf;
using samples::Json;

const std::string kNextPage = "/api/v1/relief/7/next_page";

// Both arguments are Json, so a test can pass nullptr for either and the reply then carries a JSON
// null, as the closing step(nullptr, nullptr) does.
ScriptedReply step(const Json& nodeId, const Json& page) {
  return jsonReply(samples::plainBody(Json{{"node_id", nodeId}, {"page", page}}));
}

Json page(const char* type, std::int64_t id) {
  return {{"type", type}, {"id", id}};
}

class ReliefFlowTest : public BackendTest {
 protected:
  // Opens the flow as its page does and waits for the first answer.
  void start() {
    // Kept in a member so the subscription outlives this helper; a test closes it to act as the
    // page going away, and may call start() again to act as the page coming back.
    watching = container.listen(reliefFlowControllerProvider(7), [](auto&, auto&) {});
    settled();
  }
  void settled() {
    // An error also counts as no longer loading, so this wait ends for a failed step too.
    ASSERT_TRUE(waitUntil([&] { return !flowState().isLoading(); }));
  }
  // Without answers only the present node moves the flow on. The wait works because the state is
  // already loading when the controller's call returns; if it were not, settled() would end at
  // once on the old response.
  void fetchNextPage(std::optional<Answers> answers = std::nullopt) {
    (void)controller()->fetchNextPage(std::move(answers));
    settled();
  }
  [[nodiscard]] std::shared_ptr<features::relief::ReliefFlowController> controller() {
    return container.controller(reliefFlowControllerProvider(7));
  }
  [[nodiscard]] state::LoadState<api::ReliefResponse> flowState() {
    return container.read(reliefFlowControllerProvider(7));
  }
  // The bodies posted so far, as JSON.
  [[nodiscard]] std::vector<Json> bodies() const {
    std::vector<Json> sent;
    // One entry for each post in the order sent, so bodies()[0] is the start and a restart shows
    // up as a further entry.
    for (const auto& request : server.requestsTo(kNextPage))
      sent.push_back(Json::parse(request.body.toStdString()));
    return sent;
  }

  state::Subscription watching;
};

TEST_F(ReliefFlowTest, AnswersAccumulateAndThePresentNodeIsSentBack) {
  // Five replies for five posts: the start and four steps. The node_id of each reply must come
  // back as current_node of the next post, which gives 0, 5, 6, 8, 9.
  server.answerInTurn("POST", kNextPage,
                      {step(5, page("Assessment", 12)), step(6, page("Assessment", 14)),
                       step(8, page("Prescription", 201)), step(9, page("Assessment", 12)),
                       step(nullptr, nullptr)});
  start();
  EXPECT_EQ(flowState().requireValue().nodeId, 5);

  fetchNextPage(Answers{{"12", "3"}});
  fetchNextPage(Answers{{"14", "2"}});
  // Finishing an exercise sends the present node and the answers as they were.
  fetchNextPage();
  // A second answer to the same assessment replaces the first.
  fetchNextPage(Answers{{"12", "1"}});
  // A reply with a null node and a null page equals a default response, which is how the end of
  // the flow looks here.
  EXPECT_EQ(flowState().requireValue(), api::ReliefResponse{});

  // The answers only grow or get replaced: "12" is "3" from the second post on, "14" joins in the
  // third, the fourth repeats both because no answers were given, and the fifth changes "12" to
  // "1" while "14" stays.
  const std::vector<Json> expected = {
      Json::parse(R"({"current_node": 0, "assessment_values": {}})"),
      Json::parse(R"({"current_node": 5, "assessment_values": {"12": "3"}})"),
      Json::parse(R"({"current_node": 6, "assessment_values": {"12": "3", "14": "2"}})"),
      Json::parse(R"({"current_node": 8, "assessment_values": {"12": "3", "14": "2"}})"),
      Json::parse(R"({"current_node": 9, "assessment_values": {"12": "1", "14": "2"}})"),
  };
  EXPECT_EQ(bodies(), expected);
  EXPECT_EQ(server.requestsTo(kNextPage).front().header("content-type"), "application/json");
  EXPECT_EQ(controller()->newValues(), (Answers{{"12", "1"}, {"14", "2"}}));
}

TEST_F(ReliefFlowTest, WhileAStepLoadsThePresentResponseIsKept) {
  server.answerInTurn("POST", kNextPage,
                      {step(5, page("Assessment", 12)), step(6, page("Prescription", 3))});
  start();
  (void)controller()->fetchNextPage(Answers{{"12", "3"}});
  // Read with no wait after the call, so the second reply cannot have been handled yet and the
  // state must still be the loading one.
  const auto loading = flowState();
  EXPECT_TRUE(loading.isLoading());
  ASSERT_TRUE(loading.hasValue());
  // Node 5 is the first reply, kept as the value of the loading state so that a page has something
  // to show until node 6 arrives.
  EXPECT_EQ(loading.value()->nodeId, 5);
  settled();
  EXPECT_EQ(flowState().requireValue().nodeId, 6);
}

TEST_F(ReliefFlowTest, ANewClientRestartsAtTheStartWithTheCollectedAnswers) {
  // The third reply is for the restart, which the change of client triggers without any call from
  // the test.
  server.answerInTurn("POST", kNextPage,
                      {step(5, page("Assessment", 12)), step(6, page("Assessment", 14)),
                       step(5, page("Assessment", 12))});
  start();
  fetchNextPage(Answers{{"12", "3"}});
  configure("another-key", server.baseUrl());
  settled();
  EXPECT_EQ(flowState().requireValue().nodeId, 5);
  ASSERT_EQ(bodies().size(), 3u);
  // The restart goes back to node 0 although the flow had reached node 6, but the answer given
  // under the old client is sent along.
  EXPECT_EQ(bodies()[2], Json::parse(R"({"current_node": 0, "assessment_values": {"12": "3"}})"));
  EXPECT_EQ(server.requestsTo(kNextPage).back().header("authorization"), "Apikey another-key");
}

TEST_F(ReliefFlowTest, TheControllerOutlivesItsPagesAndDoesNotStartOver) {
  server.answerInTurn("POST", kNextPage,
                      {step(5, page("Assessment", 12)), step(6, page("Prescription", 3))});
  start();
  fetchNextPage(Answers{{"12", "3"}});
  // This closes the only subscription, and draining the events gives the container its chance to
  // drop the controller. The check that it still exists would mean little without the drain.
  watching.close();
  drainEvents();
  ASSERT_TRUE(container.exists(reliefFlowControllerProvider(7)));
  // A second start() finds the kept state at node 6. The count of two bodies below proves that
  // watching again posted nothing.
  start();
  EXPECT_EQ(flowState().requireValue().nodeId, 6);
  EXPECT_EQ(bodies().size(), 2u);
}

TEST_F(ReliefFlowTest, AFailedStepIsTheStateUntilTheNextStep) {
  // The start succeeds and the first step gets status 400, so the failure happens with a response
  // already present.
  server.answerInTurn("POST", kNextPage,
                      {step(5, page("Assessment", 12)), jsonReply(R"({"error": "no"})", 400)});
  start();
  fetchNextPage(Answers{{"12", "3"}});
  const auto failed = flowState();
  ASSERT_TRUE(failed.hasError());
  // The message names the route with its :reliefId placeholder, not the 7 that was requested, and
  // quotes the response body as received.
  EXPECT_EQ(state::exceptionMessage(failed.error()),
            R"(POST /api/v1/relief/:reliefId/next_page returned status 400 with the following )"
            R"(response: "{"error": "no"}")");
  watching.close();
  drainEvents();
  // Returning to the page shows the same error and does not retry: the number of posts stays at
  // two.
  start();
  EXPECT_TRUE(flowState().hasError());
  EXPECT_EQ(bodies().size(), 2u);
}

// A relief post held until the test answers it, so replies can arrive in any order.
struct HeldPost {
  // The request as sent, stored at once so a test can check it while the reply is still held.
  Json body;
  // Must be filled in before release opens, since the waiting coroutine reads it as soon as it
  // resumes.
  api::HttpResponse response;
  Gate release;
};

// Takes the pointer by value so that the suspended coroutine owns a share of the post, which then
// survives the test clearing its list.
QCoro::Task<api::HttpResponse> holdPost(std::shared_ptr<HeldPost> post) {
  co_await post->release.wait();
  co_return api::HttpResponse(post->response);
}

class HeldReliefTest : public ::testing::Test {
 protected:
  HeldReliefTest() { context.attachTo(engine); }

  [[nodiscard]] std::shared_ptr<api::KestApi> client() {
    // The lambda holds its own share of the list. Clients made by separate calls therefore append
    // to the same list, and an index follows the order of posts across restarts.
    const auto held = posts;
    api::HttpOperations operations;
    operations.post = [held](QUrl, QByteArray body, api::Headers) {
      auto post = std::make_shared<HeldPost>();
      post->body = Json::parse(body.toStdString());
      held->push_back(post);
      return holdPost(post);
    };
    return std::make_shared<api::KestApi>("key", "http://127.0.0.1:9", std::move(operations));
  }
  void answer(std::size_t post, std::int64_t nodeId) {
    auto& held = *posts->at(post);
    held.response.statusCode = 200;
    held.response.body = QByteArray::fromStdString(
        samples::plainBody(Json{{"node_id", nodeId}, {"page", page("Assessment", 12)}}));
    held.release.open();
    drainEvents();
  }
  [[nodiscard]] state::LoadState<api::ReliefResponse> flowState() {
    return container.read(reliefFlowControllerProvider(7));
  }
  // Subscribes as the flow page does, through the element it watches with.
  [[nodiscard]] std::unique_ptr<ReliefFlowWatch> watchAsAPage() {
    auto watch = std::make_unique<ReliefFlowWatch>();
    QQmlEngine::setContextForObject(watch.get(), engine.rootContext());
    watch->setReliefId(7);
    watch->componentComplete();
    return watch;
  }

  std::shared_ptr<std::vector<std::shared_ptr<HeldPost>>> posts =
      std::make_shared<std::vector<std::shared_ptr<HeldPost>>>();
  state::Container container{{api::apiClientProvider.overrideWithValue(client())}};
  QQmlEngine engine;
  ui::ModuleContext context{container, [] {}};
};

TEST_F(HeldReliefTest, AStepOvertakenByARestartIsDroppedWhicheverAnswersFirst) {
  for (const bool staleAnswersFirst : {true, false}) {
    SCOPED_TRACE(staleAnswersFirst ? "stale step answers first" : "restart answers first");
    // Both rounds share one container, so the list is emptied and a new client set to make the
    // second round begin with a fresh start post.
    posts->clear();
    container.updateOverride(api::apiClientProvider, client());
    auto watching = watchAsAPage();
    ASSERT_TRUE(waitUntil([&] { return !posts->empty(); }));
    // Answers the newest post, whatever number came before it, to bring the flow to node 5.
    answer(posts->size() - 1, 5);
    ASSERT_EQ(flowState().requireValue().nodeId, 5);

    // The index the step's post is about to get; the restart's post follows at step + 1.
    const std::size_t step = posts->size();
    (void)container.controller(reliefFlowControllerProvider(7))->fetchNextPage(Answers{{"12", "3"}});
    container.updateOverride(api::apiClientProvider, client());
    ASSERT_TRUE(waitUntil([&] { return posts->size() == step + 2; }));
    EXPECT_EQ(posts->at(step)->body["current_node"], 5);
    // The answer was collected when the step was sent, so the restart carries it even though that
    // step has had no reply.
    EXPECT_EQ(posts->at(step + 1)->body,
              Json::parse(R"({"current_node": 0, "assessment_values": {"12": "3"}})"));

    if (staleAnswersFirst) {
      answer(step, 6);
      // The overtaken reply must neither show node 6 nor end the loading, which now belongs to the
      // restart.
      EXPECT_TRUE(flowState().isLoading());
      answer(step + 1, 8);
    } else {
      // The other order: the restart has already settled on node 8, and the late reply with node 6
      // must not overwrite it.
      answer(step + 1, 8);
      answer(step, 6);
    }
    EXPECT_FALSE(flowState().isLoading());
    EXPECT_EQ(flowState().requireValue().nodeId, 8);
  }
}

TEST_F(HeldReliefTest, ANewClientWhileNoPageWatchedRestartsWhenThePageReturns) {
  auto watching = watchAsAPage();
  ASSERT_TRUE(waitUntil([&] { return posts->size() == 1; }));
  answer(0, 5);
  watching.reset();
  drainEvents();

  container.updateOverride(api::apiClientProvider, client());
  drainEvents();
  watching = watchAsAPage();
  ASSERT_TRUE(waitUntil([&] { return posts->size() == 2; }));
  EXPECT_EQ(posts->at(1)->body["current_node"], 0);
  answer(1, 8);
  EXPECT_EQ(flowState().requireValue().nodeId, 8);
}

TEST_F(HeldReliefTest, APageShowsTheStepAndItsAnswerIsPostedWithTheIdAsText) {
  auto watching = watchAsAPage();
  ASSERT_TRUE(waitUntil([&] { return posts->size() == 1; }));
  EXPECT_TRUE(watching->loading());
  answer(0, 5);
  EXPECT_EQ(watching->value().screen, static_cast<int>(ReliefStep::Kind::assessment));
  EXPECT_EQ(watching->value().pageId, 12);

  watching->fetchNextPageWith(1099511627776.0, "2");
  ASSERT_TRUE(waitUntil([&] { return posts->size() == 2; }));
  EXPECT_TRUE(watching->loading());
  EXPECT_EQ(posts->at(1)->body, Json::parse(R"({"current_node": 5,
                                                "assessment_values": {"1099511627776": "2"}})"));
  answer(1, 6);
  watching->fetchNextPage();
  ASSERT_TRUE(waitUntil([&] { return posts->size() == 3; }));
  EXPECT_EQ(posts->at(2)->body["current_node"], 6);
  EXPECT_EQ(posts->at(2)->body["assessment_values"], Json::parse(R"({"1099511627776": "2"})"))
      << "a step without an answer sends the ones collected";
}

TEST(ReliefScreen, ChosenByNodeAndPage) {
  using api::Page;
  using api::PageType;
  using Kind = ReliefStep::Kind;
  struct Case {
    api::ReliefResponse response;
    Kind screen;
  };
  const std::vector<Case> cases = {
      {{std::nullopt, std::nullopt}, Kind::success},
      {{std::nullopt, Page{PageType::assessment, 12}}, Kind::success},
      {{4, std::nullopt}, Kind::error},
      {{4, Page{PageType::assessment, 12}}, Kind::assessment},
      {{4, Page{PageType::prescription, 201}}, Kind::prescription},
      {{4, Page{PageType::infographic, 1}}, Kind::infographic},
  };
  for (const auto& c : cases)
    EXPECT_EQ(screenOf(c.response), c.screen) << c.response.toJson().dump();
}

}  // namespace
}  // namespace kest::test
