// Idle cost: every page of the module left at rest once its data is shown, for a while, and what
// the process spends meanwhile: CPU time, wake-ups (voluntary and involuntary context switches of
// all its threads, getrusage) and frames swapped. Pages that play no video are held against an
// idle Qt Quick window (the minimal window's one Rectangle and one Text); pages playing a video
// against a plain page of one MediaPlayer and one VideoOutput looping a clip of the demo backend
// (the prescription's first; every demo clip is made alike). Both baselines run in the same
// process, first; the idle window runs again at the end, and the worse of its two runs is its
// figure. Each page's row also names the threads that woke. Each page is opened in a fresh demo
// host against the demo backend, as a person reaches it; the host is gone before the next.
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
  QString threads;  // the threads that woke, "name switches", most first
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

// Context switches of each live thread, by thread id, with its name.
std::map<QString, std::pair<QString, long>> threadSwitches() {
  std::map<QString, std::pair<QString, long>> threads;
  for (const QString& tid : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm("/proc/self/task/" + tid + "/comm");
    QFile status("/proc/self/task/" + tid + "/status");
    if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
    long switches = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.contains("ctxt_switches:")) switches += line.split(':').value(1).trimmed().toLong();
    threads[tid] = {QString::fromUtf8(comm.readAll().trimmed()), switches};
  }
  return threads;
}

// The threads that switched between two readings, by name, most switches first.
QString wokenThreads(const std::map<QString, std::pair<QString, long>>& before,
                     const std::map<QString, std::pair<QString, long>>& after) {
  std::map<QString, long> byName;
  for (const auto& [tid, thread] : after) {
    const auto it = before.find(tid);
    const long woke = thread.second - (it == before.end() ? 0 : it->second.second);
    if (woke > 0) byName[thread.first] += woke;
  }
  std::vector<std::pair<QString, long>> sorted(byName.begin(), byName.end());
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second > b.second; });
  QStringList shown;
  for (const auto& [name, woke] : sorted) shown << name + ' ' + QString::number(woke);
  return shown.isEmpty() ? QStringLiteral("none") : shown.join(", ");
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
  const auto threadsBefore = threadSwitches();
  const Usage before = usageNow();
  elapsed.start();
  loop.exec();
  const Usage after = usageNow();
  const double s = elapsed.nsecsElapsed() / 1e9;
  QObject::disconnect(&window, nullptr, &context, nullptr);
  return {(after.cpuMs - before.cpuMs) / s, (after.switches - before.switches) / s, frames / s,
          wokenThreads(threadsBefore, threadSwitches())};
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
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) return {};
  // Played once the window shows, as the module's pages play: a player started before its
  // output has a window may find its video sink not yet linked and stop at once.
  if (!source.isEmpty()) view.rootObject()->setProperty("source", QUrl::fromLocalFile(source));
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
    {"health-score",
     "movement-health-dashboard",
     "",
     "Assessments",
     {{{"kest Health Score", ""}, "72"}}},
    {"assessments", "assessments", "", "Quick Checks", {}},
    {"assessment",
     "assessments",
     "",
     "Quick Checks",
     {{{"Toe Touch", ""}, "Do not bounce."}},
     true},
    {"assessment-series", "assessments", "", "Quick Checks", {{{"Lower Body Mobility", ""}, ""}}},
    {"prescriptions", "prescriptions", "", "Cat-Cow", {}},
    {"prescription",
     "prescriptions",
     "",
     "Cat-Cow",
     {{{"", "prescribedExercise201"}, "PRESCRIPTION"}},
     true},
    {"relief", "relief", R"("reliefId": 1)", "GET STARTED", {}},
    {"relief-flow", "relief", R"("reliefId": 1)", "GET STARTED", {{{"GET STARTED", ""}, ""}}, true},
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
     // Through the first phase and coming-up screens (5 s each) to the first exercise (30 s).
     {{{"", "workout-401"}, "Get Started"}, {{"", "getStartedButton"}, "Move 1 of 9"}},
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

  // The idle window is measured first and again at the end, after every host has come and
  // gone: the worse of the two runs, figure by figure, is the baseline, so what the process
  // itself keeps doing meanwhile (and the machine's noise) is not held against a page.
  const QString idleQml = QStringLiteral("qrc:/Bench/Idle/Minimal.qml");
  const Cost idleFirst = measureBaseline(idleQml, {}, seconds);
  const Cost video =
      measureBaseline(QStringLiteral("qrc:/Bench/Idle/VideoBaseline.qml"), kClip, seconds);
  if (video.framesPerS == 0) {
    std::printf("error the video baseline played nothing\n");
    return 1;
  }
  std::vector<std::pair<const IdlePage*, Cost>> pages;
  for (const IdlePage& page : kPages) {
    if (!only.isEmpty() && only != QString::fromUtf8(page.route)) continue;
    Cost cost;
    if (measurePage(page, backend, seconds, cost)) pages.emplace_back(&page, cost);
  }
  const Cost idleAgain = measureBaseline(idleQml, {}, seconds);
  const Cost idle{std::max(idleFirst.cpuMsPerS, idleAgain.cpuMsPerS),
                  std::max(idleFirst.wakeupsPerS, idleAgain.wakeupsPerS),
                  std::max(idleFirst.framesPerS, idleAgain.framesPerS), "-"};

  std::printf(
      "\nIdle cost: each page at rest after its data, %d s; per second of the process: CPU ms,\n"
      "wake-ups (context switches of all threads), frames swapped; ratios against the baseline\n"
      "named (the idle window: the worse of its runs before and after the pages).\n\n"
      "| page | baseline | CPU ms/s | wake-ups/s | frames/s | CPU ratio | wake-up ratio | verdict |"
      " threads woken (switches) |\n|---|---|---|---|---|---|---|---|---|\n",
      seconds);
  const auto row = [](const char* name, const char* against, const Cost& cost, const Cost& baseline,
                      const char* verdict) {
    std::printf(
        "| %s | %s | %.3f | %.2f | %.1f | %.2f | %.2f | %s | %s |\n", name, against, cost.cpuMsPerS,
        cost.wakeupsPerS, cost.framesPerS, ratio(cost.cpuMsPerS, baseline.cpuMsPerS),
        ratio(cost.wakeupsPerS, baseline.wakeupsPerS), verdict, cost.threads.toUtf8().constData());
  };
  row("idle window, first run", "baseline", idleFirst, idle, "-");
  row("idle window, last run", "baseline", idleAgain, idle, "-");
  row("video page", "itself", video, video, "baseline");

  double worstStill = 0, worstVideo = 0;
  for (const auto& [page, cost] : pages) {
    const Cost& baseline = page->playsVideo ? video : idle;
    const double worse = std::max(ratio(cost.cpuMsPerS, baseline.cpuMsPerS),
                                  ratio(cost.wakeupsPerS, baseline.wakeupsPerS));
    double& worst = page->playsVideo ? worstVideo : worstStill;
    worst = std::max(worst, worse);
    row(page->route, page->playsVideo ? "video page" : "idle window", cost, baseline,
        worse <= kTargetRatio ? "met" : "MISSED");
  }
  std::printf(
      "summary|idle cost, pages without video vs an idle window (worse of CPU and wake-ups)|"
      "%.2fx at worst (idle window %.3f CPU ms/s, %.2f wake-ups/s)|<= %.1fx|%s\n",
      worstStill, idle.cpuMsPerS, idle.wakeupsPerS, kTargetRatio,
      worstStill <= kTargetRatio ? "met" : "MISSED");
  std::printf(
      "summary|idle cost, pages playing video vs a plain player page|%.2fx at worst (plain "
      "player %.1f CPU ms/s, %.0f wake-ups/s)|<= %.1fx|%s\n",
      worstVideo, video.cpuMsPerS, video.wakeupsPerS, kTargetRatio,
      worstVideo <= kTargetRatio ? "met" : "MISSED");
  const std::size_t expected = only.isEmpty() ? kPages.size() : 1;
  return pages.size() == expected ? 0 : 1;
}
