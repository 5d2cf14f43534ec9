#include "media/media_clip_output.h"

#include "media/resource_file.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

namespace kest::media {

MediaClipOutput::MediaClipOutput() {
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                   [this](QMediaPlayer::MediaStatus status) {
                     if (status == QMediaPlayer::EndOfMedia) finished(true);
                     if (status == QMediaPlayer::InvalidMedia) finished(false);
                   });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_, [this] { finished(false); });
}

MediaClipOutput::~MediaClipOutput() {
  QObject::disconnect(&player_, nullptr, &context_, nullptr);
  player_.stop();
  player_.setAudioOutput(nullptr);
}

QCoro::Task<> MediaClipOutput::open() {
  if (audio_) co_return;
  if (!player_.isAvailable()) throw AudioUnavailable("no media back end is available");
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) throw AudioUnavailable("no audio output device");
  audio_ = std::make_unique<QAudioOutput>(device);
  player_.setAudioOutput(audio_.get());
}

void MediaClipOutput::load(const QUrl& clip) {
  reported_ = false;
  const auto load = ++loads_;
  player_.stop();
  // The player ignores a source equal to the one it holds: it would stay where it was (at its
  // end, or wherever a stop during loading left it) instead of starting the entry from the
  // beginning. Emptying it first makes every load a fresh one.
  const QUrl playable = playableUrl(clip);
  if (playable == player_.source()) player_.setSource(QUrl());
  player_.setSource(playable);
  if (clip.isEmpty()) {
    // The player says nothing about an empty source; report it as unplayable, from the event
    // loop like any other outcome (unless another clip was loaded meanwhile).
    QTimer::singleShot(0, &context_, [this, load] {
      if (load == loads_) finished(false);
    });
  }
}

void MediaClipOutput::play() {
  player_.play();
}

void MediaClipOutput::stop() {
  player_.stop();
}

void MediaClipOutput::setFinishedListener(std::function<void(bool)> onFinished) {
  onFinished_ = std::move(onFinished);
}

void MediaClipOutput::finished(bool playedToEnd) {
  if (reported_) return;
  reported_ = true;
  if (const auto onFinished = onFinished_) onFinished(playedToEnd);
}

}  // namespace kest::media
