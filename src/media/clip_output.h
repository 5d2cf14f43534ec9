// What sounds one audio clip at a time for the playlist player. `MediaClipOutput` is the real
// one; tests give a fake that records what it was asked to play.
#pragma once

#include <functional>
#include <stdexcept>

#include <QCoro/QCoroTask>
#include <QUrl>

namespace kest::media {

// No sound can be made here (no audio device, no media back end).
class AudioUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ClipOutput {
 public:
  virtual ~ClipOutput() = default;
  // Gets ready to make sound; raises AudioUnavailable.
  [[nodiscard]] virtual QCoro::Task<> open() = 0;
  // Loads `clip` at its start, stopped.
  virtual void load(const QUrl& clip) = 0;
  virtual void play() = 0;
  // Stops and goes back to the start of the loaded clip.
  virtual void stop() = 0;
  // Called once per loaded clip: true when it played to its end, false when it could not play.
  virtual void setFinishedListener(std::function<void(bool playedToEnd)> onFinished) = 0;
};

}  // namespace kest::media
