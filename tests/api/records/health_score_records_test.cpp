// Body flags as the backend sends them, the health-score state, and the audio switches.
#include "api/records/health_score_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "api/records/audio_settings.h"
#include "record_test_support.h"

namespace kest::api::health_score {
namespace {

using testing::expectEqualWithSameHash;

// A valid body that the tests below edit one key at a time. It must stay valid, or the refusal
// cases could fail for a reason other than the edit.
const Json kFlag = Json::parse(R"({"body_segment_id": 4, "status": "RED", "label": "Hips"})");

TEST(UserBodyFlag, ReadsWritesAndReadsBackEqual) {
  const UserBodyFlag read = UserBodyFlag::fromJson(kFlag);
  EXPECT_EQ(read, (UserBodyFlag{4, "RED", "Hips"}));
  // The helpers' Json is nlohmann::ordered_json, whose objects compare their keys in sequence, so
  // this pins the order of the written keys as well as the values.
  EXPECT_EQ(read.toJson(), kFlag);
  expectEqualWithSameHash(UserBodyFlag::fromJson(read.toJson()), read);
  // Any status text is kept; only the page gives meaning to some of them.
  EXPECT_EQ(UserBodyFlag::fromJson(testing::with(kFlag, "/status", "purple")).status, "purple");
}

TEST(UserBodyFlag, EveryKeyIsRequiredAndTyped) {
  // The real number 4.0 is refused even though it equals 4, because an id must be a JSON integer.
  const std::vector<testing::Spoiled> cases = {
      {"/body_segment_id", std::nullopt, "body_segment_id"},
      {"/body_segment_id", 4.0, "body_segment_id"},
      {"/status", nullptr, "status"},
      {"/label", 7, "label"},
  };
  testing::expectEachSpoiledFixtureFails(
      kFlag, cases, [](const Json& json) { return UserBodyFlag::fromJson(json); });
  // The value at the root is itself of the wrong type, so no key is involved and the expected path
  // is empty.
  testing::expectTypeError([] { (void)UserBodyFlag::fromJson(Json::array({kFlag})); }, "");
}

TEST(HealthScoreState, ComparesFlagsElementByElementInOrder) {
  const UserBodyFlag hips{4, "RED", "Hips"};
  const UserBodyFlag knees{5, "GREEN", "Knees"};
  const HealthScoreState state{72, {hips, knees}, 2};
  expectEqualWithSameHash(HealthScoreState{72, {hips, knees}, 2}, state);
  // Swapping the two flags must matter, so equality cannot treat the list as a set.
  EXPECT_NE((HealthScoreState{72, {knees, hips}, 2}), state);
  EXPECT_NE((HealthScoreState{72, {hips}, 2}), state);
  EXPECT_NE((HealthScoreState{71, {hips, knees}, 2}), state);
}

TEST(AudioSettings, EachSwitchTakesPartInEquality) {
  using workout::AudioSettings;
  const AudioSettings allOn{true, true, true};
  expectEqualWithSameHash(AudioSettings{true, true, true}, allOn);
  // Each entry differs from allOn in exactly one switch, so an equality that left a switch out
  // would fail at that entry.
  for (const AudioSettings& oneOff :
       {AudioSettings{false, true, true}, AudioSettings{true, false, true},
        AudioSettings{true, true, false}})
    EXPECT_NE(oneOff, allOn);
}

}  // namespace
}  // namespace kest::api::health_score
