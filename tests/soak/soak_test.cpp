// The module toured page by page many rounds in one process against the demo backend: every
// page the route table opens on its own (the demo host's tour), the pages that take
// arguments, and a session built and started. After each round, back on the start page, no
// player, timer or holder may outlive its page, and resident memory must not keep growing.
// KEST_SOAK_ROUNDS sets the number of rounds (3 by default; scripts/soak.sh runs 50). The first
// rounds fill the caches that live as long as the process (compiled components, glyphs, textures,
// decoded pictures), so memory is judged after the warm-up rounds (KEST_SOAK_WARMUP, 5 by
// default), and only when at least two rounds follow them. Resident memory moves a few MB from
// round to round with the script collector and freed heap, so growth is a trend: the median of the
// last rounds against the median of the first rounds after the warm-up (up to five each).
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>
#include <algorithm>
#include <iostream>
#include <vector>

#include "backend/server.h"
#include "media/countdown_timer.h"
#include "media/audio_sink_output.h"
#include "media/media_video_player.h"
#include "screen_fixture.h"
#include "script_runner.h"
#include "soak_figures.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

constexpr long kGrowthLimitKb = 5 * 1024;
constexpr std::ptrdiff_t kRoundsPerMedian = 5;

long medianTrimmedKb(std::vector<ResidentMemory>::const_iterator begin,
                     std::vector<ResidentMemory>::const_iterator end) {
  std::vector<long> values;
  for (auto it = begin; it != end; ++it) values.push_back(it->trimmedKb);
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int positiveFromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

struct ArgumentPage {
  QString route = {};
  QVariantMap arguments = {};
  QString shown = {};      // a text the page shows once its content is there
  bool plays = false;      // an exercise screen: a video, its sounds and a count-down
  QString over = {};       // the page it is opened from, when it reads that page's data,
  QString overShown = {};  // and a text that page shows once its content is there
};

// Demo backend ids: a video-slider assessment, the lower-body series (opened from the list,
// whose rows it reads), the first prescribed exercise, and the two relief flows.
const std::vector<ArgumentPage> kArgumentPages = {
    {.route = "assessment", .arguments = {{"assessmentId", qint64(112)}}},
    {.route = "assessment-series",
     .arguments = {{"serieId", qint64(10)}},
     .shown = "QUESTION 1/3",
     .over = "assessments",
     .overShown = "Quick Checks"},
    {.route = "prescription",
     .arguments = {{"prescribedExerciseId", qint64(201)}, {"index", qint64(0)}},
     .shown = "PRESCRIPTION",
     .plays = true},
    {.route = "relief", .arguments = {{"reliefId", qint64(1)}}, .shown = "GET STARTED"},
    {.route = "relief-flow", .arguments = {{"reliefId", qint64(2)}}},
};

// From the dashboard: a session built from the questionnaire and started (the walk of the demo).
const QStringList kSessionScript = {
    "tap Session Builder", "wait BUILD SESSION", "tap-id question-0", "tap-id answer-0-0",
    "tap-id question-1",   "tap-id answer-1-1",  "tap-id question-2", "tap-id answer-2-1",
    "tap-id question-3",   "tap-id answer-3-0",  "tap BUILD SESSION", "wait Get Started",
    "sleep 800",           "tap Get Started",    "sleep 3000",
};

class SoakTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(server_.listen(0));
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() +
              R"(", "startingPage": "movement-health-dashboard", "workout_categories": [)"
              R"({"name": "Morning Routines", "tags": ["morning"]}]})");
    ASSERT_TRUE(waitForText("Assessments"));
    start_ = navigator().currentRoute();
    runner_ = std::make_unique<demo::ScriptRunner>(host(), runnerOut_);
    QObject::connect(&navigator(), &ui::Navigator::pushed,
                     [this](const QString& route) { visited_ << route; });
    QObject::connect(&navigator(), &ui::Navigator::replaced,
                     [this](const QString& route) { visited_ << route; });
  }

  void TearDown() override {
    runner_.reset();
    ScreenTest::TearDown();
  }

  void tourRound() {
    runner_->tour(shots_.path());
    for (const ArgumentPage& page : kArgumentPages) {
      if (!page.over.isEmpty()) {
        navigator().push(page.over);
        settle();
        EXPECT_TRUE(waitForText(page.overShown)) << page.over.toStdString();
      }
      navigator().push(page.route, page.arguments);
      settle();
      if (!page.shown.isEmpty()) {
        EXPECT_TRUE(waitForText(page.shown))
            << page.route.toStdString() << " shows " << visibleTexts().join(" | ").toStdString();
      }
      if (page.plays) {
        EXPECT_TRUE(waitUntil([] { return media::MediaVideoPlayer::liveInstances() > 0 &&
                                          media::AudioSinkOutput::liveInstances() > 0 &&
                                          media::CountdownTimer::liveInstances() > 0; }))
            << page.route.toStdString() << " made no player: " << liveCounts(host());
      }
      notePeak();
      navigator().popUntil(start_);
      settle();
    }
    for (const QString& line : kSessionScript)
      ASSERT_TRUE(runner_->runLine(line)) << line.toStdString() << "\n" << hostOutput();
    EXPECT_EQ(navigator().currentRoute(), "workout-session-screen");
    notePeak();
    navigator().popUntil(start_);
    settle();
    ASSERT_EQ(navigator().currentRoute(), start_);
  }

  // Resident memory once the pages' script garbage is collected: the script heap grows until
  // its collector runs, which is not a leak.
  ResidentMemory memoryAtRest() {
    host().view().engine().collectGarbage();
    drainEvents();
    return residentMemory();
  }

  // The counts seen on a page that plays media: they show the counters see players come and go.
  void notePeak() {
    const LiveCounts now = liveCounts(host());
    peak_.videoPlayers = std::max(peak_.videoPlayers, now.videoPlayers);
    peak_.audioPlayers = std::max(peak_.audioPlayers, now.audioPlayers);
    peak_.countdownTimers = std::max(peak_.countdownTimers, now.countdownTimers);
    peak_.holders = std::max(peak_.holders, now.holders);
  }

  backend::Server server_;
  std::ostringstream runnerOut_;
  std::unique_ptr<demo::ScriptRunner> runner_;
  QTemporaryDir shots_;
  QString start_;
  QSet<QString> visited_;
  LiveCounts peak_;
};

TEST_F(SoakTest, RoundsOfEveryPageLeaveNoPlayerTimerOrHolderBehindAndMemoryFlat) {
  const int rounds = positiveFromEnvironment("KEST_SOAK_ROUNDS", 3);
  const int warmup = positiveFromEnvironment("KEST_SOAK_WARMUP", 5);
  LiveCounts first;
  std::vector<ResidentMemory> memory;  // after each round
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tourRound();
    if (HasFatalFailure()) return;
    if (round == 1) {
      // The start page at rest: its holders built, everything of the other pages released.
      drainEvents();
      ASSERT_TRUE(waitUntil([] { return media::MediaVideoPlayer::liveInstances() == 0 &&
                                        media::AudioSinkOutput::liveInstances() == 0 &&
                                        media::CountdownTimer::liveInstances() == 0; },
                            20000))
          << liveCounts(host());
      settle();
      drainEvents();
      first = liveCounts(host());
    } else {
      // Releases happen a turn or two after the page goes; wait for them, then compare.
      waitUntil([&] { return liveCounts(host()) == first; }, 20000);
      EXPECT_EQ(liveCounts(host()), first);
    }
    memory.push_back(memoryAtRest());
    std::cout << "round " << round << ": " << liveCounts(host()) << "; resident "
              << memory.back().kb << " kB, " << memory.back().trimmedKb
              << " kB trimmed, heap in use " << memory.back().heapInUseKb << " kB" << std::endl;
  }

  const ResidentMemory& firstMemory = memory.front();
  const ResidentMemory& lastMemory = memory.back();
  std::cout << "soak: " << rounds << " rounds; resident memory after round 1 " << firstMemory.kb
            << " kB (" << firstMemory.trimmedKb << " kB after malloc_trim), after round "
            << rounds << " " << lastMemory.kb << " kB (" << lastMemory.trimmedKb
            << " kB); growth " << lastMemory.trimmedKb - firstMemory.trimmedKb
            << " kB trimmed, " << lastMemory.kb - firstMemory.kb << " kB as is" << std::endl;
  const std::ptrdiff_t judged = rounds - warmup;
  const std::ptrdiff_t perMedian = std::min(kRoundsPerMedian, judged / 2);
  long growthKb = 0;
  if (perMedian > 0) {
    const auto warm = memory.cbegin() + warmup;
    const long early = medianTrimmedKb(warm, warm + perMedian);
    const long late = medianTrimmedKb(memory.cend() - perMedian, memory.cend());
    growthKb = late - early;
    std::cout << "soak: trimmed resident memory, median of rounds " << warmup + 1 << "-"
              << warmup + perMedian << " " << early << " kB, of rounds "
              << rounds - perMedian + 1 << "-" << rounds << " " << late << " kB; growth "
              << growthKb << " kB" << std::endl;
  }
  std::cout << "soak: at rest " << first << std::endl;
  std::cout << "soak: highest on a media page " << peak_ << std::endl;
  QStringList routes(visited_.begin(), visited_.end());
  routes.sort();
  std::cout << "soak: routes opened " << routes.join(' ').toStdString() << std::endl;

  // Every route the table opens on its own, and each with arguments.
  for (const QString& route : host().view().context().standaloneRoutes())
    EXPECT_TRUE(visited_.contains(route) || route == start_) << route.toStdString();
  for (const ArgumentPage& page : kArgumentPages) {
    EXPECT_TRUE(visited_.contains(page.route)) << page.route.toStdString();
    EXPECT_NE(host().view().context().routeUrl(page.route),
              host().view().context().routeUrl("no-such-route"))
        << page.route.toStdString();
  }
  // The media pages did make players, timers and holders, so the counts above can catch a leak.
  EXPECT_GT(peak_.videoPlayers, first.videoPlayers);
  EXPECT_GT(peak_.audioPlayers, first.audioPlayers);
  EXPECT_GT(peak_.countdownTimers, first.countdownTimers);
  EXPECT_GT(peak_.holders, first.holders);
  if (perMedian > 0) {
    EXPECT_LE(growthKb, kGrowthLimitKb);
  }
}

}  // namespace
}  // namespace kest::test
