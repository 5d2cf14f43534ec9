// The playlist's rules as sound: which samples of which clip are heard next. Plain C++ driven by
// whoever pulls samples (the audio output, or a test reading a buffer), so every rule can be
// checked sample by sample.
//
// - Clips play one after another from the play head; a clip still on its way holds the head in
//   silence until it arrives, a clip that cannot be played is passed over.
// - Seeking to a clip moves the head to that clip's first sample at once: whatever was still
//   sounding is cut off at the sample the seek happened.
// - Stopping silences at once and keeps the head on its clip, back at its start: playing again
//   starts that clip afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "media/pcm_clip.h"

namespace kest::media {

class ClipSequencer {
 public:
  void clear();
  void append(std::shared_ptr<const ClipSlot> clip);
  // Moves to the first sample of clip `index`, clamped to just past the last clip.
  void seekToClip(std::size_t index);
  void play() { playing_ = true; }
  void stop();

  // Writes what is heard next into `out` (silence where nothing sounds) and moves on. Returns
  // how many samples, from the start of `out`, carry sound.
  std::size_t render(std::span<std::int16_t> out);
  // Whether render() would give sound now.
  [[nodiscard]] bool hasSound() const;

  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] std::size_t size() const { return clips_.size(); }
  // The clip at the play head; none when the playlist was played to its end or is empty.
  [[nodiscard]] std::optional<std::size_t> currentIndex() const;

 private:
  // Passes over clips that cannot be played; returns the clip at the head, null at the end.
  const ClipSlot* settle();

  std::vector<std::shared_ptr<const ClipSlot>> clips_;
  std::size_t head_ = 0;    // clips_.size() when past the last clip
  std::size_t offset_ = 0;  // the next sample of the clip at the head
  bool playing_ = false;
};

}  // namespace kest::media
