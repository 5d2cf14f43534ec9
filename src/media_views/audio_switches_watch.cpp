#include "media_views/audio_switches_watch.h"

namespace kest::media_views {

void AudioSwitchesWatch::setKind(Kind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  emit kindChanged();
  resubscribe();
}

void AudioSwitchesWatch::setAudioName() {
  flip(&media::AudioSwitches::setAudioName);
}

void AudioSwitchesWatch::setTimingCues() {
  flip(&media::AudioSwitches::setTimingCues);
}

void AudioSwitchesWatch::setFormTips() {
  flip(&media::AudioSwitches::setFormTips);
}

void AudioSwitchesWatch::flip(void (media::AudioSwitches::*toggle)()) {
  const auto run = [toggle](media::AudioSwitches& switches) { (switches.*toggle)(); };
  if (kind_ == Kind::workout)
    act(media::audioSettingsControllerProvider, run);
  else
    act(media::prescriptionAudioSettingsControllerProvider, run);
}

state::Subscription AudioSwitchesWatch::subscribe(state::Container& container) {
  const auto store = [this](const media::AudioSettings* settings) {
    value_ = settings
                 ? AudioSettingsValue{settings->audioName, settings->timingCues, settings->formTips}
                 : AudioSettingsValue{};
  };
  if (kind_ == Kind::workout)
    return watch(container, media::audioSettingsControllerProvider, store);
  return watch(container, media::prescriptionAudioSettingsControllerProvider, store);
}

}  // namespace kest::media_views
