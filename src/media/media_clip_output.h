// The clip output on Qt Multimedia: a QMediaPlayer with a QAudioOutput on the default device.
#pragma once

#include <cstdint>
#include <memory>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

#include "media/clip_output.h"
#include "state/live_count.h"

namespace kest::media {

class MediaClipOutput final : public ClipOutput, public state::LiveCount<MediaClipOutput> {
 public:
  MediaClipOutput();
  ~MediaClipOutput() override;

  [[nodiscard]] QCoro::Task<> open() override;
  void load(const QUrl& clip) override;
  void play() override;
  void stop() override;
  void setFinishedListener(std::function<void(bool)> onFinished) override;

 private:
  void finished(bool playedToEnd);

  QMediaPlayer player_;
  std::unique_ptr<QAudioOutput> audio_;
  std::function<void(bool)> onFinished_;
  bool reported_ = true;  // whether the loaded clip's outcome was told already
  std::uint64_t loads_ = 0;
  QObject context_;  // scopes the connections; destroyed first
};

}  // namespace kest::media
