#include "media/media_video_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QSize>
#include <QTimer>

namespace kest::media {

MediaVideoPlayer::MediaVideoPlayer(QUrl source, VideoPlayerOptions options)
    : MediaVideoPlayer(std::move(source), options, {}) {}

MediaVideoPlayer::MediaVideoPlayer(QUrl source, VideoPlayerOptions options, SourceFetch fetch)
    : source_(std::move(source)), options_(options), fetch_(std::move(fetch)) {
  player_.setVideoSink(&frames_);
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    audio_ = std::make_unique<QAudioOutput>();
    player_.setAudioOutput(audio_.get());
  }
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                   [this](QMediaPlayer::MediaStatus status) { onStatusChanged(status); });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_,
                   [this](QMediaPlayer::Error, const QString& text) {
                     settle(text.isEmpty() ? QStringLiteral("the video cannot be played") : text);
                     changed();
                   });
  QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &context_, [this] { changed(); });
  QObject::connect(&player_, &QMediaPlayer::metaDataChanged, &context_, [this] { changed(); });
  QObject::connect(&player_, &QMediaPlayer::durationChanged, &context_, [this] { changed(); });
  // The sink announces a new size while it still holds its lock, and listeners read the size back
  // (aspectRatio): told on the next turn, they do not wait on that lock forever.
  QObject::connect(&frames_, &QVideoSink::videoSizeChanged, &context_, [this] { changed(); },
                   Qt::QueuedConnection);
}

MediaVideoPlayer::~MediaVideoPlayer() {
  // Disconnecting comes first so that stop() cannot call back into an object being destroyed. The
  // player must then let go of audio_ and frames_, which are declared after it and so are
  // destroyed before it.
  QObject::disconnect(&player_, nullptr, &context_, nullptr);
  player_.stop();
  player_.setAudioOutput(nullptr);
  player_.setVideoSink(nullptr);
}

QCoro::Task<> MediaVideoPlayer::initialize() {
  // Held across the wait, so that initialized_ and error_ can still be read if the caller drops
  // its reference meanwhile.
  auto self = shared_from_this();
  if (!started_) begin();
  const auto ready = ready_;
  co_await ready->wait();
  if (!initialized_) throw VideoPlaybackError(error_.toStdString());
}

void MediaVideoPlayer::begin() {
  started_ = true;
  if (disposed_) return settle(QStringLiteral("the player was disposed"));
  if (!player_.isAvailable()) return settle(QStringLiteral("no media back end is available"));
  if (fetch_) {
    (void)fetchThenLoad();
    return;
  }
  player_.setSource(source_);
}

QCoro::Task<> MediaVideoPlayer::fetchThenLoad() {
  const auto self = shared_from_this();
  const SourceFetch fetch = fetch_;
  std::optional<CachedFile> file = co_await fetch();
  if (disposed_) co_return;
  fetched_ = std::move(file);
  player_.setSource(fetched_ ? fetched_->localUrl() : source_);
}

void MediaVideoPlayer::onStatusChanged(QMediaPlayer::MediaStatus status) {
  switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
      // These statuses can come again during playback, and the guard also keeps a late one from
      // marking a failed or disposed player as initialised.
      if (!settled_) {
        initialized_ = true;
        settle({});
      }
      break;
    case QMediaPlayer::InvalidMedia:
      settle(player_.errorString().isEmpty() ? QStringLiteral("the video cannot be played")
                                             : player_.errorString());
      break;
    default:
      break;
  }
  changed();
}

// An empty error stands for success; initialized_ must be set before the call.
void MediaVideoPlayer::settle(const QString& error) {
  if (settled_) return;
  settled_ = true;
  error_ = error;
  // Waiters resume from the event loop, never inside a signal of the QMediaPlayer: what they do
  // next may drop the last reference to this player. They hold it until then.
  QTimer::singleShot(0, &context_, [ready = ready_] { ready->complete(); });
}

void MediaVideoPlayer::setLooping(bool looping) {
  player_.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void MediaVideoPlayer::setVolume(double volume) {
  if (audio_) audio_->setVolume(static_cast<float>(volume));
}

void MediaVideoPlayer::play() {
  if (!disposed_) player_.play();
}

void MediaVideoPlayer::pause() {
  if (!disposed_) player_.pause();
}

void MediaVideoPlayer::seekToStart() {
  if (!disposed_) player_.setPosition(0);
}

void MediaVideoPlayer::seekTo(qint64 milliseconds) {
  if (!disposed_) player_.setPosition(milliseconds);
}

void MediaVideoPlayer::dispose() {
  if (disposed_) return;
  // The flag and the listener go first, so that signals raised by the calls below reach no
  // listener.
  disposed_ = true;
  onChange_ = nullptr;
  player_.stop();
  player_.setSource(QUrl());
  settle(QStringLiteral("the player was disposed"));
}

bool MediaVideoPlayer::isPlaying() const {
  return player_.playbackState() == QMediaPlayer::PlayingState;
}

// Uses the sink's frame size, then the size in the metadata, then 1.0 while neither is known. A
// 1080x1920 clip gives 0.5625; without the cast to double the division would give 0.
double MediaVideoPlayer::aspectRatio() const {
  QSize size = frames_.videoSize();
  if (!size.isValid() || size.isEmpty())
    size = player_.metaData().value(QMediaMetaData::Resolution).toSize();
  return size.isValid() && size.height() > 0 ? double(size.width()) / size.height() : 1.0;
}

void MediaVideoPlayer::setChangeListener(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
}

void MediaVideoPlayer::changed() const {
  if (onChange_) onChange_();
}

std::shared_ptr<VideoPlayer> createMediaVideoPlayer(const QUrl& source,
                                                    const VideoPlayerOptions& options) {
  return std::make_shared<MediaVideoPlayer>(source, options);
}

}  // namespace kest::media
