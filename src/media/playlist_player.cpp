#include "media/playlist_player.h"

namespace kest::media {

PlaylistPlayer::PlaylistPlayer(std::unique_ptr<PcmOutput> output,
                               std::shared_ptr<ClipLibrary> library)
    : output_(std::move(output)), library_(std::move(library)) {
  library_->setArrivalListener([this] { wake(); });
}

PlaylistPlayer::~PlaylistPlayer() {
  *alive_ = false;
  dispose();
}

QCoro::Task<> PlaylistPlayer::attach() {
  if (!output_) throw AudioUnavailable("the audio player was disposed");
  if (attached_) co_return;
  const auto alive = alive_;
  co_await output_->open([this](std::span<std::int16_t> out) { return sequencer_.render(out); });
  if (!*alive || !output_) throw AudioUnavailable("the audio player was disposed");
  attached_ = true;
  wake();
}

void PlaylistPlayer::prepare(const QUrl& clip) {
  (void)library_->clip(clip);
}

QCoro::Task<> PlaylistPlayer::clear() {
  clips_.clear();
  sequencer_.clear();
  flush();
  co_return;
}

QCoro::Task<> PlaylistPlayer::append(QUrl clip) {
  sequencer_.append(library_->clip(clip));
  clips_.push_back(std::move(clip));
  wake();
  co_return;
}

QCoro::Task<> PlaylistPlayer::seekToClip(std::size_t index) {
  sequencer_.seekToClip(index);
  flush();
  wake();
  co_return;
}

void PlaylistPlayer::play() {
  sequencer_.play();
  wake();
}

void PlaylistPlayer::stop() {
  sequencer_.stop();
  flush();
}

void PlaylistPlayer::dispose() {
  sequencer_.stop();
  library_->setArrivalListener(nullptr);
  if (!output_) return;
  output_->close();
  attached_ = false;
  output_.reset();
}

void PlaylistPlayer::wake() {
  if (attached_ && sequencer_.hasSound()) output_->wake();
}

void PlaylistPlayer::flush() {
  if (attached_) output_->flush();
}

}  // namespace kest::media
