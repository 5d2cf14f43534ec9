// One step of the relief flow: the node reached and the next page, either of which may be null.
#include "api/records/relief_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_test_support.h"

namespace kest::api {
namespace {

using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// Both parts are present here, so the refusal cases can spoil either one while the other stays
// valid.
const Json kStep = Json::parse(R"({"node_id": 7, "page": {"type": "Prescription", "id": 31}})");

TEST(ReliefResponse, ReadsNodeAndPage) {
  EXPECT_EQ(ReliefResponse::fromJson(kStep), (ReliefResponse{7, Page{PageType::prescription, 31}}));
}

TEST(ReliefResponse, NullOrMissingNodeAndPageMeanNone) {
  // The empty object stands for missing keys. Both inputs must give the same record and so the
  // same written form.
  for (const Json& json : {Json::parse(R"({"node_id": null, "page": null})"), Json::object()}) {
    SCOPED_TRACE(json.dump());
    const ReliefResponse read = ReliefResponse::fromJson(json);
    EXPECT_EQ(read.nodeId, std::nullopt);
    EXPECT_EQ(read.page, std::nullopt);
    // Both keys are written even when null.
    EXPECT_EQ(read.toJson(), Json::parse(R"({"node_id": null, "page": null})"));
  }
}

TEST(ReliefResponse, RefusesWrongTypesAndUnknownPageTypes) {
  // A page may be absent, but once it is given it must be complete: a missing type or id, or a
  // null id, is an error. The type must also match in case, so "prescription" is refused where
  // "Prescription" is read.
  const std::vector<Spoiled> cases = {
      {"/node_id", 7.0, "node_id"},
      {"/node_id", "7", "node_id"},
      {"/page", Json::array(), "page"},
      {"/page", "Prescription", "page"},
      {"/page/type", std::nullopt, "page.type"},
      {"/page/type", "prescription", "page.type"},
      {"/page/type", "infographic", "page.type"},
      {"/page/type", 1, "page.type"},
      {"/page/id", std::nullopt, "page.id"},
      {"/page/id", nullptr, "page.id"},
  };
  expectEachSpoiledFixtureFails(kStep, cases,
                                [](const Json& json) { return ReliefResponse::fromJson(json); });
}

TEST(PageType, WireStringsAreExact) {
  struct Case {
    PageType type;
    std::string wire;
  };
  const std::vector<Case> cases = {{PageType::assessment, "Assessment"},
                                   {PageType::prescription, "Prescription"},
                                   {PageType::infographic, "Infographic"}};
  // Each type is checked in both directions, by its wire text and through a whole response, so a
  // mismatch between reader and writer shows up here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    EXPECT_EQ(toWireString(c.type), c.wire);
    const Json json = testing::with(kStep, "/page/type", c.wire);
    EXPECT_EQ(ReliefResponse::fromJson(json).page->type, c.type);
    EXPECT_EQ(ReliefResponse::fromJson(json).toJson(), json);
  }
  // An unknown text gives no value here instead of an error, while a response holding such a type
  // fails at "page.type".
  EXPECT_EQ(pageTypeFromWire("INFOGRAPHIC"), std::nullopt);
}

TEST(ReliefResponse, WritesInOrderAndReadsBackEqual) {
  const ReliefResponse read = ReliefResponse::fromJson(kStep);
  EXPECT_EQ(read.toJson(), kStep);
  expectEqualWithSameHash(ReliefResponse::fromJson(read.toJson()), read);
  // A step with a page but no node must keep that state: the node is written as null and read back
  // as none.
  const ReliefResponse pageOnly{std::nullopt, Page{PageType::assessment, 12}};
  expectEqualWithSameHash(ReliefResponse::fromJson(pageOnly.toJson()), pageOnly);
}

}  // namespace
}  // namespace kest::api
