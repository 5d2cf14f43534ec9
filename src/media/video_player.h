// A video player as the module uses it: made for one source, initialised asynchronously, looping,
// muted or not. `MediaVideoPlayer` is the real one; views render it, tests give fakes.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include <QCoro/QCoroTask>
#include <QUrl>

namespace kest::media {

// Raised when a player cannot be initialised: an unplayable source, no media back end, or a
// player disposed before it was ready.
class VideoPlaybackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How every player is created. Our video sound always mixes with the cue audio and other apps'
// audio, and nothing plays in the background; desktop platforms need neither configured.
struct VideoPlayerOptions {
  bool mixWithOthers = true;
  bool allowBackgroundPlayback = false;
  bool operator==(const VideoPlayerOptions&) const = default;
};

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  // Completes once the source is ready to show its first frame; raises VideoPlaybackError.
  [[nodiscard]] virtual QCoro::Task<> initialize() = 0;
  virtual void setLooping(bool looping) = 0;
  virtual void setVolume(double volume) = 0;  // 0.0 (silent) to 1.0
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seekToStart() = 0;
  // Stops and releases the source; the player does nothing afterwards.
  virtual void dispose() = 0;

  [[nodiscard]] virtual bool isInitialized() const = 0;
  [[nodiscard]] virtual bool isPlaying() const = 0;
  // Width over height of the picture; 1.0 until known.
  [[nodiscard]] virtual double aspectRatio() const = 0;
  // Calls `onChange` whenever something above changed (for the view to redraw).
  virtual void setChangeListener(std::function<void()> onChange) = 0;
};

// Creates a player for a local file or network URL.
using VideoPlayerFactory =
    std::function<std::shared_ptr<VideoPlayer>(const QUrl& source, const VideoPlayerOptions&)>;

}  // namespace kest::media
