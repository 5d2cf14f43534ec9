// Decoded audio as the module plays it: 16-bit signed samples, one channel, at one rate.
// Every clip is decoded to this form once, so mixing or converting never happens while playing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QAudioFormat>

namespace kest::media {

inline constexpr int kPcmSampleRate = 48000;

[[nodiscard]] inline QAudioFormat pcmFormat() {
  QAudioFormat format;
  format.setSampleRate(kPcmSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// One clip of a playlist as it gets ready: its samples arrive once it is fetched and decoded,
// or it turns out it cannot be played.
struct ClipSlot {
  enum class State { Pending, Ready, Failed };
  State state = State::Pending;
  std::vector<std::int16_t> samples;
};

}  // namespace kest::media
