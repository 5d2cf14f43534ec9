#include "media_views/frame_relay.h"

#include <QVideoFrame>
#include <QVideoSink>

#include "media_views/video_view.h"

namespace kest::media_views {

void FrameRelay::relay(media::MediaVideoPlayer* player, VideoView* view) {
  QObject::disconnect(connection_);
  if (!player || !view) return;
  QVideoSink* sink = view->videoSink();
  // Connected to the sink, so the relay ends by itself when the output goes.
  connection_ = QObject::connect(&player->frames(), &QVideoSink::videoFrameChanged, sink,
                                 &QVideoSink::setVideoFrame);
  if (player->frames().videoFrame().isValid()) sink->setVideoFrame(player->frames().videoFrame());
}

}  // namespace kest::media_views
