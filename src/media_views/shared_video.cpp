#include "media_views/shared_video.h"

#include <QVideoSink>

#include "media/media_video_player.h"
#include "media/video_player_holders.h"
#include "ui/module_context.h"

namespace kest::media_views {

void SharedVideo::setUrl(const QString& url) {
  if (url == url_) return;
  url_ = url;
  emit urlChanged();
  subscribe();
}

void SharedVideo::setOutput(VideoView* output) {
  if (output == output_) return;
  output_ = output;
  emit outputChanged();
  relay_.relay(dynamic_cast<media::MediaVideoPlayer*>(player_.get()), output_);
}

void SharedVideo::componentComplete() {
  complete_ = true;
  subscribe();
}

void SharedVideo::subscribe() {
  if (!complete_) return;
  subscription_.close();
  show(nullptr);
  ui::ModuleContext* context = ui::ModuleContext::of(this);
  if (!context || url_.isEmpty()) {
    failed_ = true;
    emit changed();
    return;
  }
  subscription_ = context->container().listen(
      media::videoPlayerNotifierProvider(url_.toStdString()),
      [this](const auto&, const state::LoadState<std::shared_ptr<media::VideoPlayer>>& next) {
        failed_ = next.hasError();
        const auto* player = next.value();
        show(player && !next.hasError() ? *player : nullptr);
      },
      true);
}

void SharedVideo::show(std::shared_ptr<media::VideoPlayer> player) {
  if (player_ == player) return emit changed();
  QObject::disconnect(sizeChanges_);
  player_ = std::move(player);
  // The player is shared, so its single change listener is left to its holder; the picture's
  // size (the aspect ratio) is followed on its frames.
  auto* media = dynamic_cast<media::MediaVideoPlayer*>(player_.get());
  if (media)
    // Queued: the sink announces a new size while it holds the lock that reading it takes.
    sizeChanges_ = QObject::connect(&media->frames(), &QVideoSink::videoSizeChanged, this,
                                    &SharedVideo::changed, Qt::QueuedConnection);
  relay_.relay(media, output_);
  emit changed();
}

}  // namespace kest::media_views
