// Which kinds of audio the exercise players add. Each player's settings controller starts with
// all three on; the false initialisers only keep a default-constructed value determinate.
#pragma once

#include <cstddef>
#include <functional>

namespace kest::api::workout {

struct AudioSettings {
  bool audioName = false;   // the spoken exercise name
  bool timingCues = false;  // count-down and half-way sounds
  bool formTips = false;    // the spoken form tips

  bool operator==(const AudioSettings&) const = default;
};

}  // namespace kest::api::workout

template <>
struct std::hash<kest::api::workout::AudioSettings> {
  std::size_t operator()(const kest::api::workout::AudioSettings& value) const;
};
