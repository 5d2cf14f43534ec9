// The exercise screens' audio player: a playlist of clips played one after another through one
// output kept open. Clips are fetched and decoded ahead (`ClipLibrary`), late clips start as
// they arrive, clips that cannot be played are passed over, and nothing sounds until attached.
// The rules of what is heard are the `ClipSequencer`'s.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>
#include <QUrl>

#include "media/clip_library.h"
#include "media/clip_sequencer.h"
#include "media/pcm_output.h"

namespace kest::media {

class PlaylistPlayer {
 public:
  PlaylistPlayer(std::unique_ptr<PcmOutput> output, std::shared_ptr<ClipLibrary> library);
  ~PlaylistPlayer();
  PlaylistPlayer(const PlaylistPlayer&) = delete;
  PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

  // Opens the output; raises AudioUnavailable (then it stays silent).
  [[nodiscard]] QCoro::Task<> attach();
  // Starts fetching and decoding `clip` now, so that appending it later sounds at once.
  void prepare(const QUrl& clip);
  [[nodiscard]] QCoro::Task<> clear();
  [[nodiscard]] QCoro::Task<> append(QUrl clip);
  // Moves to the start of clip `index` (clamped to the playlist), cutting off what sounds.
  [[nodiscard]] QCoro::Task<> seekToClip(std::size_t index);
  void play();
  // Silences at once; playing again starts the clip at the head from its start.
  void stop();
  // Silences and releases the output for good.
  void dispose();

  [[nodiscard]] const std::vector<QUrl>& clips() const { return clips_; }
  [[nodiscard]] bool isAttached() const { return attached_; }
  // Whether playing was asked for (and not stopped since).
  [[nodiscard]] bool isPlaying() const { return sequencer_.isPlaying(); }
  [[nodiscard]] std::optional<std::size_t> currentIndex() const {
    return sequencer_.currentIndex();
  }

 private:
  void wake();
  void flush();

  std::unique_ptr<PcmOutput> output_;
  std::shared_ptr<ClipLibrary> library_;
  ClipSequencer sequencer_;
  std::vector<QUrl> clips_;
  bool attached_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for coroutines resuming late
};

}  // namespace kest::media
