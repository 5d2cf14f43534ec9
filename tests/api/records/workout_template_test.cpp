// Ready-made session templates, their categories, and the generator's attribute choices.
#include "api/records/workout_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_test_support.h"

namespace kest::api::workout {
namespace {

using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// Each optional key carries a non-empty value, so a reader that dropped one would return a default
// and fail the full comparison below. The keys are in the writer's order for the round-trip test.
const Json kTemplate = Json::parse(R"({
  "id": 5, "name": "Desk break", "num_exercises": 6,
  "link_to_image": "https://cdn.test/desk.png", "modality": "Mobility", "duration": 10,
  "area_of_body": "Upper body", "equipment_needed": [3, 4], "tags": ["office", "short"],
  "description": "Loosen up between meetings"
})");

TEST(WorkoutTemplate, ReadsEveryField) {
  const WorkoutTemplate expected{
      .id = 5,
      .name = "Desk break",
      .numExercises = 6,
      .linkToImage = "https://cdn.test/desk.png",
      .modality = "Mobility",
      .duration = 10,
      .areaOfBody = "Upper body",
      .equipmentNeeded = {3, 4},
      .tags = {"office", "short"},
      .description = "Loosen up between meetings",
  };
  EXPECT_EQ(WorkoutTemplate::fromJson(kTemplate), expected);
}

TEST(WorkoutTemplate, OnlyTheFiveRequiredKeysAreNeeded) {
  // The image link, area of body, equipment, tags and description are left out.
  const Json minimal = Json::parse(
      R"({"id": 5, "name": "Desk break", "num_exercises": 6, "modality": "Mobility",
          "duration": 10})");
  const WorkoutTemplate read = WorkoutTemplate::fromJson(minimal);
  // The missing texts read as empty strings and the missing lists as empty lists, so code using a
  // template needs no check for null.
  EXPECT_EQ(read, (WorkoutTemplate{5, "Desk break", 6, "", "Mobility", 10, "", {}, {}, ""}));
}

TEST(WorkoutTemplate, RefusesMissingKeysAndWrongTypes) {
  // Optional does not mean loosely typed. The equipment list may be missing, but the text "3,4" is
  // not split into numbers, and false is not accepted as an image link. For a wrong element the
  // path gives its index, as in "equipment_needed[1]" for 4.5.
  const std::vector<Spoiled> cases = {
      {"/id", std::nullopt, "id"},
      {"/name", nullptr, "name"},
      {"/num_exercises", "6", "num_exercises"},
      {"/modality", std::nullopt, "modality"},
      {"/duration", 30.5, "duration"},
      {"/duration", std::nullopt, "duration"},
      {"/equipment_needed", "3,4", "equipment_needed"},
      {"/equipment_needed/1", 4.5, "equipment_needed[1]"},
      {"/tags/0", Json::object(), "tags[0]"},
      {"/link_to_image", false, "link_to_image"},
  };
  expectEachSpoiledFixtureFails(kTemplate, cases,
                                [](const Json& json) { return WorkoutTemplate::fromJson(json); });
}

TEST(WorkoutTemplate, WritesInOrderAndReadsBackEqual) {
  const WorkoutTemplate read = WorkoutTemplate::fromJson(kTemplate);
  // The whole fixture must come back with its keys in the same order, including the optional ones.
  EXPECT_EQ(read.toJson(), kTemplate);
  expectEqualWithSameHash(WorkoutTemplate::fromJson(read.toJson()), read);
}

TEST(WorkoutCategory, ReadsNameWithDefaultsAndNestedTemplates) {
  // The name is the one key a category needs. Without tags and templates it still reads, with two
  // empty lists.
  const WorkoutCategory bare = WorkoutCategory::fromJson(Json::parse(R"({"name": "Quick"})"));
  EXPECT_EQ(bare, (WorkoutCategory{"Quick", {}, {}}));

  // The keys are listed in the order the writer uses, because this object is compared with the
  // written result further down.
  const Json full = {{"name", "Office"},
                     {"tags", Json::array({"office"})},
                     {"workout_templates", Json::array({kTemplate})}};
  const WorkoutCategory read = WorkoutCategory::fromJson(full);
  // The template nested in the category must equal the same JSON read on its own, so nesting
  // changes nothing about how it is read.
  EXPECT_EQ(read.workoutTemplates,
            std::vector<WorkoutTemplate>{WorkoutTemplate::fromJson(kTemplate)});
  EXPECT_EQ(read.toJson(), full);

  // The last case spoils a key inside the nested template and expects the category's list and
  // index in front of the template's own key.
  const std::vector<Spoiled> cases = {
      {"/name", std::nullopt, "name"},
      {"/tags", "office", "tags"},
      {"/workout_templates/0/duration", "10", "workout_templates[0].duration"},
  };
  expectEachSpoiledFixtureFails(full, cases,
                                [](const Json& json) { return WorkoutCategory::fromJson(json); });
}

// The capitals belong to the wire format and are not a matter of style: the reader looks for these
// exact keys.
const Json kAttributes = Json::parse(
    R"({"Modality": ["Mobility", "Strength"], "Duration": [10, 20], "Area_of_body": ["Core"]})");

TEST(TemplateAttributes, ReadsCapitalisedKeys) {
  EXPECT_EQ(TemplateAttributes::fromJson(kAttributes),
            (TemplateAttributes{{"Mobility", "Strength"}, {10, 20}, {"Core"}}));
  const TemplateAttributes read = TemplateAttributes::fromJson(kAttributes);
  // The capitals must be written back too, and in this order.
  EXPECT_EQ(read.toJson(), kAttributes);
  expectEqualWithSameHash(TemplateAttributes::fromJson(read.toJson()), read);
}

TEST(TemplateAttributes, KeysAreCaseSensitiveAndListsRequired) {
  Json lowerCase = testing::without(kAttributes, "/Modality");
  // The list itself is kept and moved under the lower-case key, so the failure can come from the
  // key's case alone.
  lowerCase["modality"] = kAttributes["Modality"];
  testing::expectTypeError([&] { (void)TemplateAttributes::fromJson(lowerCase); }, "Modality");

  // Unlike the lists of a template or a category, these may be neither missing nor null. The
  // durations must be JSON integers, so 10.0 is refused as well as the text "20".
  const std::vector<Spoiled> cases = {
      {"/Duration", std::nullopt, "Duration"},
      {"/Area_of_body", nullptr, "Area_of_body"},
      {"/Duration/1", "20", "Duration[1]"},
      {"/Duration/0", 10.0, "Duration[0]"},
  };
  expectEachSpoiledFixtureFails(
      kAttributes, cases, [](const Json& json) { return TemplateAttributes::fromJson(json); });
}

}  // namespace
}  // namespace kest::api::workout
