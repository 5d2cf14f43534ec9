// An output that plays nothing by itself: the test pulls samples from it, as the sound card
// would, and sees exactly what would be heard. Clips come from a fake loader: each clip is a
// run of distinct samples, and a clip can be held back until the test lets it arrive.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "media/clip_library.h"
#include "media/completion.h"
#include "media/pcm_output.h"
#include "media/playlist_player.h"

namespace kest::media::test {

class FakePcmOutput final : public PcmOutput {
 public:
  // Shared with the test, which keeps a view of the output after handing it to a player.
  struct Log {
    bool available = true;
    bool open = false;
    int wakes = 0;
    int flushes = 0;
    PcmRenderer render;
    // Like a sound card's buffer: a wake fills it up to this many samples (into `played`); time
    // does not pass, so only a flush (which drops what it holds) makes room again.
    std::size_t pullOnWake = 0;
    std::size_t queued = 0;
    std::vector<std::int16_t> played;
  };

  explicit FakePcmOutput(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  QCoro::Task<> open(PcmRenderer render) override {
    if (!log_->available) throw AudioUnavailable("no audio output device");
    log_->open = true;
    log_->render = std::move(render);
    co_return;
  }
  void wake() override {
    ++log_->wakes;
    if (log_->queued >= log_->pullOnWake || !log_->render) return;
    std::vector<std::int16_t> chunk(log_->pullOnWake - log_->queued, 0);
    const std::size_t sound = log_->render(chunk);
    log_->played.insert(log_->played.end(), chunk.begin(),
                        chunk.begin() + static_cast<std::ptrdiff_t>(sound));
    log_->queued += sound;
  }
  void flush() override {
    ++log_->flushes;
    log_->queued = 0;
  }
  void close() override {
    log_->open = false;
    log_->render = nullptr;
  }

 private:
  std::shared_ptr<Log> log_;
};

// The next `count` samples the output would play (silence when it is not open).
inline std::vector<std::int16_t> pull(FakePcmOutput::Log& log, std::size_t count) {
  std::vector<std::int16_t> heard(count, 0);
  if (log.open && log.render) log.render(heard);
  return heard;
}

// Clip `id` is `length` samples id * 1000 + 1, id * 1000 + 2, ...: any sample tells which clip
// and which of its samples it is.
inline std::vector<std::int16_t> fakeClip(int id, int length) {
  std::vector<std::int16_t> samples;
  for (int i = 1; i <= length; ++i) samples.push_back(static_cast<std::int16_t>(id * 1000 + i));
  return samples;
}

class FakeClips {
 public:
  // Clips not given here fail to load.
  void give(const QUrl& url, std::vector<std::int16_t> samples) { clips_[url] = std::move(samples); }
  // Loads of `url` wait until arrive(url).
  void holdBack(const QUrl& url) { gates_[url] = std::make_shared<Completion>(); }
  void arrive(const QUrl& url) { gates_.at(url)->complete(); }
  // Every load asked for, in order.
  [[nodiscard]] const std::vector<QUrl>& loads() const { return loads_; }

  [[nodiscard]] ClipLoader loader() {
    return [this](QUrl url) { return load(std::move(url)); };
  }

 private:
  QCoro::Task<std::vector<std::int16_t>> load(QUrl url) {
    loads_.push_back(url);
    if (const auto gate = gates_.find(url); gate != gates_.end()) {
      const auto completion = gate->second;
      co_await completion->wait();
    }
    const auto found = clips_.find(url);
    if (found == clips_.end()) throw std::runtime_error("no such clip");
    co_return found->second;
  }

  std::map<QUrl, std::vector<std::int16_t>> clips_;
  std::map<QUrl, std::shared_ptr<Completion>> gates_;
  std::vector<QUrl> loads_;
};

// A playlist on a fake output and fake clips.
struct FakePlaylist {
  std::shared_ptr<FakeClips> clips = std::make_shared<FakeClips>();
  std::shared_ptr<FakePcmOutput::Log> output = std::make_shared<FakePcmOutput::Log>();
  std::shared_ptr<PlaylistPlayer> player = std::make_shared<PlaylistPlayer>(
      std::make_unique<FakePcmOutput>(output), std::make_shared<ClipLibrary>(clips->loader()));
};

}  // namespace kest::media::test
