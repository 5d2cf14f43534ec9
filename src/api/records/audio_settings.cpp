/*
 * Hashes all three switches, the same fields the defaulted equality compares.
 */
#include "api/records/audio_settings.h"

#include "util/hash.h"

std::size_t std::hash<kest::api::workout::AudioSettings>::operator()(
    const kest::api::workout::AudioSettings& s) const {
  return kest::util::hashAll(s.audioName, s.timingCues, s.formTips);
}
