#include "media/clip_sequencer.h"

#include <algorithm>

namespace kest::media {

void ClipSequencer::clear() {
  clips_.clear();
  head_ = 0;
  offset_ = 0;
}

void ClipSequencer::append(std::shared_ptr<const ClipSlot> clip) {
  clips_.push_back(std::move(clip));
}

void ClipSequencer::seekToClip(std::size_t index) {
  head_ = std::min(index, clips_.size());
  offset_ = 0;
}

void ClipSequencer::stop() {
  playing_ = false;
  offset_ = 0;
}

std::optional<std::size_t> ClipSequencer::currentIndex() const {
  if (head_ >= clips_.size()) return std::nullopt;
  return head_;
}

const ClipSlot* ClipSequencer::settle() {
  while (head_ < clips_.size()) {
    const ClipSlot& clip = *clips_[head_];
    const bool playedOut = clip.state == ClipSlot::State::Ready && offset_ >= clip.samples.size();
    if (clip.state != ClipSlot::State::Failed && !playedOut) return &clip;
    ++head_;
    offset_ = 0;
  }
  return nullptr;
}

bool ClipSequencer::hasSound() const {
  if (!playing_) return false;
  for (std::size_t i = head_; i < clips_.size(); ++i) {
    const ClipSlot& clip = *clips_[i];
    if (clip.state == ClipSlot::State::Pending) return false;
    const std::size_t from = i == head_ ? offset_ : 0;
    if (clip.state == ClipSlot::State::Ready && from < clip.samples.size()) return true;
  }
  return false;
}

std::size_t ClipSequencer::render(std::span<std::int16_t> out) {
  std::size_t written = 0;
  while (playing_ && written < out.size()) {
    const ClipSlot* clip = settle();
    if (!clip || clip->state == ClipSlot::State::Pending) break;
    const std::size_t n = std::min(out.size() - written, clip->samples.size() - offset_);
    std::copy_n(clip->samples.begin() + static_cast<std::ptrdiff_t>(offset_), n,
                out.begin() + static_cast<std::ptrdiff_t>(written));
    offset_ += n;
    written += n;
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), std::int16_t{0});
  return written;
}

}  // namespace kest::media
