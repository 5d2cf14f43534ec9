/*
 * Judges whether a recording holds the expected clips at the expected times and nothing else.
 * Recording and clips are both reduced to an Envelope, one loudness value per window, and hear()
 * slides each clip's envelope over the recording around its due time and keeps the best match.
 * Loud windows that no heard clip accounts for become faults. Comparing loudness shapes instead of
 * samples makes the playback volume matter little. Decoding turns the Qt event loop, so it needs a
 * running QCoreApplication.
 */
#include "support/sound/sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>

namespace kest::test::sound {
namespace {

// Quieter than this (RMS of 16-bit samples, about -50 dBFS) is silence: the null sink is
// digitally silent when nothing plays, and every clip speaks or beeps far louder.
constexpr double kLoudRms = 100.0;
// A clip is taken as heard when its envelope and the recording's correlate at least this well.
constexpr double kMinLikeness = 0.8;
// Fade-outs and decoder tails around a clip's span that are not counted as other sounds.
constexpr double kSlackSeconds = 0.1;

// Rounds to the nearest window, so 2.6 windows' worth of time gives 3. Negative times land on 0,
// as the result is unsigned.
std::size_t windowAt(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds / kWindowSeconds));
}

// Pearson correlation of recording[offset, offset + length) with clip[0, length).
double likeness(const Envelope& recording, std::size_t offset, const Envelope& clip,
                std::size_t length) {
  // A stretch that runs past the recording scores 0 instead of being read out of bounds. The
  // caller keeps `length` within the clip.
  if (length == 0 || offset + length > recording.size()) return 0;
  double sumR = 0, sumC = 0;
  for (std::size_t i = 0; i < length; ++i) {
    sumR += recording[offset + i];
    sumC += clip[i];
  }
  const double meanR = sumR / static_cast<double>(length);
  const double meanC = sumC / static_cast<double>(length);
  double cross = 0, varR = 0, varC = 0;
  // Taking off the means and dividing by the spreads leaves the shape alone: 10, 20, 30 against 1,
  // 2, 3 gives 20 / sqrt(200 * 2) = 1, although one is ten times louder.
  for (std::size_t i = 0; i < length; ++i) {
    const double r = recording[offset + i] - meanR;
    const double c = clip[i] - meanC;
    cross += r * c;
    varR += r * r;
    varC += c * c;
  }
  // A flat stretch has no shape to compare, and dividing by its zero spread would give no usable
  // number.
  if (varR <= 0 || varC <= 0) return 0;
  return cross / std::sqrt(varR * varC);
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

Envelope::Envelope(std::span<const std::int16_t> samples) {
  rms_.reserve(samples.size() / kWindowSamples + 1);
  for (std::size_t begin = 0; begin < samples.size(); begin += kWindowSamples) {
    // The last window may be short and is averaged over its own length: samples for 2.5 windows
    // give three values, the last one not diluted.
    const std::size_t end = std::min(samples.size(), begin + kWindowSamples);
    double sum = 0;
    // Summed as doubles because two full-scale squares of 2^30 would already overflow an int.
    for (std::size_t i = begin; i < end; ++i) sum += double(samples[i]) * double(samples[i]);
    rms_.push_back(std::sqrt(sum / static_cast<double>(end - begin)));
  }
}

bool Envelope::loud(std::size_t window) const {
  return rms_[window] > kLoudRms;
}

std::vector<std::int16_t> decodeClip(const QUrl& clip) {
  // QFile reads resources by a ":" path, so "qrc:/a.wav" becomes ":/a.wav".
  QFile file(clip.scheme() == "qrc" ? ":" + clip.path() : clip.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QAudioFormat format;
  // The clip is decoded to the recorder's rate, mono and 16 bits, so that a window covers the same
  // time in both envelopes.
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  QAudioDecoder decoder;
  decoder.setAudioFormat(format);
  decoder.setSourceDevice(&file);

  std::vector<std::int16_t> samples;
  bool done = false;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
    const QAudioBuffer buffer = decoder.read();
    const auto* data = buffer.constData<std::int16_t>();
    samples.insert(samples.end(), data, data + buffer.frameCount() * buffer.format().channelCount());
  });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
    // Half a clip would match wrongly, so an error drops what was decoded. Empty thus means
    // failure, as it does for a file that won't open or a decode that outlasts the deadline.
    samples.clear();
    done = true;
  });
  decoder.start();
  QDeadlineTimer deadline(10000);
  while (!done && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  decoder.stop();
  return done ? samples : std::vector<std::int16_t>{};
}

Clip loadClip(std::string name, const QUrl& url) {
  const auto samples = decodeClip(url);
  return {std::move(name), Envelope(samples)};
}

// Cues must come in playing order: one without a time of its own is due where the one before it
// ended, and a timed one cuts off its predecessor.
Hearing hear(const Envelope& recording, const std::vector<Expected>& expected, double tolerance) {
  Hearing hearing;
  const std::size_t slack = windowAt(tolerance);
  double previousEnd = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Expected& cue = expected[i];
    const Envelope& clip = cue.clip->envelope;
    if (clip.size() == 0) {
      hearing.faults.push_back(cue.clip->name + ": the clip could not be decoded");
      continue;
    }
    const double due = cue.at.value_or(previousEnd);

    // The stretch that should sound: the clip, up to where something should cut it off.
    double until = due + clip.seconds();
    // Uses planned times: a 3 s clip due at 2 runs to 5, a cut at 4 makes that 4, and a next cue
    // at 3.5 makes it 3.5.
    if (cue.cutAt) until = std::min(until, *cue.cutAt);
    if (i + 1 < expected.size() && expected[i + 1].at) until = std::min(until, *expected[i + 1].at);
    const std::size_t untilWindow = windowAt(until);

    const std::size_t dueWindow = windowAt(due);
    // Guards the unsigned subtraction: due window 5 with a slack of 8 starts the search at 0.
    const std::size_t first = dueWindow > slack ? dueWindow - slack : 0;
    double best = -1;
    std::size_t bestOffset = first;
    for (std::size_t offset = first; offset <= dueWindow + slack; ++offset) {
      // Compared up to where it should be cut off, wherever it starts.
      const std::size_t length =
          std::min(clip.size(), untilWindow > offset ? untilWindow - offset : 0);
      const double l = likeness(recording, offset, clip, length);
      // On a tie the earlier offset wins.
      if (l > best) {
        best = l;
        bestOffset = offset;
      }
    }
    const double start = static_cast<double>(bestOffset) * kWindowSeconds;
    if (best < kMinLikeness) {
      hearing.faults.push_back(cue.clip->name + " not heard within " + seconds(tolerance) +
                               " of " + seconds(due) + " (best likeness " +
                               std::to_string(best) + " at " + seconds(start) + ")");
      // A missed clip still moves the time on by its planned length, so a following cue without a
      // time is sought where it should have been.
      previousEnd = due + clip.seconds();
      continue;
    }
    double end = start + clip.seconds();
    // The cue may take `stopsWithin` to fall silent: started at 2 for 3 s, cut at 4 with 0.2
    // allowed, it ends at 4.2 and not 5.
    if (cue.cutAt) end = std::min(end, *cue.cutAt + cue.stopsWithin);
    hearing.heard.push_back({cue.clip->name, start, end, best});
    previousEnd = end;
  }
  // A clip that starts cuts off the one before it.
  for (std::size_t i = 0; i + 1 < hearing.heard.size(); ++i)
    hearing.heard[i].end = std::min(hearing.heard[i].end, hearing.heard[i + 1].start);

  // Everything else must be silent.
  const auto explained = [&](double at) {
    return std::any_of(hearing.heard.begin(), hearing.heard.end(), [&](const Heard& h) {
      // A clip heard from 2 to 5 s accounts for sound from 1.9 up to 5.1 s.
      return at >= h.start - kSlackSeconds && at < h.end + kSlackSeconds;
    });
  };
  // Stray windows a little apart belong to one sound.
  std::optional<std::pair<double, double>> stray;
  const auto report = [&] {
    if (stray)
      hearing.faults.push_back("unexpected sound from " + seconds(stray->first) + " to " +
                               seconds(stray->second + kWindowSeconds));
  };
  for (std::size_t w = 0; w < recording.size(); ++w) {
    const double at = static_cast<double>(w) * kWindowSeconds;
    if (!recording.loud(w) || explained(at)) continue;
    // Loud windows at 1.0 and 1.2 s join into one fault; the next at 1.6 s is 0.4 s on and starts
    // another.
    if (stray && at - stray->second <= 0.3) {
      stray->second = at;
      continue;
    }
    report();
    stray.emplace(at, at);
  }
  // The last stray sound is still open when the loop ends.
  report();
  return hearing;
}

std::optional<double> lastSound(const Envelope& recording, double from, double to) {
  const std::size_t begin = windowAt(from);
  const std::size_t end = std::min(recording.size(), windowAt(to));
  // Counts down from one past the window tested, so the unsigned index cannot wrap below 0. The
  // result is the start of the last loud window.
  for (std::size_t w = end; w > begin; --w)
    if (recording.loud(w - 1)) return static_cast<double>(w - 1) * kWindowSeconds;
  return std::nullopt;
}

std::string Hearing::describe() const {
  std::string text = "heard:";
  for (const Heard& h : heard)
    text += "\n  " + h.name + " from " + seconds(h.start) + " to " + seconds(h.end) +
            " (likeness " + std::to_string(h.likeness) + ")";
  // Printed when none of the expected clips was heard; the faults that follow say why.
  if (heard.empty()) text += " nothing expected";
  for (const std::string& fault : faults) text += "\n  FAULT: " + fault;
  return text;
}

}  // namespace kest::test::sound
