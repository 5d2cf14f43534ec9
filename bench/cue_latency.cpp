// How late a cue sounds: from the count-down's whole-second report that schedules a timing cue to
// the cue's first sample at the sound server's sink, found in a recording of the sink's monitor.
// Each run plays a short prescription exercise on the real players (the half-way cue, then the
// count-down cue a second later cutting it off). Measured in the same run the same way:
//
// - the floor: a QAudioSink kept open and written the decoded count-down clip in push mode at a
//   timer's tick (what no player on this sound server can beat);
// - a plain QMediaPlayer told to play the count-down clip at a timer's tick (how cues were played
//   before the module decoded them ahead);
// - the application's pause: from the pause to the last sound at the sink, a steady tone
//   stopped in the middle;
// - the exercise name's start after the exercise's first video frame, on a fresh media cache
//   with the name served over loopback HTTP (the first thing a user hears).
//
//   cue_latency [--runs N]     (default 10; each run is about twelve seconds)
//
// Needs a sound server (scripts/bench.sh starts one, see scripts/sound-server.sh).
#include <algorithm>
#include <chrono>
#include <cmath>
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

#include <QAudioSink>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QVideoSink>

#include "backend/server.h"
#include "backend/server_options.h"
#include "media/audio_cues.h"
#include "media/audio_sink_output.h"
#include "media/clip_decoder.h"
#include "media/clip_library.h"
#include "media/exercise_player.h"
#include "media/media_file_cache.h"
#include "media/media_video_player.h"
#include "media/pcm_clip.h"
#include "media/playlist_player.h"
#include "media/resource_file.h"
#include "media/video_player.h"
#include "stats.h"
#include "support/sound/sink_recorder.h"
#include "support/sound/sound_analysis.h"

namespace {

using namespace kest::media;
using namespace kest::test::sound;
using Moment = SinkRecorder::Clock::time_point;

constexpr int kExerciseSeconds = 8;  // half-way at 4 s left, count-down at 3 s left
// How far from its report a cue's onset is looked for: up to 500 ms after it (centred on 250 ms,
// give or take 250 ms). A cue cut off a second later by the next one keeps at least half a
// second to be compared on; allowed to start nearer its cut, a stretch of a few windows matched
// anything (a cue heard at once was once taken as 980 ms late).
constexpr double kSearchSeconds = 0.25;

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

// The module's playlist on its real output; clips from the network through `cache`.
std::shared_ptr<PlaylistPlayer> modulePlaylist(std::weak_ptr<MediaFileCache> cache = {}) {
  return std::make_shared<PlaylistPlayer>(std::make_unique<AudioSinkOutput>(),
                                          std::make_shared<ClipLibrary>(cachedClipLoader(cache)));
}

kest::api::workout::AudioSettings switches(bool name, bool timing) {
  kest::api::workout::AudioSettings settings;
  settings.audioName = name;
  settings.formTips = false;
  settings.timingCues = timing;
  return settings;
}

// One exercise played to just past its count-down cue; the cues' reports.
std::vector<Cue> playExercise(const Clip& halfWay, const Clip& countdown) {
  std::map<int, Moment> reports;
  ExerciseMedia media;
  media.video = std::make_shared<NoVideo>();
  media.audio = modulePlaylist();
  media.audioSettings = [] { return switches(false, true); };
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

// The floor: a sink opened ahead and kept open, written the decoded clip at a timer's tick.
Cue playPushed(const Clip& countdown, const std::vector<std::int16_t>& pcm) {
  QAudioSink sink(QMediaDevices::defaultAudioOutput(), pcmFormat());
  QIODevice* device = sink.start();
  spin(300);
  Moment tick;
  qsizetype written = 0;
  const auto bytes = reinterpret_cast<const char*>(pcm.data());
  const qsizetype size = static_cast<qsizetype>(pcm.size() * sizeof(std::int16_t));
  QTimer feed;
  QObject::connect(&feed, &QTimer::timeout, [&] {
    const qsizetype n = std::min<qsizetype>(sink.bytesFree() & ~qsizetype{1}, size - written);
    if (n > 0) written += device->write(bytes + written, n);
    if (written >= size) feed.stop();
  });
  QTimer::singleShot(200, [&] {
    tick = SinkRecorder::Clock::now();
    feed.start(5);
    feed.timeout({});
  });
  spin(200 + static_cast<int>(countdown.envelope.seconds() * 1000) + 400);
  sink.stop();
  return {&countdown, tick};
}

// A steady tone, so that the moment its sound stops is plain in the recording.
QCoro::Task<std::vector<std::int16_t>> steadyTone(QUrl) {
  std::vector<std::int16_t> samples(kPcmSampleRate * 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * double(i) / kPcmSampleRate));
  co_return samples;
}

// The application's pause in the middle of a clip: ms from the pause to the last sound heard.
double pauseToSilence() {
  SinkRecorder recorder;
  if (!recorder.start()) return -1;
  PlaylistPlayer player(std::make_unique<AudioSinkOutput>(),
                        std::make_shared<ClipLibrary>(&steadyTone));
  (void)player.attach();
  (void)player.append(QUrl("tone:"));
  player.play();
  spin(700);
  const double paused = recorder.secondsNow();
  player.stop();
  spin(400);
  recorder.stop();
  const auto last = lastSound(recorder.envelope(), paused - 0.2, paused + 0.35);
  if (!last) return -1;  // it never sounded: not measured
  // The window holding the last sound ends 10 ms after it starts.
  return (*last + kWindowSeconds - paused) * 1000;
}

// An exercise opening on a fresh cache: ms from its first video frame to its name's onset.
std::optional<double> nameAfterFirstFrame(const kest::backend::Server& backend, const Clip& name) {
  QTemporaryDir folder;
  const auto cache = std::make_shared<MediaFileCache>(folder.path(),
                                                      std::make_shared<QNetworkAccessManager>());
  SinkRecorder recorder;
  if (!recorder.start()) return std::nullopt;
  const QString video = kest::backend::defaultMediaDir() + "/videos/cat-cow.mp4";
  auto player = std::make_shared<MediaVideoPlayer>(QUrl::fromLocalFile(video), VideoPlayerOptions{});
  std::optional<Moment> firstFrame;
  QObject::connect(&player->frames(), &QVideoSink::videoFrameChanged, [&] {
    if (!firstFrame) firstFrame = SinkRecorder::Clock::now();
  });
  ExerciseMedia media;
  media.video = player;
  media.audio = modulePlaylist(cache);
  media.audioSettings = [] { return switches(true, false); };
  Exercise exercise;
  exercise.durationSeconds = 30;
  exercise.exerciseNameAudio = QUrl(backend.baseUrl() + "/media/audio/cat-cow-name.mp3");
  ExercisePlayer exercisePlayer(exercise, ExerciseActions{[] {}, {}}, std::move(media));
  exercisePlayer.startUp();
  spin(1500 + static_cast<int>(name.envelope.seconds() * 1000));
  exercisePlayer.dispose();
  recorder.stop();
  if (!firstFrame) return std::nullopt;
  const double frame = recorder.secondsAt(*firstFrame);
  const Hearing hearing = hear(recorder.envelope(), {{&name, frame + 0.5}}, 0.5);
  for (const Heard& heard : hearing.heard)
    if (heard.name == name.name) return (heard.start - frame) * 1000;
  std::printf("name not heard: %s\n", hearing.describe().c_str());
  return std::nullopt;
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
  const QUrl nameFile =
      QUrl::fromLocalFile(kest::backend::defaultMediaDir() + "/audio/cat-cow-name.mp3");
  const Clip name = loadClip("name", nameFile);
  std::vector<std::int16_t> countdownPcm;
  {
    bool decoded = false;
    [](std::vector<std::int16_t>& out, bool& done) -> QCoro::Task<> {
      out = co_await decodeClipFile(playableUrl(countdownCue()).toLocalFile());
      done = true;
    }(countdownPcm, decoded);
    while (!decoded) spin(10);
  }

  // The media back end starts with the first clip a process plays (about 0.8 s here). On an
  // exercise screen the video has started it before any cue; here nothing has, so one clip is
  // played first, unmeasured, for every side alike.
  (void)playPlainly(countdown);

  std::vector<double> module, floor, plain, pause;
  for (int run = 0; run < runs; ++run) {
    SinkRecorder recorder;
    if (!recorder.start()) {
      std::printf("recording failed: %s\n", recorder.error().c_str());
      return 1;
    }
    const std::vector<Cue> cues = playExercise(halfWay, countdown);
    const Cue pushed = playPushed(countdown, countdownPcm);
    const Cue baseline = playPlainly(countdown);
    recorder.stop();
    for (double ms : latencies(recorder, cues)) module.push_back(ms);
    for (double ms : latencies(recorder, {pushed})) floor.push_back(ms);
    for (double ms : latencies(recorder, {baseline})) plain.push_back(ms);
    if (const double ms = pauseToSilence(); ms >= 0) pause.push_back(ms);
  }

  kest::backend::Server backend;
  backend.listen(0);
  std::vector<double> nameStart;
  for (int run = 0; run < std::min(runs, 5); ++run)
    if (const auto ms = nameAfterFirstFrame(backend, name)) nameStart.push_back(*ms);

  using kest::bench::median;
  using kest::bench::worst;
  std::printf("%-48s %8s %8s %6s\n", "after its moment, at the sink", "median", "worst", "n");
  const auto row = [](const char* what, const std::vector<double>& ms) {
    std::printf("%-48s %5.1f ms %5.1f ms %6zu\n", what, median(ms), worst(ms), ms.size());
  };
  row("cue, exercise player (kest::media)", module);
  row("cue floor: open QAudioSink, push mode", floor);
  row("cue, plain QMediaPlayer at a timer's tick", plain);
  row("pause to the last sound (kest::media)", pause);
  row("exercise name after the first video frame", nameStart);
  const bool cuesMet = module.size() == 2u * static_cast<std::size_t>(runs) &&
                       median(module) <= 20 && worst(module) <= 40;
  const bool pauseMet = !pause.empty() && worst(pause) <= 20;
  std::printf(
      "summary|cue onset at the sink after its whole-second report|median %.0f ms, worst %.0f ms "
      "(floor: median %.0f ms, worst %.0f ms; plain player: median %.0f ms)|median <= 20 ms, "
      "worst <= 40 ms|%s\n",
      median(module), worst(module), median(floor), worst(floor), median(plain),
      cuesMet ? "met" : "MISSED");
  std::printf("summary|the application's pause to silence at the sink|median %.0f ms, worst %.0f "
              "ms|<= 20 ms|%s\n",
              median(pause), worst(pause), pauseMet ? "met" : "MISSED");
  std::printf("summary|the exercise name's start after the first video frame|median %.0f ms, "
              "worst %.0f ms|reported|-\n",
              median(nameStart), worst(nameStart));
  return 0;
}
