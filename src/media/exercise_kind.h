// The two exercise screens that share the exercise player, and the rules in which they differ.
#pragma once

#include "api/records/audio_settings.h"
#include "state/container.h"

namespace kest::media {

enum class ExerciseKind {
  Prescription,  // the prescription exercise screen
  Workout,       // the workout exercise screen
};

// The timer's preset for an exercise of `durationSeconds`: the workout counts one second more.
[[nodiscard]] constexpr int timerPresetSeconds(ExerciseKind kind, int durationSeconds) {
  return kind == ExerciseKind::Workout ? durationSeconds + 1 : durationSeconds;
}

// The workout's timer runs from the start; the prescription's waits for its video.
[[nodiscard]] constexpr bool startsTimerAtOnce(ExerciseKind kind) {
  return kind == ExerciseKind::Workout;
}

// Going to the previous exercise stops the workout player first.
[[nodiscard]] constexpr bool stopsBeforePrevious(ExerciseKind kind) {
  return kind == ExerciseKind::Workout;
}

// The audio switches each screen reads.
[[nodiscard]] state::Holder<api::workout::AudioSettings> audioSettingsHolderFor(ExerciseKind kind);

}  // namespace kest::media
