// A clip output that records what it is asked to play and finishes clips when the test says so.
#pragma once

#include <optional>
#include <vector>

#include "media/clip_output.h"

namespace kest::media::test {

class FakeClipOutput final : public ClipOutput {
 public:
  // Shared with the test, which keeps a view of the output after handing it to a player.
  struct Log {
    bool available = true;
    std::vector<QUrl> loaded;  // every clip loaded, in order
    std::optional<QUrl> current;
    bool playing = false;
    std::function<void(bool)> onFinished;
  };

  explicit FakeClipOutput(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  QCoro::Task<> open() override {
    if (!log_->available) throw AudioUnavailable("no audio output device");
    co_return;
  }
  void load(const QUrl& clip) override {
    log_->loaded.push_back(clip);
    log_->current = clip;
    log_->playing = false;
  }
  void play() override { log_->playing = true; }
  void stop() override { log_->playing = false; }
  void setFinishedListener(std::function<void(bool)> onFinished) override {
    log_->onFinished = std::move(onFinished);
  }

 private:
  std::shared_ptr<Log> log_;
};

// The current clip of `log` plays to its end (or fails).
inline void finishClip(FakeClipOutput::Log& log, bool playedToEnd = true) {
  log.playing = false;
  if (const auto onFinished = log.onFinished) onFinished(playedToEnd);
}

}  // namespace kest::media::test
