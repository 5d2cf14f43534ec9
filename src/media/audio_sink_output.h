// The output on Qt Multimedia: one QAudioSink on the default device, opened once and kept open,
// written in push mode a little ahead of what is heard. While nothing sounds it is left to run
// dry and nothing wakes up for it; a wake() writes at once, so a clip starts within the sound
// server's own latency, and a flush() drops what is queued, so a cut is heard at once too.
#pragma once

#include <memory>
#include <vector>

#include <QAudioSink>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include "media/pcm_output.h"
#include "state/live_count.h"

namespace kest::media {

class AudioSinkOutput final : public PcmOutput, public state::LiveCount<AudioSinkOutput> {
 public:
  AudioSinkOutput();
  ~AudioSinkOutput() override;

  [[nodiscard]] QCoro::Task<> open(PcmRenderer render) override;
  void wake() override;
  void flush() override;
  void close() override;

 private:
  // Writes what the sink has room for; keeps the feed going while there is sound.
  void feed();

  PcmRenderer render_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* device_ = nullptr;  // the sink's, while it is started
  std::vector<std::int16_t> buffer_;
  QTimer feeder_;
};

}  // namespace kest::media
