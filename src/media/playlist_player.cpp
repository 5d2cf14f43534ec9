#include "media/playlist_player.h"

#include <algorithm>

#include <QTimer>

namespace kest::media {

PlaylistPlayer::PlaylistPlayer(std::unique_ptr<ClipOutput> output) : output_(std::move(output)) {
  if (output_) output_->setFinishedListener([this](bool) { onClipFinished(); });
}

PlaylistPlayer::~PlaylistPlayer() {
  *alive_ = false;
  dispose();
}

QCoro::Task<> PlaylistPlayer::attach() {
  if (!output_) throw AudioUnavailable("the audio player was disposed");
  if (attached_) co_return;
  const auto alive = alive_;
  co_await output_->open();
  if (!*alive || !output_) throw AudioUnavailable("the audio player was disposed");
  attached_ = true;
  sound();
}

QCoro::Task<> PlaylistPlayer::clear() {
  clips_.clear();
  head_ = 0;
  loaded_ = false;
  if (attached_) output_->stop();
  co_return;
}

QCoro::Task<> PlaylistPlayer::append(QUrl clip) {
  clips_.push_back(std::move(clip));
  // A player that ran out of clips while asked to play goes on with the new one, on the next
  // turn of the event loop: a cue appends its clip and seeks to it at once, and loading the
  // clip twice in a row (once here, once for the seek) makes the player lose its start.
  if (head_ == clips_.size() - 1) {
    QTimer::singleShot(0, &context_, [this] { sound(); });
  }
  co_return;
}

QCoro::Task<> PlaylistPlayer::seekToClip(std::size_t index) {
  head_ = std::min(index, clips_.size());
  loaded_ = false;
  if (attached_) {
    output_->stop();
    if (head_ < clips_.size()) {
      output_->load(clips_[head_]);
      loaded_ = true;
    }
  }
  sound();
  co_return;
}

void PlaylistPlayer::play() {
  playing_ = true;
  sound();
}

void PlaylistPlayer::stop() {
  playing_ = false;
  if (attached_) output_->stop();
}

void PlaylistPlayer::dispose() {
  playing_ = false;
  if (!output_) return;
  if (attached_) output_->stop();
  attached_ = false;
  output_->setFinishedListener(nullptr);
  output_.reset();
}

std::optional<std::size_t> PlaylistPlayer::currentIndex() const {
  if (head_ >= clips_.size()) return std::nullopt;
  return head_;
}

void PlaylistPlayer::sound() {
  if (!attached_ || !playing_ || head_ >= clips_.size()) return;
  if (!loaded_) {
    output_->load(clips_[head_]);
    loaded_ = true;
  }
  output_->play();
}

void PlaylistPlayer::onClipFinished() {
  if (head_ >= clips_.size()) return;
  ++head_;
  loaded_ = false;
  sound();
}

}  // namespace kest::media
