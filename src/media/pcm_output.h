// Where the playlist's samples go: an output that, once open, pulls them as it needs them. The
// real one is `AudioSinkOutput`; tests pull from a fake themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>

#include <QCoro/QCoroTask>

namespace kest::media {

// No sound can be made here (no audio device, no sound server).
class AudioUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills its buffer with what is heard next (pcmFormat()) and returns how many samples carry
// sound; fewer than asked means there is nothing more to play for now.
using PcmRenderer = std::function<std::size_t(std::span<std::int16_t>)>;

class PcmOutput {
 public:
  virtual ~PcmOutput() = default;
  // Opens the output, kept open until close(); raises AudioUnavailable.
  [[nodiscard]] virtual QCoro::Task<> open(PcmRenderer render) = 0;
  // There is sound to play now: pull at once, and keep pulling while it lasts.
  virtual void wake() = 0;
  // Drops whatever was pulled and not yet heard, so that a change (a stop, a seek) is heard at
  // once rather than after what is queued.
  virtual void flush() = 0;
  virtual void close() = 0;
};

}  // namespace kest::media
