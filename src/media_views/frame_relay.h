// Shows a player's pictures in a VideoView: every frame of the player is copied into the view's
// sink, so several views can show one player.
#pragma once

#include <QMetaObject>
#include <QObject>

#include "media/media_video_player.h"

namespace kest::media_views {

class VideoView;

class FrameRelay {
 public:
  FrameRelay() = default;
  FrameRelay(const FrameRelay&) = delete;
  FrameRelay& operator=(const FrameRelay&) = delete;
  ~FrameRelay() { QObject::disconnect(connection_); }

  // Relays `player`'s frames to `view` from now on, replacing any earlier pair; nothing is
  // relayed while either is null.
  void relay(media::MediaVideoPlayer* player, VideoView* view);

 private:
  QMetaObject::Connection connection_;
};

}  // namespace kest::media_views
