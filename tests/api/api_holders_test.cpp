// The client holders: the plain client follows the module keys, the options-based client is
// made from the keys current when it is read, and each container has its own network manager.
#include <gtest/gtest.h>

#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using ApiHoldersTest = BackendTest;

TEST_F(ApiHoldersTest, ANewApiKeyReachesTheNextPlainRequest) {
  server.answer("GET", "/api/v1/assessments",
                jsonReply(samples::plainBody(samples::Json::array())));
  for (const std::string key : {"first-key", "second-key", "third-key"}) {
    SCOPED_TRACE(key);
    configure(key, server.baseUrl());
    runTask(plainClient()->assessmentsResource().getAssessments()).get();
    EXPECT_EQ(server.requests().back().header("authorization"), "Apikey " + key);
  }
}

TEST_F(ApiHoldersTest, ThePlainClientIsRebuiltOnAnyKeyChangeAndLivesForTheModule) {
  const auto before = plainClient();
  drainEvents();
  EXPECT_TRUE(container.exists(api::apiClientProvider));
  EXPECT_EQ(plainClient(), before);

  // A change of a key the client does not use still makes a new client.
  auto update = keysUpdate(kTestApiKey, server.baseUrl());
  update.startingPage = "health-score";
  configure(container, update);
  const auto after = plainClient();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->apiKey(), kTestApiKey);
  EXPECT_EQ(container.read(api::networkAccessManagerProvider),
            container.read(api::networkAccessManagerProvider));
}

TEST_F(ApiHoldersTest, TheOptionsClientReadsTheKeysWithoutWatchingThem) {
  const auto first = container.read(api::optionsClientProvider);
  EXPECT_EQ(first->apiKey(), kTestApiKey);
  EXPECT_EQ(first->baseUrl(), server.baseUrl());

  configure("changed-key", "http://other.example");
  // Within the same turn nothing rebuilds it: it does not watch the keys.
  EXPECT_EQ(container.read(api::optionsClientProvider), first);

  drainEvents();  // unwatched, it is discarded after the turn
  EXPECT_FALSE(container.exists(api::optionsClientProvider));
  const auto second = container.read(api::optionsClientProvider);
  EXPECT_EQ(second->apiKey(), "changed-key");
  EXPECT_EQ(second->baseUrl(), "http://other.example");
  EXPECT_EQ(second->headers().at("authorization"), "Apikey changed-key");
}

TEST_F(ApiHoldersTest, TwoModuleContainersShareNothing) {
  state::Container other;
  configure(other, keysUpdate("other-key", server.baseUrl()));
  EXPECT_NE(other.read(api::networkAccessManagerProvider),
            container.read(api::networkAccessManagerProvider));

  server.answer("GET", "/api/v1/assessments",
                jsonReply(samples::plainBody(samples::Json::array())));
  runTask(other.read(api::apiClientProvider)->assessmentsResource().getAssessments()).get();
  runTask(plainClient()->assessmentsResource().getAssessments()).get();
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[0].header("authorization"), "Apikey other-key");
  EXPECT_EQ(server.requests()[1].header("authorization"), std::string("Apikey ") + kTestApiKey);
}

TEST_F(ApiHoldersTest, ARequestOutlivesItsClientAndItsContainer) {
  server.answer("GET", "/api/v1/assessments",
                jsonReply(samples::plainBody(samples::Json::array({samples::assessment({})}))));
  QCoro::Task<std::vector<api::Assessment>> pending = [&] {
    state::Container shortLived;
    configure(shortLived, keysUpdate("k", server.baseUrl()));
    return shortLived.read(api::apiClientProvider)->assessmentsResource().getAssessments();
  }();
  EXPECT_EQ(runTask(std::move(pending)).get().size(), 1u);
}

}  // namespace
}  // namespace kest::test
