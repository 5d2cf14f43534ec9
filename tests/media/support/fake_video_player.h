// A video player that records what it is told; its initialisation waits for the test to let it
// succeed or fail.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "media/video_player.h"
#include "state/gate.h"

namespace kest::media::test {

class FakeVideoPlayer final : public VideoPlayer {
 public:
  // The source is only stored, never opened, so that a test can check which URL or file the player
  // was made for.
  explicit FakeVideoPlayer(QUrl source = {}) : source(std::move(source)) {}
  ~FakeVideoPlayer() override { *alive_ = false; }

  QCoro::Task<> initialize() override {
    // These copies live in the coroutine's own frame, so the gate and both flags can still be read
    // after the wait even if the player has been destroyed meanwhile.
    const auto gate = gate_;
    const auto fails = fails_;
    const auto alive = alive_;
    co_await gate->wait();
    // A player destroyed during the wait ends in the same error as a failed one, which keeps the
    // next line from writing to a member that no longer exists.
    if (*fails || !*alive) throw VideoPlaybackError("unplayable");
    initialized = true;
  }
  // Lets initialize() complete, successfully or not.
  void finishInitializing(bool succeed = true) {
    *fails_ = !succeed;
    // Opened last, since a waiter resumed by it reads the success flag straight away.
    gate_->open();
  }

  void setLooping(bool on) override { looping = on; }
  void setVolume(double v) override { volume = v; }
  void play() override { playing = true; }
  void pause() override { playing = false; }
  void seekToStart() override { ++seeksToStart; }
  void dispose() override {
    // Counted rather than flagged, so that a test can tell one disposal from two.
    ++disposals;
    playing = false;
  }
  [[nodiscard]] bool isInitialized() const override { return initialized; }
  [[nodiscard]] bool isPlaying() const override { return playing; }
  [[nodiscard]] double aspectRatio() const override { return 1.0; }
  void setChangeListener(std::function<void()>) override {}

  QUrl source;
  bool initialized = false;
  bool looping = false;
  bool playing = false;
  double volume = 1.0;
  int seeksToStart = 0;
  int disposals = 0;

 private:
  std::shared_ptr<kest::test::Gate> gate_ = std::make_shared<kest::test::Gate>();
  std::shared_ptr<bool> fails_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kest::media::test
