#include "media/audio_sink_output.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "media/pcm_clip.h"

namespace kest::media {
namespace {

// How far ahead of the ear samples are written, and how often more are written while sound
// plays. Stops and seeks drop what is queued (flush), so the lead costs no lateness; it only has
// to outlast the longest stall of the UI thread (a page being made), or the sink runs dry and
// the sound server pauses the stream until it is refilled.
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
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) throw AudioUnavailable("no audio output device");
  if (!device.isFormatSupported(pcmFormat()))
    throw AudioUnavailable("the audio output does not take the module's format");
  auto sink = std::make_unique<QAudioSink>(device, pcmFormat());
  sink->setBufferSize(bytesFor(kAheadMs));
  QIODevice* written = sink->start();
  if (!written || sink->error() != QAudio::NoError)
    throw AudioUnavailable("the audio output could not be opened");
  sink_ = std::move(sink);
  device_ = written;
  render_ = std::move(render);
  feed();
}

void AudioSinkOutput::wake() {
  if (!feeder_.isActive()) feed();
}

void AudioSinkOutput::feed() {
  if (!device_ || !render_) return;
  const qsizetype room = sink_->bytesFree() / qsizetype{sizeof(std::int16_t)};
  if (room <= 0) {
    feeder_.start();  // full: more once some is heard
    return;
  }
  buffer_.resize(static_cast<std::size_t>(room));
  const std::size_t sound = render_(buffer_);
  if (sound > 0)
    device_->write(reinterpret_cast<const char*>(buffer_.data()),
                   static_cast<qint64>(sound * sizeof(std::int16_t)));
  // Less sound than room: nothing more to play for now; the sink runs dry after it, and the
  // next wake() writes again.
  if (sound == buffer_.size()) {
    if (!feeder_.isActive()) feeder_.start();
  } else {
    feeder_.stop();
  }
}

void AudioSinkOutput::flush() {
  if (!sink_ || sink_->state() != QAudio::ActiveState) return;  // nothing queued
  feeder_.stop();
  // Dropping what the sink holds stops it; started again at once, empty.
  sink_->reset();
  device_ = sink_->start();
}

void AudioSinkOutput::close() {
  feeder_.stop();
  render_ = nullptr;
  device_ = nullptr;
  if (!sink_) return;
  sink_->stop();
  sink_.reset();
}

}  // namespace kest::media
