/*
 * Chooses the holder of audio switches by screen: the workout has its own, otherwise the
 * prescription's is used.
 */
#include "media/exercise_kind.h"

#include "media/audio_settings_controllers.h"

namespace kest::media {

state::Holder<api::workout::AudioSettings> audioSettingsHolderFor(ExerciseKind kind) {
  if (kind == ExerciseKind::Workout) return audioSettingsControllerProvider;
  return prescriptionAudioSettingsControllerProvider;
}

}  // namespace kest::media
