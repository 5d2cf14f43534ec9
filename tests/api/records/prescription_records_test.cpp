// Prescribed exercises by body segment, with their form tips.
#include "api/records/prescription_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "record_test_support.h"

namespace kest::api::prescription {
namespace {

using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// The keys stand in the order the writer emits them, because the round-trip test compares this
// text with the written result. The first exercise has every key filled with a telling value. The
// second has empty media and no cues, which are valid and differ from missing keys.
const Json kSegment = Json::parse(R"({
  "body_segment_id": 4, "status": "RED", "label": "Hips",
  "prescribed_execises": [
    {"id": 31, "name": "Hip flexor stretch", "is_bilateral": true, "recommended_duration": 45,
     "exercise_video": "https://cdn.test/31.mp4", "exercise_image": "https://cdn.test/31.png",
     "exercise_audio_cue": "https://cdn.test/31-cue.mp3",
     "exercise_audio_name": "https://cdn.test/31-name.mp3",
     "exercise_cues": [{"id": 1, "exercise_id": 31, "label": "Squeeze the glute"},
                       {"id": 2, "exercise_id": 31, "label": "Stay tall"}]},
    {"id": 32, "name": "Bridge", "is_bilateral": false, "recommended_duration": 30,
     "exercise_video": "", "exercise_image": "", "exercise_audio_cue": "",
     "exercise_audio_name": "", "exercise_cues": []}
  ]
})");

TEST(BodySegmentExercise, ReadsSegmentExercisesAndCues) {
  // The nested exercises are built by position, so their values follow the order of the record's
  // fields. Reordering fields of the same type would put values in the wrong place without a
  // compile error.
  const BodySegmentExercise expected{
      .bodySegmentId = 4,
      .status = "RED",
      .label = "Hips",
      .prescribedExercises = {{31,
                               "Hip flexor stretch",
                               true,
                               45,
                               "https://cdn.test/31.mp4",
                               "https://cdn.test/31.png",
                               "https://cdn.test/31-cue.mp3",
                               "https://cdn.test/31-name.mp3",
                               {{1, 31, "Squeeze the glute"}, {2, 31, "Stay tall"}}},
                              {32, "Bridge", false, 30, "", "", "", "", {}}},
  };
  EXPECT_EQ(BodySegmentExercise::fromJson(kSegment), expected);
}

TEST(PrescribedExercise, MissingOrNullDurationAndMediaReadAsZeroAndEmpty) {
  // The first exercise is used because its duration and media are all filled, so a zero or empty
  // result can come from nothing but the edit below.
  const Json full = kSegment["prescribed_execises"][0];
  Json nulls = full;
  Json missing = full;
  // The same five keys are set to null in one copy and erased from the other, so both copies must
  // give the same record.
  for (const char* key : {"recommended_duration", "exercise_video", "exercise_image",
                          "exercise_audio_cue", "exercise_audio_name"}) {
    nulls[key] = nullptr;
    missing.erase(key);
  }
  for (const Json& json : {nulls, missing}) {
    SCOPED_TRACE(json.dump());
    const PrescribedExercise read = PrescribedExercise::fromJson(json);
    EXPECT_EQ(read.recommendedDuration, 0);
    EXPECT_EQ(read.exerciseVideo, "");
    EXPECT_EQ(read.exerciseImage, "");
    EXPECT_EQ(read.exerciseAudioCue, "");
    EXPECT_EQ(read.exerciseAudioName, "");
    // The cues are not among the edited keys, so both must survive. This shows that the defaults
    // touch nothing else.
    EXPECT_EQ(read.exerciseCues.size(), 2u);
    // The empty strings are written back, not nulls.
    const Json written = read.toJson();
    EXPECT_EQ(written.at("exercise_video"), "");
    EXPECT_EQ(written.at("exercise_audio_name"), "");
    // A missing duration therefore becomes an explicit 0 once the record is written, and the
    // difference between missing and zero is lost.
    EXPECT_EQ(written.at("recommended_duration"), 0);
  }
}

TEST(BodySegmentExercise, RefusesMissingKeysAndWrongTypesAtAnyDepth) {
  // The paths show how far down the fault was found. Replacing exercise 1 with an array is
  // reported at "prescribed_execises[1]", since no key inside it can be read, while a text
  // exercise_id in the first cue is reported at the cue's own key. The list of exercises and the
  // lists of cues are required even though an empty list is fine. The media keys may be missing or
  // null, but the number 0 is still a wrong type.
  const std::vector<Spoiled> cases = {
      {"/body_segment_id", "4", "body_segment_id"},
      {"/status", nullptr, "status"},
      {"/label", std::nullopt, "label"},
      {"/prescribed_execises", std::nullopt, "prescribed_execises"},
      {"/prescribed_execises", nullptr, "prescribed_execises"},
      {"/prescribed_execises/1", Json::array(), "prescribed_execises[1]"},
      {"/prescribed_execises/0/is_bilateral", std::nullopt, "prescribed_execises[0].is_bilateral"},
      {"/prescribed_execises/0/recommended_duration", 45.5,
       "prescribed_execises[0].recommended_duration"},
      {"/prescribed_execises/1/exercise_video", 0, "prescribed_execises[1].exercise_video"},
      {"/prescribed_execises/1/exercise_cues", std::nullopt,
       "prescribed_execises[1].exercise_cues"},
      {"/prescribed_execises/0/exercise_cues/1", "Stay tall",
       "prescribed_execises[0].exercise_cues[1]"},
      {"/prescribed_execises/0/exercise_cues/0/exercise_id", "31",
       "prescribed_execises[0].exercise_cues[0].exercise_id"},
  };
  // The helper edits a fresh copy of the fixture for each case, so the cases are independent and
  // their order does not matter.
  expectEachSpoiledFixtureFails(
      kSegment, cases, [](const Json& json) { return BodySegmentExercise::fromJson(json); });
}

TEST(BodySegmentExercise, OnlyTheWireSpellingOfTheExerciseKeyIsRead) {
  // The list is moved from "prescribed_execises" to the ordinary spelling, with its content
  // unchanged, so the key's name is the one thing wrong.
  Json json = testing::without(kSegment, "/prescribed_execises");
  json["prescribed_exercises"] = kSegment["prescribed_execises"];
  // The error names the wire spelling. Correcting that spelling in the reader alone would make
  // real bodies fail here.
  testing::expectTypeError([&] { (void)BodySegmentExercise::fromJson(json); },
                           "prescribed_execises");
}

TEST(BodySegmentExercise, WritesInOrderAndReadsBackEqual) {
  const BodySegmentExercise read = BodySegmentExercise::fromJson(kSegment);
  // This comparison covers key order at each level, down to the cues.
  EXPECT_EQ(read.toJson(), kSegment);
  // The second read starts from written JSON, so it checks that nothing is lost on the way out and
  // that equal records hash alike.
  expectEqualWithSameHash(BodySegmentExercise::fromJson(read.toJson()), read);
}

}  // namespace
}  // namespace kest::api::prescription
