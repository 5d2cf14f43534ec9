// The exercise screens' audio player: a playlist of clips played one after another; late clips
// start as they arrive, unplayable ones are skipped, and nothing sounds until it is attached.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include "media/clip_output.h"

namespace kest::media {

class PlaylistPlayer {
 public:
  explicit PlaylistPlayer(std::unique_ptr<ClipOutput> output);
  ~PlaylistPlayer();
  PlaylistPlayer(const PlaylistPlayer&) = delete;
  PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

  // Connects the playlist to the sound output; raises AudioUnavailable (then it stays silent).
  [[nodiscard]] QCoro::Task<> attach();
  [[nodiscard]] QCoro::Task<> clear();
  [[nodiscard]] QCoro::Task<> append(QUrl clip);
  // Moves to the start of clip `index` (clamped to the playlist), playing on if it was playing.
  [[nodiscard]] QCoro::Task<> seekToClip(std::size_t index);
  void play();
  void stop();
  // Silences and releases the output for good.
  void dispose();

  [[nodiscard]] const std::vector<QUrl>& clips() const { return clips_; }
  [[nodiscard]] bool isAttached() const { return attached_; }
  // Whether playing was asked for (and not stopped since).
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // The clip at the play head; none when the playlist has been played to its end or is empty.
  [[nodiscard]] std::optional<std::size_t> currentIndex() const;

 private:
  void sound();
  void onClipFinished();

  std::unique_ptr<ClipOutput> output_;
  std::vector<QUrl> clips_;
  std::size_t head_ = 0;  // clips_.size() when past the last clip
  bool loaded_ = false;   // whether the output holds the clip at the head
  bool attached_ = false;
  bool playing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for coroutines resuming late
  QObject context_;  // scopes calls queued for the next turn of the event loop
};

}  // namespace kest::media
