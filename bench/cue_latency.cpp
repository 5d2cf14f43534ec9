// How late a cue sounds: from the count-down's whole-second report that schedules a timing cue to
// the cue's first sample at the sound server's sink, found in a recording of the sink's monitor.
// Each run plays a short prescription exercise on the real players (the half-way cue, then the
// count-down cue a second later cutting it off). The baseline, measured in the same run the same
// way, is a plain QMediaPlayer told to play the count-down clip at a timer's tick.
//
//   cue_latency [--runs N]     (default 10; each run is about eight seconds)
//
// Needs a sound server (scripts/bench.sh starts one, see scripts/sound-server.sh).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>

#include "media/audio_cues.h"
#include "media/exercise_player.h"
#include "media/media_clip_output.h"
#include "media/playlist_player.h"
#include "media/video_player.h"
#include "stats.h"
#include "support/sound/sink_recorder.h"
#include "support/sound/sound_analysis.h"

namespace {

using namespace kest::media;
using namespace kest::test::sound;
using Moment = SinkRecorder::Clock::time_point;

constexpr int kExerciseSeconds = 8;  // half-way at 4 s left, count-down at 3 s left
// How far from its report a cue's onset is looked for.
constexpr double kSearchSeconds = 0.5;

// A video that is ready at once and shows nothing: only the audio is measured.
class NoVideo final : public VideoPlayer {
 public:
  QCoro::Task<> initialize() override { co_return; }
  void setLooping(bool) override {}
  void setVolume(double) override {}
  void play() override {}
  void pause() override {}
  void seekToStart() override {}
  void dispose() override {}
  [[nodiscard]] bool isInitialized() const override { return true; }
  [[nodiscard]] bool isPlaying() const override { return false; }
  [[nodiscard]] double aspectRatio() const override { return 1.0; }
  void setChangeListener(std::function<void()>) override {}
};

void spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Cue {
  const Clip* clip;
  Moment reported;
};

// One exercise played to just past its count-down cue; the cues' reports.
std::vector<Cue> playExercise(const Clip& halfWay, const Clip& countdown) {
  std::map<int, Moment> reports;
  ExerciseMedia media;
  media.video = std::make_shared<NoVideo>();
  media.audio = std::make_shared<PlaylistPlayer>(std::make_unique<MediaClipOutput>());
  media.audioSettings = [] {
    kest::api::workout::AudioSettings timingOnly;
    timingOnly.audioName = false;
    timingOnly.formTips = false;
    timingOnly.timingCues = true;
    return timingOnly;
  };
  Exercise exercise;
  exercise.durationSeconds = kExerciseSeconds;
  ExercisePlayer player(exercise, ExerciseActions{[] {}, {}}, std::move(media));
  // Connected first, so the report's moment is taken before the cue is scheduled.
  QObject::connect(&player, &ExercisePlayer::secondsLeftChanged, [&] {
    reports.emplace(player.secondsLeft(), SinkRecorder::Clock::now());
  });
  player.startUp();
  spin((kExerciseSeconds - 3) * 1000 + static_cast<int>(countdown.envelope.seconds() * 1000));
  player.dispose();
  spin(300);
  return {{&halfWay, reports.at(kExerciseSeconds / 2)}, {&countdown, reports.at(3)}};
}

// The baseline: the count-down clip played by a bare player at a timer's tick.
Cue playPlainly(const Clip& countdown) {
  QMediaPlayer player;
  QAudioOutput output(QMediaDevices::defaultAudioOutput());
  player.setAudioOutput(&output);
  Moment tick;
  QTimer::singleShot(500, [&] {
    tick = SinkRecorder::Clock::now();
    player.setSource(countdownCue());
    player.play();
  });
  spin(500 + static_cast<int>(countdown.envelope.seconds() * 1000) + 500);
  player.stop();
  return {&countdown, tick};
}

// Each cue's onset after its report, in ms, found in the recording.
std::vector<double> latencies(const SinkRecorder& recorder, const std::vector<Cue>& cues) {
  const Envelope recording = recorder.envelope();
  std::vector<double> ms;
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const double reported = recorder.secondsAt(cues[i].reported);
    std::vector<Expected> expected{{cues[i].clip, reported + kSearchSeconds}};
    // Cut where the next cue comes.
    if (i + 1 < cues.size()) expected[0].cutAt = recorder.secondsAt(cues[i + 1].reported);
    const Hearing hearing = hear(recording, {expected[0]}, kSearchSeconds);
    const auto found = std::find_if(hearing.heard.begin(), hearing.heard.end(),
                                    [&](const Heard& h) { return h.name == cues[i].clip->name; });
    if (found == hearing.heard.end()) {
      std::printf("not heard: %s\n", hearing.describe().c_str());
      continue;
    }
    ms.push_back((found->start - reported) * 1000);
  }
  return ms;
}

int parseRuns(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--runs") return std::max(1, std::atoi(argv[i + 1]));
  return 10;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = parseRuns(argc, argv);
  QGuiApplication app(argc, argv);
  if (const auto why = recordingUnavailable()) {
    std::printf("cue_latency needs a sound server: %s\n", why->c_str());
    return 1;
  }
  const Clip halfWay = loadClip("half-way", halfWayCue());
  const Clip countdown = loadClip("count-down", countdownCue());

  // The media back end starts with the first clip a process plays (about 0.8 s here). On an
  // exercise screen the video has started it before any cue; here nothing has, so one clip is
  // played first, unmeasured, for both sides alike.
  (void)playPlainly(countdown);

  std::vector<double> module, plain;
  for (int run = 0; run < runs; ++run) {
    SinkRecorder recorder;
    if (!recorder.start()) {
      std::printf("recording failed: %s\n", recorder.error().c_str());
      return 1;
    }
    const std::vector<Cue> cues = playExercise(halfWay, countdown);
    const Cue baseline = playPlainly(countdown);
    recorder.stop();
    for (double ms : latencies(recorder, cues)) module.push_back(ms);
    for (double ms : latencies(recorder, {baseline})) plain.push_back(ms);
  }

  using kest::bench::median;
  using kest::bench::worst;
  std::printf("%-44s %8s %8s %6s\n", "cue onset after its whole-second report", "median", "worst",
              "cues");
  std::printf("%-44s %5.1f ms %5.1f ms %6zu\n", "exercise player (kest::media)", median(module),
              worst(module), module.size());
  std::printf("%-44s %5.1f ms %5.1f ms %6zu\n", "plain QMediaPlayer at a timer's tick",
              median(plain), worst(plain), plain.size());
  const bool met = !module.empty() && worst(module) <= 100;
  std::printf(
      "summary|cue onset at the sink after its whole-second report|median %.0f ms, worst %.0f ms "
      "(plain player: median %.0f ms)|<= 100 ms|%s\n",
      median(module), worst(module), median(plain), met ? "met" : "MISSED");
  return 0;
}
