#include "media/video_back_end_warm_up.h"

#include "media/media_video_player.h"
#include "media/resource_file.h"

namespace kest::media {

const QUrl VideoBackEndWarmUp::kClip(QStringLiteral("qrc:/Kest/Media/assets/video/warm-up.mp4"));

VideoBackEndWarmUp::VideoBackEndWarmUp(VideoPlayerFactory createPlayer)
    : createPlayer_(std::move(createPlayer)) {}

QCoro::Task<> VideoBackEndWarmUp::run() {
  if (state_ != State::NotStarted) co_return;
  state_ = State::Running;
  // From a file, as clips of the media cache play.
  const std::shared_ptr<VideoPlayer> player = createPlayer_(playableUrl(kClip), {});
  player->setVolume(0);
  try {
    co_await player->initialize();
  } catch (const VideoPlaybackError&) {
    // Nothing to ready: the first real clip meets the same fault and shows it.
  }
  player->dispose();
  state_ = State::Done;
}

VideoBackEndWarmUp& videoBackEndWarmUp() {
  static VideoBackEndWarmUp warmUp(createMediaVideoPlayer);
  return warmUp;
}

}  // namespace kest::media
