// The media back end readied for the process's first video: a muted player of a packaged
// one-frame clip, coded as the module's clips are, loaded once and let go. Loading it brings in
// what a first clip would otherwise load while its page opens (the back end's registry and
// plugins, the demuxer and the decoder with their libraries); what stays afterwards is those
// libraries, nothing playing and no pipeline.
#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

#include "media/video_player.h"

namespace kest::media {

class VideoBackEndWarmUp {
 public:
  enum class State { NotStarted, Running, Done };

  explicit VideoBackEndWarmUp(VideoPlayerFactory createPlayer);

  // Loads the clip and disposes its player, the first time only; later calls complete at once. A
  // clip that cannot be loaded (no media back end, no decoder) ends the warm-up all the same: a
  // real clip then reports the fault where it is shown.
  QCoro::Task<> run();
  [[nodiscard]] State state() const { return state_; }

  // The packaged clip.
  static const QUrl kClip;

 private:
  VideoPlayerFactory createPlayer_;
  State state_ = State::NotStarted;
};

// The process's warm-up, with the module's real players.
[[nodiscard]] VideoBackEndWarmUp& videoBackEndWarmUp();

}  // namespace kest::media
