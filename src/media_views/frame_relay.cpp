#include "media_views/frame_relay.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace kest::media_views {

void FrameRelay::relay(media::MediaVideoPlayer* player, QObject* videoOutput) {
  QObject::disconnect(connection_);
  if (!player || !videoOutput) return;
  auto* sink = videoOutput->property("videoSink").value<QVideoSink*>();
  if (!sink) return;
  // Connected to the sink, so the relay ends by itself when the output goes.
  connection_ = QObject::connect(&player->frames(), &QVideoSink::videoFrameChanged, sink,
                                 &QVideoSink::setVideoFrame);
  if (player->frames().videoFrame().isValid()) sink->setVideoFrame(player->frames().videoFrame());
}

}  // namespace kest::media_views
