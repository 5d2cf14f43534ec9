#include "support/sound/sink_recorder.h"

#include <cstring>

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include "support/child_processes.h"

namespace kest::test::sound {
namespace {

const QString kFormat = QStringLiteral("--format=s16le");
const QString kRate = QStringLiteral("--rate=%1").arg(kSampleRate);
const QString kMono = QStringLiteral("--channels=1");
// Small buffers: the recording's clock is only as good as the latency of its reads.
const QString kLatency = QStringLiteral("--latency-msec=10");

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

void end(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  process.waitForFinished(3000);
}

}  // namespace

std::optional<std::string> recordingUnavailable() {
  if (auto why = childProcessesUnavailable()) return why;
  QProcess info;
  info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
  if (!info.waitForStarted(3000)) return "pactl is not installed (Debian: pulseaudio-utils)";
  if (!info.waitForFinished(5000) || info.exitStatus() != QProcess::NormalExit ||
      info.exitCode() != 0)
    return "no sound server answers (pactl info: " +
           info.readAllStandardError().trimmed().toStdString() +
           "); scripts/test.sh starts one (scripts/sound-server.sh)";
  return std::nullopt;
}

bool soundRequired() {
  return qEnvironmentVariable("KEST_SOUND_REQUIRED") == QLatin1String("1");
}

SinkRecorder::~SinkRecorder() {
  stop();
}

bool SinkRecorder::start() {
  samples_.clear();
  pending_.clear();
  firstSample_.reset();
  error_.clear();
  // Digital silence from /dev/zero, played for as long as we record.
  keepAlive_.start(QStringLiteral("pacat"),
                   {QStringLiteral("--playback"), QStringLiteral("--raw"), kFormat, kRate, kMono,
                    kLatency, QStringLiteral("/dev/zero")});
  recorder_.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"), kFormat,
                   kRate, kMono, kLatency});
  if (!keepAlive_.waitForStarted(3000) || !recorder_.waitForStarted(3000)) {
    error_ = "pacat or parec did not start";
    stop();
    return false;
  }
  QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, [this] { read(); });
  // The monitor starts delivering once the sink runs at the latency asked for, which takes up to
  // a couple of seconds; the recording's clock counts from then. A tenth of a second of steady
  // samples says it has settled.
  const bool flowing = spinUntil([&] { return samples_.size() >= kSampleRate / 10; }, 10000);
  if (!flowing) {
    error_ = "no samples from parec: " + recorder_.readAllStandardError().toStdString();
    stop();
    return false;
  }
  samples_.clear();
  firstSample_.reset();  // pending_ keeps an odd byte: the stream goes on
  // The clock is known from the first read on.
  if (!spinUntil([&] { return firstSample_.has_value(); }, 5000)) {
    error_ = "parec stopped delivering samples";
    stop();
    return false;
  }
  return true;
}

void SinkRecorder::stop() {
  if (recorder_.state() != QProcess::NotRunning) read();
  QObject::disconnect(&recorder_, nullptr, nullptr, nullptr);
  end(recorder_);
  end(keepAlive_);
}

void SinkRecorder::read() {
  const auto now = Clock::now();
  pending_ += recorder_.readAllStandardOutput();
  const auto count = static_cast<std::size_t>(pending_.size() / 2);
  if (count == 0) return;
  const std::size_t had = samples_.size();
  samples_.resize(had + count);
  std::memcpy(samples_.data() + had, pending_.constData(), count * 2);
  pending_.remove(0, static_cast<qsizetype>(count * 2));
  const auto recorded = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(samples_.size()) / kSampleRate));
  const auto first = now - recorded;
  if (!firstSample_ || first < *firstSample_) firstSample_ = first;
}

double SinkRecorder::secondsAt(Clock::time_point moment) const {
  if (!firstSample_) return 0;
  return std::chrono::duration<double>(moment - *firstSample_).count();
}

}  // namespace kest::test::sound
