#include "media/audio_sink_output.h"

#include <QMediaDevices>

#include "media/pcm_clip.h"

namespace kest::media {
namespace {

// How far ahead of the ear samples are written, and how often more are written while sound
// plays. Stops and seeks drop what is queued (flush), so the lead costs no lateness; it only has
// to outlast the longest stall of the UI thread (a page being made), or the sink runs dry.
constexpr int kAheadMs = 250;
constexpr int kFeedMs = 40;

constexpr qsizetype bytesFor(int ms) {
  return qsizetype{kPcmSampleRate} * ms / 1000 * qsizetype{sizeof(std::int16_t)};
}

}  // namespace

AudioSinkOutput::AudioSinkOutput() {
  feeder_.setTimerType(Qt::PreciseTimer);
  feeder_.setInterval(kFeedMs);
  QObject::connect(&feeder_, &QTimer::timeout, [this] { feed(); });
}

AudioSinkOutput::~AudioSinkOutput() {
  close();
}

QCoro::Task<> AudioSinkOutput::open(PcmRenderer render) {
  if (sink_) co_return;
  device_ = QMediaDevices::defaultAudioOutput();
  if (device_.isNull()) throw AudioUnavailable("no audio output device");
  if (!device_.isFormatSupported(pcmFormat()))
    throw AudioUnavailable("the audio output does not take the module's format");
  if (!startStream()) throw AudioUnavailable("the audio output could not be opened");
  render_ = std::move(render);
}

bool AudioSinkOutput::startStream() {
  if (sink_) sink_->stop();
  written_ = nullptr;
  sink_ = std::make_unique<QAudioSink>(device_, pcmFormat());
  sink_->setBufferSize(bytesFor(kAheadMs));
  QIODevice* written = sink_->start();
  if (!written || sink_->error() != QAudio::NoError) return false;
  written_ = written;
  return true;
}

void AudioSinkOutput::wake() {
  // On the next turn: what one turn does to the playlist (a cue appends its clip, seeks to it
  // and plays; two cues may fall on one report) reaches the sink as its outcome alone.
  if (!render_ || feeder_.isActive() || feedQueued_) return;
  feedQueued_ = true;
  QTimer::singleShot(0, &context_, [this] {
    feedQueued_ = false;
    // A stream that ran dry (or was never written) starts again only once its whole buffer is
    // refilled, which the sink's free space does not let us count on; a fresh one (about 3 ms
    // to open) plays its first samples at once.
    if (dry_) {
      dry_ = false;
      if (!startStream()) return;
    }
    feed();
  });
}

void AudioSinkOutput::feed() {
  if (!written_ || !render_) return;
  const qsizetype room = sink_->bytesFree() / qsizetype{sizeof(std::int16_t)};
  if (room <= 0) {
    feeder_.start();  // full: more once some is heard
    return;
  }
  buffer_.resize(static_cast<std::size_t>(room));
  const std::size_t sound = render_(buffer_);
  if (sound > 0)
    written_->write(reinterpret_cast<const char*>(buffer_.data()),
                    static_cast<qint64>(sound * sizeof(std::int16_t)));
  // Less sound than room: nothing more to play for now. The stream plays out what it holds and
  // runs dry; nothing wakes up for it until the next wake().
  if (sound == buffer_.size()) {
    if (!feeder_.isActive()) feeder_.start();
  } else {
    feeder_.stop();
    dry_ = true;
  }
}

void AudioSinkOutput::flush() {
  feeder_.stop();
  if (!sink_ || dry_) return;
  // Stopping the stream drops what it holds at once. (QAudioSink::reset() keeps the stream,
  // but on PulseAudio it then goes on at a trickle for over a second.)
  sink_->stop();
  written_ = nullptr;
  dry_ = true;
}

void AudioSinkOutput::close() {
  feeder_.stop();
  render_ = nullptr;
  written_ = nullptr;
  if (!sink_) return;
  sink_->stop();
  sink_.reset();
}

}  // namespace kest::media
