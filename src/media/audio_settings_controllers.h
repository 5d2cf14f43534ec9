// The two independent sets of audio switches (exercise name, timing cues, form tips), for the
// workout runner and the prescription player; both live as long as the module, all on at first.
#pragma once

#include "api/records/audio_settings.h"
#include "state/container.h"

namespace kest::media {

using api::workout::AudioSettings;

// The operations flip their switch; they take no value.
class AudioSwitches : public state::Controller<AudioSettings> {
 public:
  AudioSettings build() override {
    return {.audioName = true, .timingCues = true, .formTips = true};
  }

  void setAudioName();
  void setTimingCues();
  void setFormTips();
};

class AudioSettingsController final : public AudioSwitches {};
class PrescriptionAudioSettingsController final : public AudioSwitches {};

extern const state::ControllerHolder<AudioSettingsController> audioSettingsControllerProvider;
extern const state::ControllerHolder<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider;

}  // namespace kest::media
