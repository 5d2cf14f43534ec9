// Next exercise ready: from the first frame of the next exercise's screen to its first frame
// showing a video frame, when the clip was fetched ahead by the screen before (the prescription
// player downloads the next exercise's clips into the media cache while it plays), against the
// same screen when the clip is in the cache because it was played earlier.
//
// Each round starts a fresh demo host on an empty media cache and plays, as the prescription
// player's previous/next do, exercise 201 (streamed, the first play), 201 again (from the
// cache), then 202 (fetched ahead: measured), 201, and 202 again (played before: the
// baseline). Both measured screens come after a screen that played from the cache, so neither
// pays for the media back end's first file source, and each is opened once the screen before has
// left and released its state.
//
//   next_exercise --backend http://127.0.0.1:PORT [--rounds 10]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "demo_host.h"
#include "frame_probe.h"
#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "module_probe.h"
#include "process_probe.h"
#include "quick_items.h"
#include "stats.h"

namespace {

constexpr int kTimeoutMs = 15'000;
constexpr double kTargetRatio = 1.2;
constexpr int kSettleMs = 200;

struct Exercise {
  int id;
  int index;  // in the demo user's prescription list
};
constexpr Exercise kFirst{201, 0};
constexpr Exercise kNext{202, 1};

// What exercise 202's screen plays, as the demo backend serves it.
QStringList nextClips(const QString& backend) {
  return {backend + "/media/videos/glute-bridge.mp4",
          backend + "/media/audio/glute-bridge-name.mp3",
          backend + "/media/audio/glute-bridge-tip.mp3"};
}

bool cached(const QString& url) {
  return QFile::exists(
      QDir(kest::media::defaultMediaCacheDirectory()).filePath(kest::media::cacheFileName(url)));
}

QQuickItem* currentPage(QQuickItem& stack) {
  return stack.property("currentItem").value<QQuickItem*>();
}

// A video output under `root` that is shown and has a picture.
bool showsVideoFrame(QQuickItem* root) {
  if (!root || !root->isVisible()) return false;
  if (root->inherits("QQuickVideoOutput")) {
    const auto* sink = root->property("videoSink").value<QVideoSink*>();
    return sink && sink->videoFrame().isValid();
  }
  const QList<QQuickItem*> children = root->childItems();
  return std::any_of(children.begin(), children.end(), showsVideoFrame);
}

class Round {
 public:
  Round(const QString& backend, std::ostringstream& output) : backend_(backend), host_(output) {}

  bool open() {
    if (!host_.configure(kest::bench::moduleConfiguration(backend_, "prescriptions"))) return false;
    host_.view().show();
    stack_ = kest::demo::findNamed(window().contentItem(), "pageStack");
    return QTest::qWaitForWindowExposed(&window()) && stack_ &&
           kest::demo::UiDriver(window()).waitForText("Cat-Cow", kTimeoutMs);
  }

  // Opens `exercise` over the list the first time, then in place of the screen on top, as
  // previous and next do, and returns ms from the new screen's first frame to its first with a
  // video frame; -1 when that did not come.
  double show(const Exercise& exercise) {
    settle();
    QQuickItem* before = currentPage(*stack_);
    const auto shown = [this, before] { return currentPage(*stack_) != before; };
    const auto playing = [this, shown] { return shown() && showsVideoFrame(currentPage(*stack_)); };
    kest::bench::FrameProbe probe(window(), shown, playing);
    double pageMs = -1, videoMs = -1;
    QObject::connect(&probe, &kest::bench::FrameProbe::pageFrame, &probe,
                     [&pageMs](double ms) { pageMs = ms; });
    QObject::connect(&probe, &kest::bench::FrameProbe::dataFrame, &probe,
                     [&videoMs](double ms) { videoMs = ms; });
    const QVariantMap arguments{{"prescribedExerciseId", exercise.id}, {"index", exercise.index}};
    if (stack_->property("depth").toInt() == 1)
      host_.view().navigator().push("prescription", arguments);
    else
      host_.view().navigator().replaceTop("prescription", arguments);
    if (!kest::bench::waitUntil([&videoMs] { return videoMs >= 0; }, kTimeoutMs)) return -1;
    return videoMs - pageMs;
  }

  [[nodiscard]] QQuickWindow& window() { return host_.view().window(); }

  // Lets the screen that was replaced leave: its transition ends, it is destroyed, and the state
  // only it watched is released, as when a user moves on after an exercise has played a while.
  // Without this, exercise 202 opened again at once finds its earlier screen still leaving and
  // holding its exercise and file, and skips their loading: a baseline no user meets.
  void settle() {
    (void)kest::bench::waitUntil([this] { return !stack_->property("busy").toBool(); }, kTimeoutMs);
    QTest::qWait(kSettleMs);
  }

  void exit() { host_.exit(); }

 private:
  QString backend_;
  kest::demo::DemoHost host_;
  QQuickItem* stack_ = nullptr;
};

struct Samples {
  std::vector<double> fetchedAhead;
  std::vector<double> playedBefore;
};

// One round; false with a message when a step fails.
bool runRound(const QString& backend, Samples& samples) {
  QDir(kest::media::defaultMediaCacheDirectory()).removeRecursively();
  std::ostringstream output;
  Round round(backend, output);
  const auto fail = [&output](const char* what) {
    std::printf("error %s %s\n", what, output.str().c_str());
    return false;
  };
  if (!round.open()) return fail("the prescription list did not load");
  const QString firstClip = backend + "/media/videos/cat-cow.mp4";
  if (round.show(kFirst) < 0) return fail("exercise 201 did not play");
  const QStringList clips = nextClips(backend);
  if (!kest::bench::waitUntil(
          [&] { return cached(firstClip) && std::all_of(clips.begin(), clips.end(), cached); },
          kTimeoutMs))
    return fail("the clips were not cached");
  if (round.show(kFirst) < 0) return fail("exercise 201 did not play from the cache");
  const double fetchedAhead = round.show(kNext);
  if (fetchedAhead < 0) return fail("exercise 202 did not play");
  if (round.show(kFirst) < 0) return fail("exercise 201 did not play again");
  const double playedBefore = round.show(kNext);
  if (playedBefore < 0) return fail("exercise 202 did not play again");
  samples.fetchedAhead.push_back(fetchedAhead);
  samples.playedBefore.push_back(playedBefore);
  round.exit();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  // A cache of the benchmark's own, emptied every round.
  QTemporaryDir cacheHome;
  qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int rounds = kest::bench::countOption(args, "--rounds", 10, 1);
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: next_exercise --backend URL [--rounds N]\n");
    return 2;
  }
  Samples samples;
  for (int i = 0; i < rounds; ++i)
    if (!runRound(backend, samples)) return 1;

  const double fetched = kest::bench::median(samples.fetchedAhead);
  const double before = kest::bench::median(samples.playedBefore);
  std::printf(
      "\nNext exercise ready: ms from the first frame of exercise 202's screen to its first frame\n"
      "showing video; %d rounds, each on an empty media cache.\n\n"
      "| clip | median | worst | ratio |\n|---|---|---|---|\n"
      "| cached by an earlier play (baseline) | %.1f | %.1f | 1.00 |\n"
      "| fetched ahead by the screen before | %.1f | %.1f | %.2f |\n",
      rounds, before, kest::bench::worst(samples.playedBefore), fetched,
      kest::bench::worst(samples.fetchedAhead), fetched / before);
  std::printf(
      "summary|next exercise, first frame to first video frame, fetched ahead vs played before|"
      "%.2fx (%.1f ms vs %.1f ms)|<= %.1fx|%s\n",
      fetched / before, fetched, before, kTargetRatio,
      fetched / before <= kTargetRatio ? "met" : "MISSED");
  return 0;
}
