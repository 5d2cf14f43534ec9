// The prescriptions as their pages read them: camelCase fields from the records, each segment's
// first position in the whole list, a card's exercise looked up safely, and the neighbours of a
// position with the clips fetched ahead for the next one only.
#include <gtest/gtest.h>

#include "features/prescriptions/prescriptions_qml.h"

namespace kest::test {
namespace {

using features::prescriptions::BodySegmentExercise;
using features::prescriptions::NextPrescription;
using features::prescriptions::PrescribedExercise;
using features::prescriptions::PreviousPrescription;
using features::prescriptions::valueOf;

PrescribedExercise exercise(std::int64_t id) {
  PrescribedExercise e;
  e.id = id;
  e.name = "Exercise " + std::to_string(id);
  e.recommendedDuration = 30;
  e.exerciseVideo = "https://media.example/v" + std::to_string(id) + ".mp4";
  e.exerciseImage = "https://media.example/i.png";
  e.exerciseAudioName = "https://media.example/name.mp3";
  e.exerciseCues = {{1, id, "Breathe"}, {2, id, "Keep your back straight"}};
  return e;
}

BodySegmentExercise segment(std::string label, std::vector<PrescribedExercise> exercises) {
  return {1, "RED", std::move(label), std::move(exercises)};
}

TEST(PrescriptionsValues, ASegmentStartsWhereTheSegmentsBeforeItEnd) {
  const auto value = valueOf(std::vector{segment("Hips", {exercise(11), exercise(12)}),
                                         segment("Neck", {}), segment("Knees", {exercise(21)})});
  ASSERT_EQ(value.bodySegmentExercises.size(), 3);
  EXPECT_EQ(value.bodySegmentExercises[0].firstPosition, 0);
  EXPECT_EQ(value.bodySegmentExercises[1].firstPosition, 2);
  EXPECT_EQ(value.bodySegmentExercises[2].firstPosition, 2);
  EXPECT_EQ(value.bodySegmentExercises[2].label, "Knees");

  const auto card = value.bodySegmentExercises[0].exerciseAt(1);
  EXPECT_EQ(card.id, 12.0);
  EXPECT_EQ(card.name, "Exercise 12");
  EXPECT_EQ(card.recommendedDuration, 30);
  EXPECT_EQ(card.exerciseVideo, "https://media.example/v12.mp4");
  EXPECT_EQ(card.exerciseImage, "https://media.example/i.png");
  EXPECT_EQ(card.exerciseAudioCue, "");
  EXPECT_EQ(card.formTips, (QStringList{"Breathe", "Keep your back straight"}));
}

TEST(PrescriptionsValues, ACardOutsideItsSegmentIsEmpty) {
  const auto value = valueOf(std::vector{segment("Hips", {exercise(11)})});
  const auto& hips = value.bodySegmentExercises[0];
  for (int index : {-1, 1, 5}) EXPECT_EQ(hips.exerciseAt(index).id, 0.0) << index;
}

TEST(PrescriptionsValues, OnlyTheNextExerciseHasClipsToFetchAhead) {
  const auto next = valueOf(NextPrescription{3, exercise(21)});
  EXPECT_TRUE(next.exists());
  EXPECT_EQ(next.index, 3);
  EXPECT_EQ(next.prescribedExercise.id, 21.0);
  EXPECT_EQ(next.clips,
            (QStringList{"https://media.example/v21.mp4", "https://media.example/name.mp3"}));

  const auto previous = valueOf(PreviousPrescription{0, exercise(11)});
  EXPECT_TRUE(previous.exists());
  EXPECT_EQ(previous.prescribedExercise.id, 11.0);
  EXPECT_TRUE(previous.clips.isEmpty());
}

TEST(PrescriptionsValues, NoNeighbourIsNotAnExerciseAtPositionZero) {
  for (const auto& none : {valueOf(NextPrescription{}), valueOf(PreviousPrescription{})}) {
    EXPECT_FALSE(none.exists());
    EXPECT_EQ(none.index, -1);
    EXPECT_TRUE(none.clips.isEmpty());
  }
}

}  // namespace
}  // namespace kest::test
