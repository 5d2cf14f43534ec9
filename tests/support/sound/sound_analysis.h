// Judging what was heard: the loudness envelope of a recording (mono, 16-bit, kSampleRate), the
// envelopes of the known clips decoded the same way, and where each expected clip sounds in a
// recording, told apart from the others by the shape of its envelope (a normalised
// cross-correlation), with every sound that no expected clip explains reported.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QUrl>

namespace kest::test::sound {

inline constexpr int kSampleRate = 8000;
inline constexpr int kWindowSamples = kSampleRate / 100;  // 10 ms
inline constexpr double kWindowSeconds = 0.01;

// Loudness per 10 ms window: the RMS of its samples.
class Envelope {
 public:
  Envelope() = default;
  explicit Envelope(std::span<const std::int16_t> samples);

  [[nodiscard]] std::size_t size() const { return rms_.size(); }
  [[nodiscard]] double seconds() const { return static_cast<double>(size()) * kWindowSeconds; }
  [[nodiscard]] double operator[](std::size_t window) const { return rms_[window]; }
  // Whether the window holds sound rather than (near) digital silence.
  [[nodiscard]] bool loud(std::size_t window) const;

 private:
  std::vector<double> rms_;
};

// A clip (qrc: or file: URL) decoded to mono at kSampleRate; empty when it cannot be decoded.
[[nodiscard]] std::vector<std::int16_t> decodeClip(const QUrl& clip);

// A known clip: its name (for messages) and envelope.
struct Clip {
  std::string name;
  Envelope envelope;
};
// Decodes `url`; a clip that cannot be decoded has an empty envelope (hear() then says so).
[[nodiscard]] Clip loadClip(std::string name, const QUrl& url);

struct Expected {
  const Clip* clip = nullptr;
  // Where it should start on the recording's clock, in seconds; none: as the previous clip ends.
  std::optional<double> at = std::nullopt;
  // Where it should be cut off (a later cue, a pause); the next clip's start cuts it anyway.
  // Only the stretch before it is compared with the clip.
  std::optional<double> cutAt = std::nullopt;
  // How long after `cutAt` it may still sound (the stop travelling to the sink) without being
  // taken for another sound; every clip is allowed a 100 ms tail besides.
  double stopsWithin = 0;
};

struct Heard {
  std::string name;
  double start = 0;  // where the clip starts on the recording's clock
  double end = 0;    // where it ends or was cut off
  double likeness = 0;  // correlation of its envelope with the clip's, 1 at best
};

struct Hearing {
  std::vector<Heard> heard;
  // Expected clips not found, and sounds that no expected clip explains.
  std::vector<std::string> faults;

  [[nodiscard]] bool ok() const { return faults.empty(); }
  // What was heard and what is wrong, for a failure message.
  [[nodiscard]] std::string describe() const;
};

// Finds the expected clips in order, each within `tolerance` seconds of where it should start,
// then checks that the recording is silent everywhere else.
[[nodiscard]] Hearing hear(const Envelope& recording, const std::vector<Expected>& expected,
                           double tolerance = 0.25);

// The last moment (seconds) with sound in [from, to), or none when that stretch is silent.
[[nodiscard]] std::optional<double> lastSound(const Envelope& recording, double from, double to);

}  // namespace kest::test::sound
