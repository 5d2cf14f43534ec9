// The video player on Qt Multimedia: a QMediaPlayer, with a QAudioOutput when there is an audio
// device. Load failures become VideoPlaybackError; without decoders there are errors, not crashes.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoSink>

#include "media/cached_file.h"
#include "media/completion.h"
#include "media/video_player.h"
#include "state/live_count.h"

namespace kest::media {

class MediaVideoPlayer final : public VideoPlayer,
                               public std::enable_shared_from_this<MediaVideoPlayer>,
                               public state::LiveCount<MediaVideoPlayer> {
 public:
  // Use createMediaVideoPlayer: initialize() keeps the player alive through a shared_ptr.
  MediaVideoPlayer(QUrl source, VideoPlayerOptions options);
  // Plays the local copy that `fetch` brings (the whole clip, fetched once), or the source
  // itself when it brings none: a looping clip then never goes back to the network.
  using SourceFetch = std::function<QCoro::Task<std::optional<CachedFile>>()>;
  MediaVideoPlayer(QUrl source, VideoPlayerOptions options, SourceFetch fetch);
  ~MediaVideoPlayer() override;

  [[nodiscard]] QCoro::Task<> initialize() override;
  void setLooping(bool looping) override;
  void setVolume(double volume) override;
  void play() override;
  void pause() override;
  void seekToStart() override;
  void dispose() override;

  [[nodiscard]] bool isInitialized() const override { return initialized_; }
  [[nodiscard]] bool isPlaying() const override;
  [[nodiscard]] double aspectRatio() const override;
  void setChangeListener(std::function<void()> onChange) override;

  // The player's pictures: every view showing this player copies the frames from here, so that
  // any number of views can show one player.
  [[nodiscard]] QVideoSink& frames() { return frames_; }
  // The clip's length in milliseconds; 0 until known.
  [[nodiscard]] qint64 durationMs() const { return player_.duration(); }
  void seekTo(qint64 milliseconds);
  [[nodiscard]] const VideoPlayerOptions& options() const { return options_; }

 private:
  void begin();
  QCoro::Task<> fetchThenLoad();
  void onStatusChanged(QMediaPlayer::MediaStatus status);
  void settle(const QString& error);
  void changed() const;

  QUrl source_;
  VideoPlayerOptions options_;
  SourceFetch fetch_;
  std::optional<CachedFile> fetched_;  // held while it plays
  QMediaPlayer player_;
  QVideoSink frames_;
  std::unique_ptr<QAudioOutput> audio_;
  std::shared_ptr<Completion> ready_ = std::make_shared<Completion>();
  QString error_;
  bool started_ = false;
  bool settled_ = false;  // the outcome of initialisation is known (waiters hear of it next turn)
  bool initialized_ = false;
  bool disposed_ = false;
  std::function<void()> onChange_;
  QObject context_;  // scopes the connections to the player; destroyed first
};

// A VideoPlayerFactory making MediaVideoPlayers.
[[nodiscard]] std::shared_ptr<VideoPlayer> createMediaVideoPlayer(
    const QUrl& source, const VideoPlayerOptions& options);

}  // namespace kest::media
