// Idle cost: every page of the module left at rest once its data is shown, for a while, and what
// the process spends meanwhile: CPU time, wake-ups (voluntary and involuntary context switches of
// all its threads, getrusage) and frames swapped. Pages that play no video are held against an
// idle Qt Quick window (the minimal window's one Rectangle and one Text); pages playing an
// exercise's video against a plain page of one MediaPlayer and one VideoOutput looping the same
// clip. Both baselines run in the same process, first; the idle window runs again at the end, to
// show how far the machine moved meanwhile. Each page is opened in a fresh demo host against the
// demo backend, as a person reaches it; the host is gone before the next.
//
//   idle_cost --backend http://127.0.0.1:PORT [--seconds 10] [--page ROUTE]
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <sstream>
#include <vector>

#include "demo_host.h"
#include "module_probe.h"
#include "process_probe.h"
#include "quick_items.h"

namespace {

constexpr int kReadyTimeoutMs = 15'000;
// After the page stack is at rest: time for the last answers, pictures and one-off animations
// (a shimmer fading, a sound ending) before the measurement starts.
constexpr int kAfterDataMs = 3'000;
constexpr double kTargetRatio = 1.5;
// The clip the prescription's first exercise plays, as the demo backend serves it.
const QString kClip = QStringLiteral(KEST_BACKEND_MEDIA_DIR "/videos/cat-cow.mp4");

struct Cost {
  double cpuMsPerS = 0;
  double wakeupsPerS = 0;
  double framesPerS = 0;
};

struct Usage {
  double cpuMs;
  long switches;
};

Usage usageNow() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(r.ru_utime) + ms(r.ru_stime), r.ru_nvcsw + r.ru_nivcsw};
}

// Leaves the event loop to itself for `seconds` (one timer, nothing polled) and reads what the
// process spent meanwhile and how many frames `window` swapped.
Cost measureAtRest(QQuickWindow& window, int seconds) {
  std::atomic<int> frames{0};
  QObject context;
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &context, [&frames] { ++frames; },
      Qt::DirectConnection);
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  QElapsedTimer elapsed;
  const Usage before = usageNow();
  elapsed.start();
  loop.exec();
  const Usage after = usageNow();
  const double s = elapsed.nsecsElapsed() / 1e9;
  QObject::disconnect(&window, nullptr, &context, nullptr);
  return {(after.cpuMs - before.cpuMs) / s, (after.switches - before.switches) / s, frames / s};
}

void settle() {
  QEventLoop loop;
  QTimer::singleShot(kAfterDataMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// A baseline window of the module's size showing `qml`, with `source` set when given.
Cost measureBaseline(const QString& qml, const QString& source, int seconds) {
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(qml));
  if (!source.isEmpty()) view.rootObject()->setProperty("source", QUrl::fromLocalFile(source));
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) return {};
  if (!source.isEmpty() &&
      !kest::bench::waitUntil([&view] { return view.rootObject()->property("playing").toBool(); },
                              kReadyTimeoutMs))
    return {};
  settle();
  return measureAtRest(view, seconds);
}

struct IdlePage {
  const char* route;
  std::string startingPage;
  std::string extraConfiguration;
  QString readyText;  // shown on the start page once loaded
  std::vector<kest::bench::LeadIn> leadIn;
  bool playsVideo = false;
};

const std::string kWorkoutCategories =
    R"("workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}])";

const std::vector<IdlePage> kPages = {
    {"directory", "directory", "", "Test your moves", {}},
    {"movement-health-dashboard", "movement-health-dashboard", "", "Assessments", {}},
    {"health-score", "health-score", "", "", {}},
    {"assessments", "assessments", "", "Quick Checks", {}},
    {"assessment", "assessments", "", "Quick Checks", {{{"Toe Touch", ""}, ""}}},
    {"assessment-series", "assessments", "", "Quick Checks", {{{"Lower Body Mobility", ""}, ""}}},
    {"prescriptions", "prescriptions", "", "Cat-Cow", {}},
    {"prescription", "prescriptions", "", "Cat-Cow", {{{"", "prescribedExercise201"}, ""}}, true},
    {"relief", "relief", R"("reliefId": 1)", "GET STARTED", {}},
    {"relief-flow", "relief", R"("reliefId": 1)", "GET STARTED", {{{"GET STARTED", ""}, ""}}},
    {"workout", "workout", "", "BUILD SESSION", {}},
    {"minis", "minis", kWorkoutCategories, "Morning Mobility Flow", {}},
    {"buildr-session-overview",
     "minis",
     kWorkoutCategories,
     "Morning Mobility Flow",
     {{{"", "workout-401"}, "Get Started"}}},
    {"workout-session-screen",
     "minis",
     kWorkoutCategories,
     "Morning Mobility Flow",
     {{{"", "workout-401"}, "Get Started"}, {{"", "getStartedButton"}, ""}},
     true},
};

// Opens `page` in a fresh host, waits until it is at rest after its data and measures it; false
// with a message when a step fails.
bool measurePage(const IdlePage& page, const QString& backend, int seconds, Cost& cost) {
  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  const auto fail = [&](const char* what) {
    std::printf("error %s: %s\n", page.route, what);
    return false;
  };
  if (!host.configure(
          kest::bench::moduleConfiguration(backend, page.startingPage, page.extraConfiguration)))
    return fail(hostOutput.str().c_str());
  QQuickWindow& window = host.view().window();
  host.view().show();
  kest::demo::UiDriver driver(window);
  if (!QTest::qWaitForWindowExposed(&window)) return fail("no window");
  if (!page.readyText.isEmpty() && !driver.waitForText(page.readyText, kReadyTimeoutMs))
    return fail("start page not ready");
  if (!kest::bench::followLeadIn(driver, page.leadIn, kReadyTimeoutMs))
    return fail("lead-in failed");
  if (host.view().navigator().currentRoute() != QString::fromUtf8(page.route))
    return fail(("reached " + host.view().navigator().currentRoute()).toUtf8().constData());
  if (!kest::bench::waitForRest(window)) return fail("pages not at rest");
  settle();
  cost = measureAtRest(window, seconds);
  host.exit();
  return true;
}

double ratio(double value, double baseline) {
  return baseline > 0 ? value / baseline : 0;
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int seconds = kest::bench::countOption(args, "--seconds", 10, 1);
  const QString only = kest::bench::optionValue(args, "--page");
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: idle_cost --backend URL [--seconds N] [--page ROUTE]\n");
    return 2;
  }

  const QString idleQml = QStringLiteral("qrc:/Bench/Idle/Minimal.qml");
  const Cost idle = measureBaseline(idleQml, {}, seconds);
  const Cost video =
      measureBaseline(QStringLiteral("qrc:/Bench/Idle/VideoBaseline.qml"), kClip, seconds);
  if (video.framesPerS == 0) {
    std::printf("error the video baseline played nothing\n");
    return 1;
  }
  std::printf(
      "\nIdle cost: each page at rest after its data, %d s; per second of the process: CPU ms,\n"
      "wake-ups (context switches), frames swapped; ratios against the baseline named.\n\n"
      "| page | baseline | CPU ms/s | wake-ups/s | frames/s | CPU ratio | wake-up ratio | verdict "
      "|\n"
      "|---|---|---|---|---|---|---|---|\n",
      seconds);
  const auto row = [](const char* name, const char* against, const Cost& cost, const Cost& baseline,
                      const char* verdict) {
    std::printf("| %s | %s | %.2f | %.1f | %.1f | %.2f | %.2f | %s |\n", name, against,
                cost.cpuMsPerS, cost.wakeupsPerS, cost.framesPerS,
                ratio(cost.cpuMsPerS, baseline.cpuMsPerS),
                ratio(cost.wakeupsPerS, baseline.wakeupsPerS), verdict);
    std::fflush(stdout);
  };
  row("idle window", "itself", idle, idle, "baseline");
  row("video page", "itself", video, video, "baseline");

  int measured = 0;
  double worstStill = 0, worstVideo = 0;
  for (const IdlePage& page : kPages) {
    if (!only.isEmpty() && only != QString::fromUtf8(page.route)) continue;
    Cost cost;
    if (!measurePage(page, backend, seconds, cost)) continue;
    const Cost& baseline = page.playsVideo ? video : idle;
    const double worse = std::max(ratio(cost.cpuMsPerS, baseline.cpuMsPerS),
                                  ratio(cost.wakeupsPerS, baseline.wakeupsPerS));
    double& worst = page.playsVideo ? worstVideo : worstStill;
    worst = std::max(worst, worse);
    ++measured;
    row(page.route, page.playsVideo ? "video page" : "idle window", cost, baseline,
        worse <= kTargetRatio ? "met" : "MISSED");
  }
  row("idle window, again", "the first", measureBaseline(idleQml, {}, seconds), idle, "drift");

  std::printf(
      "summary|idle cost, pages without video vs an idle window (worse of CPU and wake-ups)|"
      "%.2fx at worst (idle window %.2f CPU ms/s, %.1f wake-ups/s)|<= %.1fx|%s\n",
      worstStill, idle.cpuMsPerS, idle.wakeupsPerS, kTargetRatio,
      worstStill <= kTargetRatio ? "met" : "MISSED");
  std::printf(
      "summary|idle cost, pages playing video vs a plain player page|%.2fx at worst (plain "
      "player %.2f CPU ms/s, %.1f wake-ups/s)|<= %.1fx|%s\n",
      worstVideo, video.cpuMsPerS, video.wakeupsPerS, kTargetRatio,
      worstVideo <= kTargetRatio ? "met" : "MISSED");
  const int expected = only.isEmpty() ? static_cast<int>(kPages.size()) : 1;
  return measured == expected ? 0 : 1;
}
