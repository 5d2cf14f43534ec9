// The output on Qt Multimedia: a QAudioSink on the default device, opened at the audio set-up
// and kept open, written in push mode a little ahead of what is heard. While nothing sounds it
// is left to run dry and nothing wakes up for it; a wake() writes on the next turn (on a fresh
// stream when the last one ran dry), so a clip starts within the sound server's own latency,
// and a flush() stops the stream, dropping what it holds, so a cut is heard at once too.
#pragma once

#include <memory>
#include <vector>

#include <QAudioDevice>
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
  // Opens a fresh stream on the device in place of the one held; false (silent until the next
  // try) when it cannot.
  bool startStream();
  // Writes what the sink has room for; keeps the feed going while there is sound.
  void feed();

  PcmRenderer render_;
  QAudioDevice device_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* written_ = nullptr;  // the sink's, while it is started
  std::vector<std::int16_t> buffer_;
  QTimer feeder_;
  bool feedQueued_ = false;
  bool dry_ = true;  // the stream holds nothing to play (or was stopped)
  QObject context_;  // scopes the feed queued for the next turn
};

}  // namespace kest::media
