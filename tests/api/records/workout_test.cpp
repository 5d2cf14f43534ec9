// Generated workouts: body, blocks, exercises and their exercise data, read strictly and written
// back in field order.
#include "api/records/workout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "record_test_support.h"

namespace kest::api::workout {
namespace {

using namespace std::chrono;
using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// Every key, in the order the writers emit them, and values in the form they are written.
const Json kWorkout = Json::parse(R"({
  "id": 900,
  "workout_template_body": {
    "workout_name": "Morning mobility",
    "workout_blocks": [
      {"exercises": [
         {"reps": 10, "rest": 30, "sets": 2, "duration": 40, "is_amrap": false, "is_timed": true,
          "exercise_id": "17", "exercise_type": "mobility",
          "exercise_data": {
            "id": 17, "name": "Cat cow", "is_bilateral": false, "tags": ["spine", "warm-up"],
            "recommended_duration": 40,
            "exercise_video_url": "https://cdn.test/17.mp4",
            "exercise_image_url": "https://cdn.test/17.png",
            "exercise_equipment": [{"id": 3, "label": "Mat"}],
            "exercise_cues": [
              {"id": 1, "exercise_id": 17, "label": "Breathe out as you round",
               "created_at": "2024-03-05T08:09:10.250Z", "updated_at": "2024-03-06T00:00:00.000Z"},
              {"id": 2, "exercise_id": 17, "label": "Move slowly",
               "created_at": "2024-03-05T08:09:10.000Z", "updated_at": "2024-03-05T08:09:10.000Z"}
            ],
            "exercise_audio_cue_url": "https://cdn.test/17-cue.mp3",
            "exercise_audio_name_url": "https://cdn.test/17-name.mp3"},
          "block_name": "Warm-up"},
         {"reps": 0, "rest": 15, "sets": 1, "duration": 60, "is_amrap": true, "is_timed": false,
          "exercise_id": "18", "exercise_type": "strength",
          "exercise_data": {
            "id": 18, "name": "Squat", "is_bilateral": false, "tags": [],
            "recommended_duration": 0, "exercise_video_url": "", "exercise_image_url": "",
            "exercise_equipment": [], "exercise_cues": [],
            "exercise_audio_cue_url": "", "exercise_audio_name_url": ""},
          "block_name": null}
       ],
       "block_name": "Warm-up", "number_of_repetitions": 2, "block_description": "Easy start"},
      {"exercises": [], "block_name": "Cool-down", "number_of_repetitions": 1,
       "block_description": ""}
    ],
    "workout_duration": 20,
    "workout_modality": "Mobility",
    "workout_description": "A gentle start",
    "workout_area_of_body": "Full body",
    "required_equipment_labels": ["Mat"]
  },
  "partner_id": 3,
  "created_at": "2024-03-05T08:09:10.250Z",
  "updated_at": "2024-03-05T08:09:10.250"
})");

// The exercise is copied out of the fixture at the first call and then shared. It is returned as
// const, so a test that wants to change it must make its own copy, as the editing helpers do by
// taking their document by value.
const Json& firstExercise() {
  static const Json exercise =
      kWorkout["workout_template_body"]["workout_blocks"][0]["exercises"][0];
  return exercise;
}

TEST(Workout, ReadsTheWholeTree) {
  const Workout w = Workout::fromJson(kWorkout);
  EXPECT_EQ(w.id, 900);
  EXPECT_EQ(w.partnerId, 3);
  // The two timestamps hold the same moment to the millisecond. They differ in the flag, which is
  // true for the text ending in "Z" and false for the one without it, so the reader must keep that
  // difference.
  EXPECT_EQ(w.createdAt, (DateTime{sys_days{2024y / March / 5} + 8h + 9min + 10s + 250ms, true}));
  EXPECT_EQ(w.updatedAt, (DateTime{sys_days{2024y / March / 5} + 8h + 9min + 10s + 250ms, false}));

  const WorkoutTemplateBody& body = w.workoutTemplateBody;
  EXPECT_EQ(body.workoutName, "Morning mobility");
  EXPECT_EQ(body.workoutDuration, 20);
  EXPECT_EQ(body.workoutAreaOfBody, "Full body");
  EXPECT_EQ(body.requiredEquipmentLabels, std::vector<std::string>{"Mat"});
  // ASSERT stops the test if the count is wrong, because the lines below index into the list and
  // would read past its end.
  ASSERT_EQ(body.workoutBlocks.size(), 2u);
  // The second block is compared whole. It has no exercises and an empty description, and both are
  // valid.
  EXPECT_EQ(body.workoutBlocks[1], (WorkoutBlock{{}, "Cool-down", 1, ""}));

  const WorkoutBlock& warmUp = body.workoutBlocks[0];
  EXPECT_EQ(warmUp.blockName, "Warm-up");
  EXPECT_EQ(warmUp.numberOfRepetitions, 2);
  ASSERT_EQ(warmUp.workoutExercises.size(), 2u);
  const WorkoutExercise& catCow = warmUp.workoutExercises[0];
  EXPECT_EQ(catCow.duration, 40);
  EXPECT_TRUE(catCow.isTimed);
  // The fixture holds this id as the text "17", and the record holds it as a number.
  EXPECT_EQ(catCow.exerciseId, 17);
  // The exercise has a block name of its own, which is read separately from the name of the block
  // around it.
  EXPECT_EQ(catCow.blockName, "Warm-up");
  EXPECT_EQ(catCow.exerciseData.exerciseEquipment, (std::vector<Equipment>{{3, "Mat"}}));
  EXPECT_EQ(catCow.exerciseData.exerciseCues.at(1).label, "Move slowly");
  EXPECT_EQ(catCow.exerciseData.exerciseAudioNameUrl, "https://cdn.test/17-name.mp3");
  // The second exercise has a null block name, which stays absent and does not turn into an empty
  // string or take the block's name.
  EXPECT_EQ(warmUp.workoutExercises[1].blockName, std::nullopt);
}

TEST(Workout, RefusesMissingKeysAndWrongTypesAtAnyDepth) {
  // The first three strings are JSON pointers, used to find the value to spoil. The fourth is the
  // same place in the dotted form that errors use, so "/workout_blocks/0" in the one is
  // "workout_blocks[0]" in the other. If the fixture's nesting changes, both forms have to change
  // with it.
  const std::string block = "/workout_template_body/workout_blocks/0";
  const std::string exercise = block + "/exercises/0";
  const std::string cue = exercise + "/exercise_data/exercise_cues/0";
  const std::string path = "workout_template_body.workout_blocks[0].exercises[0]";
  // Several cases mark the borders between rules. An exercise's exercise_id may be a number or
  // text, but a cue's must be an integer, so "17" is refused there. The duration 12.0 fails like
  // 12.5. A block's exercises may be missing, but an object in their place is an error. Times must
  // be real dates in the expected text form: "5 March 2024", the number 1709626150 and 30 February
  // are all refused.
  const std::vector<Spoiled> cases = {
      {"/id", "900", "id"},
      {"/workout_template_body", std::nullopt, "workout_template_body"},
      {"/workout_template_body", Json::array(), "workout_template_body"},
      {"/created_at", std::nullopt, "created_at"},
      {"/created_at", "5 March 2024", "created_at"},
      {"/updated_at", 1709626150, "updated_at"},
      {"/workout_template_body/workout_blocks", std::nullopt,
       "workout_template_body.workout_blocks"},
      {"/workout_template_body/workout_blocks", nullptr, "workout_template_body.workout_blocks"},
      {"/workout_template_body/workout_duration", 20.5, "workout_template_body.workout_duration"},
      {"/workout_template_body/required_equipment_labels/0", 3,
       "workout_template_body.required_equipment_labels[0]"},
      {block + "/exercises", Json::object(), "workout_template_body.workout_blocks[0].exercises"},
      {block + "/block_name", std::nullopt, "workout_template_body.workout_blocks[0].block_name"},
      {block + "/number_of_repetitions", 2.0,
       "workout_template_body.workout_blocks[0].number_of_repetitions"},
      {exercise + "/duration", 12.5, path + ".duration"},
      {exercise + "/duration", 12.0, path + ".duration"},
      {exercise + "/is_amrap", nullptr, path + ".is_amrap"},
      {exercise + "/exercise_id", std::nullopt, path + ".exercise_id"},
      {exercise + "/exercise_id", nullptr, path + ".exercise_id"},
      {exercise + "/exercise_id", true, path + ".exercise_id"},
      {exercise + "/exercise_data", std::nullopt, path + ".exercise_data"},
      {exercise + "/block_name", 1, path + ".block_name"},
      {exercise + "/exercise_data/is_bilateral", "no", path + ".exercise_data.is_bilateral"},
      {exercise + "/exercise_data/tags/1", nullptr, path + ".exercise_data.tags[1]"},
      {exercise + "/exercise_data/exercise_equipment/0/label", std::nullopt,
       path + ".exercise_data.exercise_equipment[0].label"},
      {cue + "/created_at", std::nullopt, path + ".exercise_data.exercise_cues[0].created_at"},
      {cue + "/updated_at", "2024-02-30T00:00:00Z",
       path + ".exercise_data.exercise_cues[0].updated_at"},
      {cue + "/exercise_id", "17", path + ".exercise_data.exercise_cues[0].exercise_id"},
  };
  // The same complete workout is the base for each case, so a fault deep in the tree also shows
  // that the error passes up through all the readers above it.
  expectEachSpoiledFixtureFails(kWorkout, cases,
                                [](const Json& json) { return Workout::fromJson(json); });
}

TEST(Workout, DefaultedKeysMayBeMissingOrNull) {
  const std::string block = "/workout_template_body/workout_blocks/0";
  // The body is read once with the keys removed and once with them set to null, and both must give
  // the same defaults.
  for (const bool asNull : {false, true}) {
    SCOPED_TRACE(asNull ? "null" : "missing");
    // Editing starts from a fresh copy in each round, because removing a key that an earlier round
    // had already changed would mix the two cases.
    Json json = kWorkout;
    for (const std::string& pointer :
         {std::string("/workout_template_body/required_equipment_labels"), block + "/exercises",
          block + "/block_description"}) {
      // The edits pile up in one document, so all three keys are gone or null at the same time.
      // Removing a key that does not exist throws, which catches a misspelt pointer.
      json = asNull ? testing::with(json, pointer, nullptr) : testing::without(json, pointer);
    }
    const Workout w = Workout::fromJson(json);
    EXPECT_TRUE(w.workoutTemplateBody.requiredEquipmentLabels.empty());
    // Block 0 has two exercises in the fixture, so an empty list here comes from the default.
    EXPECT_TRUE(w.workoutTemplateBody.workoutBlocks[0].workoutExercises.empty());
    EXPECT_EQ(w.workoutTemplateBody.workoutBlocks[0].blockDescription, "");
  }
}

TEST(Workout, WritesInFieldOrderAndReadsBackEqual) {
  const Workout read = Workout::fromJson(kWorkout);
  // This works because the fixture is already in written form: exercise ids are text, times have
  // three digits of milliseconds, and the null block name is spelled out. A time without "Z" must
  // also be written without it. Changing any of these in the fixture would make the comparison
  // fail although the body could still be read.
  EXPECT_EQ(read.toJson(), kWorkout);
  // Equality covers the nested blocks, exercises and cues, so the hash must agree for the whole
  // tree too.
  expectEqualWithSameHash(Workout::fromJson(read.toJson()), read);
}

TEST(WorkoutExercise, ExerciseIdIsReadFromNumberOrTextAndWrittenAsText) {
  struct Case {
    Json id;
    std::int64_t expected;
  };
  // The number 17.9 becomes 17 and the text " -4 " becomes -4. Text that is no number, such as
  // "abc", gives 0 without an error, so an id of 0 may mean that the text could not be read.
  const std::vector<Case> cases = {{17, 17}, {"17", 17}, {17.9, 17}, {"abc", 0}, {" -4 ", -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.dump());
    const WorkoutExercise read =
        WorkoutExercise::fromJson(testing::with(firstExercise(), "/exercise_id", c.id));
    EXPECT_EQ(read.exerciseId, c.expected);
    // The id is written as text whatever form it came in, so 17, "17" and 17.9 all come out as
    // "17".
    EXPECT_EQ(read.toJson().at("exercise_id"), Json(std::to_string(c.expected)));
  }
}

TEST(WorkoutExercise, BlockNameStaysAbsentWhenMissingOrNull) {
  // One input lacks the key and the other has it as null. The fixture's own value is "Warm-up", so
  // an edit that did nothing would be noticed.
  const Json missing = testing::without(firstExercise(), "/block_name");
  const Json null = testing::with(firstExercise(), "/block_name", nullptr);
  for (const Json& json : {missing, null}) {
    const WorkoutExercise read = WorkoutExercise::fromJson(json);
    EXPECT_EQ(read.blockName, std::nullopt);
    // The key is written as null and not left out. at() throws when a key is missing, so this
    // checks that it is there as well.
    EXPECT_TRUE(read.toJson().at("block_name").is_null());
  }
}

TEST(ExerciseData, EmptyObjectIsAValidExercise) {
  // No key of the exercise data is required, in contrast to the exercise around it, which must
  // have its exercise_data key.
  const ExerciseData read = ExerciseData::fromJson(Json::object());
  // The result must equal a default-made record, so the reader's defaults and the initial values
  // of the fields have to agree. A change to one needs the same change to the other.
  EXPECT_EQ(read, ExerciseData{});
  EXPECT_EQ(read.id, 0);
  EXPECT_FALSE(read.isBilateral);
  EXPECT_EQ(read.name, "");
  EXPECT_TRUE(read.tags.empty());
  EXPECT_TRUE(read.exerciseCues.empty());
  // With no cues the list of labels is empty, and no special case is needed by the caller.
  EXPECT_TRUE(read.getExerciseCues().empty());
  // Nulls read like missing keys.
  Json nulls = firstExercise()["exercise_data"];
  // value refers to the element inside nulls, so the assignment changes the document itself.
  // Running over the keys that are there also covers a key added to the fixture later.
  for (auto& [key, value] : nulls.items()) value = nullptr;
  EXPECT_EQ(ExerciseData::fromJson(nulls), ExerciseData{});
}

TEST(ExerciseData, GetExerciseCuesListsTheLabelsInOrder) {
  const ExerciseData data = ExerciseData::fromJson(firstExercise()["exercise_data"]);
  // The labels come in the order of the cues, and the ids and times are left out.
  EXPECT_EQ(data.getExerciseCues(),
            (std::vector<std::string>{"Breathe out as you round", "Move slowly"}));
}

TEST(WorkoutRecords, ListsCompareElementByElementInOrder) {
  // The first block is taken because it has two different exercises, and its first exercise has
  // two different tags, so swapping either pair gives a list that really differs.
  const WorkoutBlock block = Workout::fromJson(kWorkout).workoutTemplateBody.workoutBlocks[0];
  WorkoutBlock sameOrder = block;
  expectEqualWithSameHash(sameOrder, block);

  WorkoutBlock swapped = block;
  // The same two exercises are present after the swap, so nothing but their order can make the
  // blocks unequal.
  std::swap(swapped.workoutExercises[0], swapped.workoutExercises[1]);
  EXPECT_NE(swapped, block);

  ExerciseData tagsSwapped = block.workoutExercises[0].exerciseData;
  // The same rule is checked one level further down, for a list of plain texts.
  std::swap(tagsSwapped.tags[0], tagsSwapped.tags[1]);
  EXPECT_NE(tagsSwapped, block.workoutExercises[0].exerciseData);
}

TEST(WorkoutRecords, ChangingACopysListLeavesTheRecordUnchanged) {
  // Records are values: a copy owns its lists, so changing them cannot reach the original.
  const Workout original = Workout::fromJson(kWorkout);
  Workout copy = original;
  // This drops the empty second block from the copy. Block 0 is still there, so the next line can
  // index it.
  copy.workoutTemplateBody.workoutBlocks.pop_back();
  // This change lies deep inside nested lists, where a copy that shared its inner lists with the
  // original would give itself away.
  copy.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].exerciseData.tags.push_back("x");
  EXPECT_EQ(original.workoutTemplateBody.workoutBlocks.size(), 2u);
  // The original is compared with a fresh read of the fixture, not with the copy, so a change that
  // reached it at any level would be seen.
  EXPECT_EQ(original, Workout::fromJson(kWorkout));
  EXPECT_NE(copy, original);
}

}  // namespace
}  // namespace kest::api::workout
