// Assessments with their answer options and type, and the user's stored answers.
#include "api/records/assessment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/user_assessment_value.h"
#include "record_test_support.h"

namespace kest::api {
namespace {

using testing::expectEachSpoiledFixtureFails;
using testing::expectEqualWithSameHash;
using testing::Spoiled;

// Every key, in the order the writer emits them.
const Json kAssessment = Json::parse(R"({
  "id": 12, "partner_id": 3, "label": "Deep squat",
  "assessment_thumbnail": "https://cdn.test/squat.png",
  "assessment_video": "https://cdn.test/squat.mp4",
  "assessment_type": "Multiple Choice",
  "assessment_series_id": 4, "assessment_category_id": null,
  "cues": ["Feet flat", "Arms up"],
  "description": "How low can you go?",
  "available_assessment_values": [
    {"id": 1, "description": "Heels lift", "assessment_id": 12, "value": "1",
     "assessment_value_image": "https://cdn.test/1.png"},
    {"id": 2, "description": "Full depth", "assessment_id": 12, "value": "3",
     "assessment_value_image": ""}
  ],
  "is_bilateral": true,
  "assessment_question": "Which picture looks like you?",
  "answering_directions": "Pick one",
  "sub_assessment_order": 2,
  "primary_assessment_id": 9
})");

// Drives both records through fromJson and toJson with two constant fixtures, which tests copy
// before changing. Assessment is read in full, with its optional keys gone or null, and with one
// spoiled value at a time; then it is written and read back, where equality and hash must survive.
// This helper supplies the form without optional keys: it drops eight keys at the top and the
// image of the first answer option, leaving the second option whole. A key added to the record as
// optional belongs in this list and in the null list of the defaults test.
Json minimalAssessment() {
  Json json = kAssessment;
  for (const char* key : {"assessment_thumbnail", "assessment_video", "assessment_series_id",
                          "assessment_category_id", "assessment_question", "answering_directions",
                          "sub_assessment_order", "primary_assessment_id"})
    json.erase(key);
  json["available_assessment_values"][0].erase("assessment_value_image");
  return json;
}

TEST(Assessment, ReadsEveryField) {
  // The null category id of the fixture must come out as an empty optional, and the second
  // option's empty image as an empty string. hasUserData has no key in the fixture and stays
  // false.
  const Assessment expected{
      .id = 12,
      .partnerId = 3,
      .label = "Deep squat",
      .assessmentThumbnail = "https://cdn.test/squat.png",
      .assessmentVideo = "https://cdn.test/squat.mp4",
      .assessmentType = AssessmentType::multipleChoice,
      .assessmentSeriesId = 4,
      .assessmentCategoryId = std::nullopt,
      .cues = {"Feet flat", "Arms up"},
      .description = "How low can you go?",
      .availableAssessmentValues = {{1, "Heels lift", 12, "1", "https://cdn.test/1.png"},
                                    {2, "Full depth", 12, "3", ""}},
      .isBilateral = true,
      .hasUserData = false,
      .assessmentQuestion = "Which picture looks like you?",
      .answeringDirections = "Pick one",
      .subAssessmentOrder = 2,
      .primaryAssessmentId = 9,
  };
  EXPECT_EQ(Assessment::fromJson(kAssessment), expected);
}

TEST(Assessment, OptionalKeysMissingOrNullTakeTheirDefaults) {
  // The second form keeps the keys but sets them to null; both forms have to read alike.
  Json nulls = kAssessment;
  for (const char* key : {"assessment_thumbnail", "assessment_video", "assessment_series_id",
                          "assessment_category_id", "assessment_question", "answering_directions",
                          "sub_assessment_order", "primary_assessment_id"})
    nulls[key] = nullptr;
  nulls["available_assessment_values"][0]["assessment_value_image"] = nullptr;

  for (const Json& json : {minimalAssessment(), nulls}) {
    SCOPED_TRACE(json.dump());
    const Assessment a = Assessment::fromJson(json);
    // Texts fall back to "" and the sub-assessment order to 0, but ids become empty optionals, so
    // a missing id cannot be mistaken for id 0.
    EXPECT_EQ(a.assessmentThumbnail, "");
    EXPECT_EQ(a.assessmentVideo, "");
    EXPECT_EQ(a.assessmentSeriesId, std::nullopt);
    EXPECT_EQ(a.assessmentCategoryId, std::nullopt);
    EXPECT_EQ(a.assessmentQuestion, "");
    EXPECT_EQ(a.answeringDirections, "");
    EXPECT_EQ(a.subAssessmentOrder, 0);
    EXPECT_EQ(a.primaryAssessmentId, std::nullopt);
    // Only option 0 lost its image in the two fixtures, hence the index.
    EXPECT_EQ(a.availableAssessmentValues.at(0).assessmentValueImage, "");
    EXPECT_EQ(a.label, "Deep squat");
  }
}

TEST(Assessment, RefusesMissingRequiredKeysAndWrongTypes) {
  // Each case holds a JSON pointer to the spot, the value put there, or nullopt to remove the key,
  // and the path the error must name. The pointer /available_assessment_values/1/value is thus
  // reported as available_assessment_values[1].value. Note that nullopt and nullptr differ: the
  // first removes the key, the second writes a JSON null. Numbers are strict: 12.0 is refused as
  // an id although its value is whole.
  const std::vector<Spoiled> cases = {
      {"/id", std::nullopt, "id"},
      {"/id", 12.0, "id"},
      {"/partner_id", "3", "partner_id"},
      {"/label", std::nullopt, "label"},
      {"/assessment_type", std::nullopt, "assessment_type"},
      {"/assessment_type", "Dropdown", "assessment_type"},
      {"/assessment_type", "multiple choice", "assessment_type"},
      {"/assessment_type", 1, "assessment_type"},
      {"/cues", std::nullopt, "cues"},
      {"/cues", "Feet flat", "cues"},
      {"/cues/1", 2, "cues[1]"},
      {"/description", nullptr, "description"},
      {"/available_assessment_values", std::nullopt, "available_assessment_values"},
      {"/available_assessment_values/1", "3", "available_assessment_values[1]"},
      {"/available_assessment_values/1/value", std::nullopt,
       "available_assessment_values[1].value"},
      {"/available_assessment_values/0/assessment_id", 12.5,
       "available_assessment_values[0].assessment_id"},
      {"/available_assessment_values/0/assessment_value_image", false,
       "available_assessment_values[0].assessment_value_image"},
      {"/is_bilateral", std::nullopt, "is_bilateral"},
      {"/is_bilateral", nullptr, "is_bilateral"},
      {"/is_bilateral", "true", "is_bilateral"},
      // An optional key is still typed.
      {"/assessment_thumbnail", 5, "assessment_thumbnail"},
      {"/assessment_series_id", 4.0, "assessment_series_id"},
      {"/sub_assessment_order", "2", "sub_assessment_order"},
  };
  expectEachSpoiledFixtureFails(kAssessment, cases,
                                [](const Json& json) { return Assessment::fromJson(json); });
  // With an array in place of the record itself there is no key to name, so the reported path is
  // empty.
  testing::expectTypeError([] { (void)Assessment::fromJson(Json::array({kAssessment})); }, "");
}

TEST(Assessment, WritesSixteenKeysInOrderAndReadsBackEqual) {
  const Assessment read = Assessment::fromJson(kAssessment);
  EXPECT_EQ(read.toJson(), kAssessment);  // ordered: same keys in the same order
  // Reading the written form again must also give the same hash, not just an equal record.
  expectEqualWithSameHash(Assessment::fromJson(read.toJson()), read);

  // Absent optionals are written as null, defaults as themselves.
  const Assessment minimal = Assessment::fromJson(minimalAssessment());
  // The keys that were missing on input are present on output; at() would throw if the writer had
  // left one out.
  const Json written = minimal.toJson();
  EXPECT_TRUE(written.at("assessment_series_id").is_null());
  EXPECT_TRUE(written.at("primary_assessment_id").is_null());
  EXPECT_EQ(written.at("assessment_thumbnail"), "");
  EXPECT_EQ(written.at("sub_assessment_order"), 0);
  // Nulls written for absent ids read back as absent, so the short and the written form describe
  // the same record.
  EXPECT_EQ(Assessment::fromJson(written), minimal);
}

TEST(Assessment, UserDataIsNeverOnTheWire) {
  Assessment answered = Assessment::fromJson(kAssessment);
  answered.hasUserData = true;
  // The flag does take part in equality, so two records can differ and still write the same JSON.
  // A round trip through JSON therefore loses it.
  EXPECT_NE(answered, Assessment::fromJson(kAssessment));
  EXPECT_EQ(answered.toJson(), kAssessment);

  Json claimed = kAssessment;
  // A key of that name in the input is ignored: neither an error nor a way to set the flag.
  claimed["has_user_data"] = true;
  EXPECT_FALSE(Assessment::fromJson(claimed).hasUserData);
}

TEST(AssessmentType, WireStringsAndTextForm) {
  struct Case {
    AssessmentType type;
    std::string wire;
    std::string text;
  };
  // The wire strings follow no common pattern: hyphen or space, second word capitalised or not.
  // They have to be matched to the letter and cannot be derived from the enumerator names.
  const std::vector<Case> cases = {
      {AssessmentType::dropdown, "Drop-down", "AssessmentType.dropdown"},
      {AssessmentType::videoSlider, "Video-Slider", "AssessmentType.videoSlider"},
      {AssessmentType::multipleChoice, "Multiple Choice", "AssessmentType.multipleChoice"},
      {AssessmentType::discreteSlider, "Discrete slider", "AssessmentType.discreteSlider"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(toWireString(c.type), c.wire);
    EXPECT_EQ(assessmentTypeFromWire(c.wire), c.type);
    EXPECT_EQ(toString(c.type), c.text);
    // The same string is also sent through the whole record, so the reader of the assessment_type
    // key is tied to this mapping.
    EXPECT_EQ(
        Assessment::fromJson(testing::with(kAssessment, "/assessment_type", c.wire)).assessmentType,
        c.type);
  }
  // Near misses in case or punctuation give nullopt instead of a guess or a default; the record
  // reader turns such a string into an error for assessment_type.
  for (const char* wrong : {"Dropdown", "drop-down", "Discrete Slider", "Video Slider", ""})
    EXPECT_EQ(assessmentTypeFromWire(wrong), std::nullopt) << wrong;
}

// A two-sided answer: value is null and the sides carry the texts. Answers are strings here, even
// when they look like numbers.
const Json kUserValue = Json::parse(R"({
  "id": 5, "user_id": "u1", "kest_user_id": 77, "partner_id": 3, "assessment_id": 12,
  "value": null, "left_value": "2", "right_value": "3"
})");

TEST(UserAssessmentValue, ReadsOneSidedAndBilateralAnswers) {
  const UserAssessmentValue bilateral = UserAssessmentValue::fromJson(kUserValue);
  EXPECT_EQ(bilateral, (UserAssessmentValue{5, "u1", 77, 3, 12, std::nullopt, "2", "3"}));

  // The one-sided form leaves out left_value and right_value altogether, which must read the same
  // as null.
  const Json oneSided = Json::parse(
      R"({"id": 6, "user_id": "u1", "kest_user_id": 77, "partner_id": 3, "assessment_id": 13,
          "value": "4"})");
  EXPECT_EQ(UserAssessmentValue::fromJson(oneSided),
            (UserAssessmentValue{6, "u1", 77, 3, 13, "4", std::nullopt, std::nullopt}));
}

TEST(UserAssessmentValue, RefusesWrongTypes) {
  // left_value may be absent, but if present it must be text, so the number 2 is refused.
  const std::vector<Spoiled> cases = {
      {"/user_id", 1, "user_id"},
      {"/kest_user_id", std::nullopt, "kest_user_id"},
      {"/assessment_id", "12", "assessment_id"},
      {"/left_value", 2, "left_value"},
  };
  expectEachSpoiledFixtureFails(
      kUserValue, cases, [](const Json& json) { return UserAssessmentValue::fromJson(json); });
}

TEST(UserAssessmentValue, WritesEightKeysWithNullsAndReadsBackEqual) {
  const UserAssessmentValue value = UserAssessmentValue::fromJson(kUserValue);
  // The null value has to be written as a key with null, not skipped, or the comparison with the
  // fixture fails.
  EXPECT_EQ(value.toJson(), kUserValue);
  expectEqualWithSameHash(UserAssessmentValue::fromJson(value.toJson()), value);
}

}  // namespace
}  // namespace kest::api
