// Records what is played into the sound server's default sink, from its monitor, with
// PulseAudio's own tools: `parec` writes mono 16-bit samples at kSampleRate, and a silent
// `pacat` stream keeps the sink running (an idle null sink's monitor yields nothing, which would
// leave gaps in the recording's clock). Samples are read on the Qt event loop: keep it turning.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>

#include "support/sound/sound_analysis.h"

namespace kest::test::sound {

// Why nothing can be recorded here (no PulseAudio tools, no server answering), or none.
[[nodiscard]] std::optional<std::string> recordingUnavailable();
// Whether the run requires sound (KEST_SOUND_REQUIRED=1, set by scripts/test.sh, which starts
// its own server): recorded tests then fail instead of skipping.
[[nodiscard]] bool soundRequired();

class SinkRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  SinkRecorder() = default;
  ~SinkRecorder();
  SinkRecorder(const SinkRecorder&) = delete;
  SinkRecorder& operator=(const SinkRecorder&) = delete;

  // Starts recording and waits until samples flow; false (with the reason in error()) otherwise.
  [[nodiscard]] bool start();
  // Stops recording; the samples so far stay.
  void stop();
  [[nodiscard]] const std::string& error() const { return error_; }

  [[nodiscard]] const std::vector<std::int16_t>& samples() const { return samples_; }
  [[nodiscard]] Envelope envelope() const { return Envelope(samples_); }
  // Where `moment` falls on the recording's clock, in seconds from its first sample.
  [[nodiscard]] double secondsAt(Clock::time_point moment) const;
  [[nodiscard]] double secondsNow() const { return secondsAt(Clock::now()); }

 private:
  void read();

  QProcess keepAlive_;
  QProcess recorder_;
  std::vector<std::int16_t> samples_;
  QByteArray pending_;  // an odd byte between reads
  // The earliest moment the first sample can have been taken: each read's arrival time less the
  // length of everything read so far; the smallest of these is the closest to the truth.
  std::optional<Clock::time_point> firstSample_;
  std::string error_;
};

}  // namespace kest::test::sound
