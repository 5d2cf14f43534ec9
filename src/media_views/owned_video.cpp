#include "media_views/owned_video.h"

#include <QPointer>

#include "media/media_cache_holders.h"
#include "ui/module_context.h"

namespace kest::media_views {

OwnedVideo::~OwnedVideo() {
  // Disposed explicitly, since a pending initialise holds a reference too and would otherwise keep
  // the player going.
  if (player_) player_->dispose();
}

void OwnedVideo::setOutput(VideoView* output) {
  if (output == output_) return;
  output_ = output;
  emit outputChanged();
  relay_.relay(player_.get(), output_);
}

int OwnedVideo::durationSeconds() const {
  // Part seconds are dropped: 5900 ms gives 5.
  return player_ ? static_cast<int>(player_->durationMs() / 1000) : 0;
}

void OwnedVideo::seekToSecond(int seconds) {
  // Widened before multiplying, as an int would overflow beyond 2147483 seconds.
  if (player_) player_->seekTo(qint64(seconds) * 1000);
}

void OwnedVideo::componentComplete() {
  if (url_.isEmpty() && file_.isEmpty()) return;  // nothing to play
  const QUrl source = file_.isEmpty() ? QUrl(url_) : QUrl::fromLocalFile(file_);
  player_ = std::static_pointer_cast<media::MediaVideoPlayer>(
      media::createMediaVideoPlayer(source, {}));
  player_->setChangeListener([this] { emit changed(); });
  player_->setLooping(true);
  relay_.relay(player_.get(), output_);
  (void)initialise();
  if (autoPlay_) player_->play();
}

QCoro::Task<> OwnedVideo::initialise() {
  QPointer<OwnedVideo> self(this);
  const auto player = player_;
  try {
    co_await player->initialize();
  } catch (const media::VideoPlaybackError&) {
    if (self) {
      failed_ = true;
      emit changed();
      reportUnplayableFile();
    }
    co_return;
  }
  if (!self) co_return;
  // A clip that is not to play still shows its first frame, and later the ones sought to.
  if (!autoPlay_) player->pause();
  emit changed();
  if (fetchAfterStreaming_ && file_.isEmpty()) {
    if (ui::ModuleContext* context = ui::ModuleContext::of(this))
      context->container().read(media::mediaFileCacheProvider)->startDownload(url_);
  }
}

void OwnedVideo::reportUnplayableFile() {
  if (file_.isEmpty() || url_.isEmpty()) return;  // streamed, or a file of no cache
  if (ui::ModuleContext* context = ui::ModuleContext::of(this))
    context->container().read(media::mediaFileCacheProvider)->reportUnplayable(url_);
}

}  // namespace kest::media_views
