// The prescription exercise heard: the module plays into the sound server's null sink, the
// sink's monitor is recorded, and each known clip is found in the recording by its envelope
// within 250 ms of where it belongs, with nothing else to be heard. Short exercises served by the
// demo backend from fixtures of their own; their clips and videos by the backend (with byte
// ranges) or by a plain file server that answers every request whole.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <ostream>
#include <span>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "backend/json.h"
#include "backend/server.h"
#include "media/audio_cues.h"
#include "media_views/exercise_session.h"
#include "screen_fixture.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"
#include "support/sound/require_sound.h"
#include "support/sound/sink_recorder.h"
#include "support/sound/sound_analysis.h"
#include "support/sound/warm_up.h"

namespace kest::test {
namespace {

using namespace sound;
using Moment = SinkRecorder::Clock::time_point;

// Exercises of the demo list made short, with spoken clips of the demo backend.
struct ShortExercise {
  std::int64_t id;
  std::int64_t index;  // its position in the demo list
  int seconds;
  const char* name;  // file names under media/audio/
  const char* tip;
  friend void PrintTo(const ShortExercise& e, std::ostream* out) {
    *out << e.id << " (" << e.seconds << " s, " << e.name << ", " << e.tip << ")";
  }
};
// Distinct clips that end before the half-way point.
constexpr ShortExercise kDistinct{201, 0, 12, "cat-cow-name.mp3", "cat-cow-tip.mp3"};
// The half-way clip still speaks when the count-down comes.
constexpr ShortExercise kTight{202, 1, 10, "glute-bridge-name.mp3", "glute-bridge-tip.mp3"};
// Name and form tip share one URL; the half-way clip is cut by the count-down a second later.
constexpr ShortExercise kSameUrl{203, 2, 8, "cat-cow-name.mp3", "cat-cow-name.mp3"};

// A copy of the demo fixtures in which the exercises above are short; their media come from
// `mediaBase` when one is given, else from the backend.
class ShortFixtures {
 public:
  explicit ShortFixtures(const std::string& mediaBase = "{{base}}") {
    const QDir source(backend::defaultDataDir());
    for (const QString& file : source.entryList({"*.json"}, QDir::Files))
      QFile::copy(source.filePath(file), dir_.filePath(file));
    const std::string path = dir_.filePath("prescriptions.json").toStdString();
    backend::Json data = backend::Json::parse(std::ifstream(path));
    for (auto& exercise : data.at("partner_exercises")) {
      for (const ShortExercise& e : {kDistinct, kTight, kSameUrl}) {
        if (exercise.at("id") != e.id) continue;
        exercise["recommended_duration"] = e.seconds;
        exercise["exercise_audio_name"] = mediaBase + "/media/audio/" + e.name;
        exercise["exercise_audio_cue"] = mediaBase + "/media/audio/" + e.tip;
        std::string video = exercise.at("exercise_video");
        exercise["exercise_video"] = video.replace(0, std::string("{{base}}").size(), mediaBase);
      }
    }
    std::ofstream(path) << data.dump();
  }
  [[nodiscard]] QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

const Clip& spokenClip(const char* file) {
  static std::map<std::string, Clip> clips;
  auto found = clips.find(file);
  if (found == clips.end()) {
    const QUrl url = QUrl::fromLocalFile(backend::defaultMediaDir() + "/audio/" + file);
    found = clips.emplace(file, loadClip(file, url)).first;
  }
  return found->second;
}
const Clip& halfWayClip() {
  static const Clip clip = loadClip("half-way", media::halfWayCue());
  return clip;
}
const Clip& countdownClip() {
  static const Clip clip = loadClip("count-down", media::countdownCue());
  return clip;
}

class PrescriptionSounds : public ScreenTest {
 protected:
  // Whether the exercises' media come from the plain file server rather than the backend.
  [[nodiscard]] virtual bool servesMediaWhole() const { return false; }

  void SetUp() override {
    KEST_REQUIRE_SOUND_RECORDING();
    ScreenTest::SetUp();
    if (servesMediaWhole()) wholeMedia_.serveFilesWhole("/media", backend::defaultMediaDir());
    fixtures_ = std::make_unique<ShortFixtures>(servesMediaWhole() ? wholeMedia_.baseUrl()
                                                                   : "{{base}}");
    server_ = std::make_unique<backend::Server>(
        backend::ServerOptions{.dataDir = fixtures_->path()});
    server_->listen(0);
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_->baseUrl().toStdString() + R"(", "startingPage": "prescriptions"})");
    ASSERT_TRUE(waitForText("Prescriptions"));
    settle();
    warmUpMediaBackEnd(QUrl(server_->baseUrl() + "/media/audio/cat-cow-name.mp3"));
    ASSERT_TRUE(recorder_.start()) << recorder_.error();
  }

  // Opens the exercise and follows its player: when it starts and each whole second it reports.
  void play(const ShortExercise& exercise) {
    exercise_ = exercise;
    navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(exercise.id)},
                                      {"index", QVariant::fromValue(exercise.index)}});
    // Caught as soon as it exists: the count starts only once the video is ready.
    ASSERT_TRUE(waitUntil([&] { return player() != nullptr; }, 20000));
    ASSERT_FALSE(player()->isPlaying()) << "started before it could be followed";
    QObject::connect(player(), &media::ExercisePlayer::playingChanged, [this] {
      if (!started_ && player()->isPlaying()) started_ = SinkRecorder::Clock::now();
    });
    QObject::connect(player(), &media::ExercisePlayer::secondsLeftChanged, [this] {
      reports_.emplace(player()->secondsLeft(), SinkRecorder::Clock::now());
    });
    ASSERT_TRUE(waitUntil([&] { return started_.has_value(); }, 30000));
  }
  [[nodiscard]] media::ExercisePlayer* player() {
    QQuickItem* content = findNamed(host().view().window().contentItem(), "prescriptionContent");
    auto* session = content ? content->findChild<media_views::ExerciseSession*>() : nullptr;
    return session ? session->player() : nullptr;
  }
  // Waits for the whole-second report of `secondsLeft`; its moment on the recording's clock.
  double reportAt(int secondsLeft) {
    EXPECT_TRUE(waitUntil([&] { return reports_.count(secondsLeft) > 0; }, 30000))
        << "no report of " << secondsLeft;
    return reports_.count(secondsLeft) ? recorder_.secondsAt(reports_.at(secondsLeft)) : 0;
  }
  [[nodiscard]] double startAt() const { return recorder_.secondsAt(*started_); }
  void recordFor(double seconds) { QTest::qWait(static_cast<int>(seconds * 1000)); }
  Hearing judge(const std::vector<Expected>& expected) {
    recorder_.stop();
    return hear(recorder_.envelope(), expected);
  }
  [[nodiscard]] const Clip& nameClip() const { return spokenClip(exercise_.name); }
  [[nodiscard]] const Clip& tipClip() const { return spokenClip(exercise_.tip); }

  ScriptedHttpServer wholeMedia_;
  std::unique_ptr<ShortFixtures> fixtures_;
  std::unique_ptr<backend::Server> server_;
  SinkRecorder recorder_;
  ShortExercise exercise_{};
  std::optional<Moment> started_;
  std::map<int, Moment> reports_;
};

// Every switch on: the name and the form tip one after the other from the start, the half-way
// clip at the half-way report and the count-down clip at the three-second report, and nothing
// else. Also with name and tip on one URL (two entries, both heard whole), with a half-way clip
// still speaking when the count-down cuts it off, and with every clip served whole.
class EveryCue : public PrescriptionSounds,
                 public testing::WithParamInterface<std::tuple<ShortExercise, bool>> {
 protected:
  [[nodiscard]] bool servesMediaWhole() const override { return std::get<1>(GetParam()); }
};

TEST_P(EveryCue, IsHeardAtItsSecondAndNothingElse) {
  const ShortExercise& exercise = std::get<0>(GetParam());
  play(exercise);
  if (HasFatalFailure()) return;
  const double halfWay = reportAt(exercise.seconds / 2);
  const double countdown = reportAt(3);
  recordFor(countdownClip().envelope.seconds() + 0.5);
  const Hearing hearing = judge({{&nameClip(), startAt()},
                                 {&tipClip()},
                                 {&halfWayClip(), halfWay},
                                 {&countdownClip(), countdown}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

INSTANTIATE_TEST_SUITE_P(PrescriptionSounds, EveryCue,
                         testing::Combine(testing::Values(kDistinct, kTight, kSameUrl),
                                          testing::Bool()),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param).seconds) + "s" +
                                  (std::get<1>(info.param) ? "_servedWhole" : "_withRanges");
                         });

TEST_F(PrescriptionSounds, TimingCuesSwitchedOffMidExerciseSoundNoMore) {
  play(kDistinct);
  if (HasFatalFailure()) return;
  recordFor(nameClip().envelope.seconds() + 1);
  tapObject("soundButton");
  const double opened = recorder_.secondsAt(driver().lastTapAt());
  tapText("Timing Cues");
  tapText("CONFIRM");
  const double confirmed = recorder_.secondsAt(driver().lastTapAt());
  // Played on with a playlist rebuilt from the settings: name and form tip again, then only the
  // count running to its end.
  ASSERT_TRUE(waitUntil([&] { return reports_.count(0) > 0; }, 30000));
  recordFor(1);
  const Hearing hearing = judge({{&nameClip(), startAt()},
                                 {&tipClip(), std::nullopt, opened},
                                 {&nameClip(), confirmed},
                                 {&tipClip()}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

TEST_F(PrescriptionSounds, TheHostsPauseStopsTheSoundAtOnceWhileTheCountRunsOn) {
  play(kDistinct);
  if (HasFatalFailure()) return;
  recordFor(nameClip().envelope.seconds() + 2);  // the form tip speaks, for over a second
  const double paused = recorder_.secondsNow();
  const int secondsLeft = player()->secondsLeft();
  // What the platform tells the application when the host goes to the background.
  emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
  // Until the half-way report, whose cue plays again.
  const double halfWay = reportAt(kDistinct.seconds / 2);
  EXPECT_TRUE(player()->isPlaying());
  EXPECT_LT(player()->secondsLeft(), secondsLeft - 1) << "the count ran on";
  recorder_.stop();
  // Up to the half-way report: its cue plays again.
  const auto heardSamples =
      std::min(recorder_.samples().size(), static_cast<std::size_t>(halfWay * kSampleRate));
  const Envelope recording(std::span(recorder_.samples()).first(heardSamples));
  EXPECT_TRUE(lastSound(recording, paused - 0.3, paused)) << "the form tip was speaking";
  const auto after = lastSound(recording, paused + 0.2, halfWay);
  EXPECT_FALSE(after) << "sound at " << after.value_or(0) << " s, the pause came at " << paused;
  // The tip is cut where the pause came, and nothing else sounds. Compared with the clip up to
  // the pause only; it may sound on for 100 ms (with the judge's 100 ms tail, the 200 ms above).
  const Hearing hearing =
      hear(recording, {{&nameClip(), startAt()}, {&tipClip(), std::nullopt, paused, 0.1}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

// Without a sound server (ctest runs this once more with PULSE_SERVER pointing at nothing) the
// exercise runs silently: the count runs to its end and the next exercise is offered.
TEST_F(ScreenTest, WithoutASoundServerTheExerciseRunsSilentlyToItsEnd) {
  if (!recordingUnavailable()) GTEST_SKIP() << "a sound server answers here";
  ShortFixtures fixtures;
  backend::Server server(backend::ServerOptions{.dataDir = fixtures.path()});
  server.listen(0);
  configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
            server.baseUrl().toStdString() + R"(", "startingPage": "prescriptions"})");
  ASSERT_TRUE(waitForText("Prescriptions"));
  settle();
  navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(kSameUrl.id)},
                                    {"index", QVariant::fromValue(kSameUrl.index)}});
  ASSERT_TRUE(waitForText("NEXT PRESCRIPTION"));
  EXPECT_TRUE(shows("Reverse Lunge")) << "the next exercise is offered";
}

}  // namespace
}  // namespace kest::test
