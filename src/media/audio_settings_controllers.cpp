/*
 * Defines the two module-long controller holders and the switch operations they share. Each
 * operation copies the current state, flips one field and hands the whole copy to setState, so the
 * other two switches keep their values. The two controllers are separate types with separate
 * holders, so a flip in one leaves the other alone.
 */
#include "media/audio_settings_controllers.h"

namespace kest::media {

const state::ControllerHolder<AudioSettingsController> audioSettingsControllerProvider =
    state::controller<AudioSettingsController>("audioSettingsControllerProvider",
                                               state::Lifetime::Module);

const state::ControllerHolder<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider =
        state::controller<PrescriptionAudioSettingsController>(
            "prescriptionAudioSettingsControllerProvider", state::Lifetime::Module);

void AudioSwitches::setAudioName() {
  AudioSettings next = state();
  next.audioName = !next.audioName;
  setState(next);
}

void AudioSwitches::setTimingCues() {
  AudioSettings next = state();
  next.timingCues = !next.timingCues;
  setState(next);
}

void AudioSwitches::setFormTips() {
  AudioSettings next = state();
  next.formTips = !next.formTips;
  setState(next);
}

}  // namespace kest::media
