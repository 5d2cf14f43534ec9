// Shows a player's pictures in a QML VideoOutput: every frame of the player is copied into the
// output's sink, so several outputs can show one player.
#pragma once

#include <QMetaObject>
#include <QObject>

#include "media/media_video_player.h"

namespace kest::media_views {

class FrameRelay {
 public:
  FrameRelay() = default;
  FrameRelay(const FrameRelay&) = delete;
  FrameRelay& operator=(const FrameRelay&) = delete;
  ~FrameRelay() { QObject::disconnect(connection_); }

  // Relays `player`'s frames to `videoOutput` (a VideoOutput item) from now on, replacing any
  // earlier pair; nothing is relayed while either is null.
  void relay(media::MediaVideoPlayer* player, QObject* videoOutput);

 private:
  QMetaObject::Connection connection_;
};

}  // namespace kest::media_views
