// Page transitions: for every page a person opens with a tap, the time from the tap (a
// synthesized press and release on the control that leads there, QTest::mouseClick) to the first
// swapped frame that draws the pushed page (the first frame of the page stack's push
// transition; every page is made whole in the turn it is pushed, so that frame also draws it
// complete, and the "complete" figure tells the same frame), repeated; against the
// baseline of a QQuickView whose StackView pushes a plain Rectangle page, by its URL, when a
// button is tapped the same way. Each route is opened from the page that leads to it, in the demo
// host against the demo backend; between repetitions the page stack goes back to that page and
// comes to rest.
//
//   page_transitions --backend http://127.0.0.1:PORT [--repeats 10] [--route NAME]
//
// --route measures that route alone (with the baseline), for profiling one page.
#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

#include "demo_host.h"
#include "frame_probe.h"
#include "module_probe.h"
#include "process_probe.h"
#include "quick_items.h"
#include "stats.h"
#include "ui_driver.h"

namespace {

constexpr int kFrameTimeoutMs = 10'000;
constexpr int kReadyTimeoutMs = 15'000;
constexpr double kTargetMs = 33;
// The page drawn complete: the median tap of every route, and the worst tap of all.
constexpr double kCompleteTargetMs = 50;
constexpr double kCompleteWorstTargetMs = 100;

struct Transition {
  const char* route;
  const char* from;
  std::string startingPage;
  std::string extraConfiguration;
  QString originReadyText;  // the page the tap is made on shows it once loaded
  std::vector<kest::bench::LeadIn> leadIn;
  kest::bench::Tap tap;
  QString pushedReadyText;  // awaited after each measured tap, before going back; may be empty
};

const std::string kWorkoutCategories =
    R"("workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}])";

const std::vector<Transition> kTransitions = {
    {"assessments",
     "dashboard",
     "movement-health-dashboard",
     "",
     "Assessments",
     {},
     {"Assessments", ""},
     "Quick Checks"},
    {"prescriptions",
     "dashboard",
     "movement-health-dashboard",
     "",
     "Prescriptions",
     {},
     {"Prescriptions", ""},
     "Cat-Cow"},
    {"workout",
     "dashboard",
     "movement-health-dashboard",
     "",
     "Session Builder",
     {},
     {"Session Builder", ""},
     "BUILD SESSION"},
    {"minis",
     "dashboard",
     "movement-health-dashboard",
     kWorkoutCategories,
     "Your Sessions",
     {},
     {"Your Sessions", ""},
     "Morning Mobility Flow"},
    {"health-score",
     "dashboard",
     "movement-health-dashboard",
     "",
     "kest Health Score",
     {},
     {"kest Health Score", ""},
     ""},
    {"assessment", "assessments", "assessments", "", "Quick Checks", {}, {"Toe Touch", ""}, ""},
    {"assessment-series",
     "assessments",
     "assessments",
     "",
     "Quick Checks",
     {},
     {"Lower Body Mobility", ""},
     ""},
    {"prescription",
     "prescriptions",
     "prescriptions",
     "",
     "Cat-Cow",
     {},
     {"", "prescribedExercise201"},
     ""},
    {"relief-flow",
     "relief",
     "relief",
     R"("reliefId": 1)",
     "GET STARTED",
     {},
     {"GET STARTED", ""},
     ""},
    {"buildr-session-loading",
     "minis",
     "minis",
     kWorkoutCategories,
     "Morning Mobility Flow",
     {},
     {"", "workout-401"},
     "Get Started"},
    {"workout-session-screen",
     "buildr-session-overview",
     "minis",
     kWorkoutCategories,
     "Morning Mobility Flow",
     {{{"", "workout-401"}, "Get Started"}},
     {"", "getStartedButton"},
     ""},
};

QQuickItem* currentPage(QQuickItem& stack) {
  return stack.property("currentItem").value<QQuickItem*>();
}

// Milliseconds from just before a tap to the first swapped frame drawing the pushed page, and to
// the first one drawing it complete (the stack's page on top no longer being made).
struct TapTimes {
  double pageFrame = -1;
  double completeFrame = -1;
};

// Taps, then waits for the first swapped frame drawing a new page above the current depth and
// the first drawing that page complete. Both -1 when no such frames came.
TapTimes tapToPageFrames(QQuickWindow& window, QQuickItem& stack,
                         const kest::demo::UiDriver& driver, const std::function<bool()>& tap) {
  QQuickItem* before = currentPage(stack);
  const int depthBefore = stack.property("depth").toInt();
  const auto pushed = [&stack, before, depthBefore] {
    QQuickItem* page = currentPage(stack);
    return page && page != before && stack.property("depth").toInt() > depthBefore;
  };
  // Every page, the module's and the baseline's, is made complete in the turn it is pushed.
  kest::bench::FrameProbe probe(window, pushed, pushed);
  TapTimes frames;
  QObject::connect(&probe, &kest::bench::FrameProbe::pageFrame, &probe,
                   [&frames](double ms) { frames.pageFrame = ms; });
  QObject::connect(&probe, &kest::bench::FrameProbe::dataFrame, &probe,
                   [&frames](double ms) { frames.completeFrame = ms; });
  if (!tap()) return {};
  // The driver waits for the target to hold still before it taps; the clock starts at the tap.
  const double tapAt =
      kest::bench::msSinceLaunch() - std::chrono::duration<double, std::milli>(
                                         std::chrono::steady_clock::now() - driver.lastTapAt())
                                         .count();
  if (!kest::bench::waitUntil([&frames] { return frames.completeFrame >= 0; }, kFrameTimeoutMs))
    return {};
  return {frames.pageFrame - tapAt, frames.completeFrame - tapAt};
}

// Samples of both times, one pair per tap.
struct Samples {
  std::vector<double> pageFrame;
  std::vector<double> completeFrame;

  void add(const TapTimes& times) {
    pageFrame.push_back(times.pageFrame);
    completeFrame.push_back(times.completeFrame);
  }
  [[nodiscard]] bool empty() const { return pageFrame.empty(); }
};

Samples baselineSamples(int repeats) {
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/Bench/Transitions/TransitionBaseline.qml")));
  view.show();
  Samples samples;
  if (!QTest::qWaitForWindowExposed(&view)) return samples;
  QQuickItem* stack = kest::demo::findNamed(view.contentItem(), "pageStack");
  kest::demo::UiDriver driver(view);
  for (int i = 0; i < repeats; ++i) {
    kest::bench::waitForRest(view);
    const TapTimes times =
        tapToPageFrames(view, *stack, driver, [&driver] { return driver.tapObject("pushButton"); });
    if (times.pageFrame < 0) break;
    samples.add(times);
    kest::bench::waitForRest(view);
    QMetaObject::invokeMethod(view.rootObject(), "back");
  }
  return samples;
}

// Opens the origin page in a fresh host and measures `repeats` taps; empty with a message when a
// step fails.
Samples moduleSamples(const Transition& t, const QString& backend, int repeats) {
  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  Samples samples;
  const auto fail = [&](const char* what) {
    std::printf("error %s: %s\n", t.route, what);
    return Samples{};
  };
  if (!host.configure(
          kest::bench::moduleConfiguration(backend, t.startingPage, t.extraConfiguration)))
    return fail(hostOutput.str().c_str());
  QQuickWindow& window = host.view().window();
  host.view().show();
  kest::demo::UiDriver driver(window);
  QQuickItem* stack = kest::demo::findNamed(window.contentItem(), "pageStack");
  if (!QTest::qWaitForWindowExposed(&window) || !stack) return fail("no window");
  if (!driver.waitForText(t.originReadyText, kReadyTimeoutMs)) return fail("origin not ready");
  if (!kest::bench::followLeadIn(driver, t.leadIn, kReadyTimeoutMs)) return fail("lead-in failed");
  const QString origin = host.view().navigator().currentRoute();
  for (int i = 0; i < repeats; ++i) {
    kest::bench::waitForRest(window);
    const TapTimes times =
        tapToPageFrames(window, *stack, driver, [&] { return t.tap.on(driver); });
    if (times.pageFrame < 0)
      return fail(("no frame after tapping " + t.tap.name()).toUtf8().constData());
    samples.add(times);
    if (!t.pushedReadyText.isEmpty() && !driver.waitForText(t.pushedReadyText, kReadyTimeoutMs))
      return fail("pushed page not ready");
    kest::bench::waitForRest(window);
    host.view().navigator().popUntil(origin);
  }
  host.exit();
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int repeats = kest::bench::countOption(args, "--repeats", 10, 1);
  const QString only = kest::bench::optionValue(args, "--route");
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: page_transitions --backend URL [--repeats N] [--route NAME]\n");
    return 2;
  }

  const Samples baseline = baselineSamples(repeats);
  if (baseline.empty()) {
    std::printf("error the baseline did not push its page\n");
    return 1;
  }
  const double baseMedian = kest::bench::median(baseline.pageFrame);
  std::printf(
      "\nPage transitions: ms from a synthesized tap to the first swapped frame drawing the "
      "pushed\n"
      "page, and to the first drawing it complete; %d taps per route; ratio = median / the\n"
      "baseline's median.\n\n",
      repeats);
  std::printf(
      "| route | from | tap | page frame median | worst | ratio | complete median | worst |\n"
      "|---|---|---|---|---|---|---|---|\n");
  const auto row = [baseMedian](const char* route, const char* from, const QString& tap,
                                const Samples& samples) {
    const double median = kest::bench::median(samples.pageFrame);
    std::printf("| %s | %s | %s | %.1f | %.1f | %.2f | %.1f | %.1f |\n", route, from,
                tap.toUtf8().constData(), median, kest::bench::worst(samples.pageFrame),
                median / baseMedian, kest::bench::median(samples.completeFrame),
                kest::bench::worst(samples.completeFrame));
    std::fflush(stdout);
    return median;
  };
  row("plain page (baseline)", "StackView start page", "pushButton", baseline);

  int within = 0, measured = 0, completeWithin = 0, chosen = 0;
  const char* slowest = "";
  double slowestMedian = 0;
  const char* slowestComplete = "";
  double slowestCompleteMedian = 0;
  const char* worstComplete = "";
  double worstCompleteMs = 0;
  for (const Transition& t : kTransitions) {
    if (!only.isEmpty() && only != QLatin1String(t.route)) continue;
    ++chosen;
    const Samples samples = moduleSamples(t, backend, repeats);
    if (samples.empty()) continue;
    const double median = row(t.route, t.from, t.tap.name(), samples);
    ++measured;
    if (median <= kTargetMs) ++within;
    if (median > slowestMedian) {
      slowestMedian = median;
      slowest = t.route;
    }
    const double completeMedian = kest::bench::median(samples.completeFrame);
    if (completeMedian <= kCompleteTargetMs) ++completeWithin;
    if (completeMedian > slowestCompleteMedian) {
      slowestCompleteMedian = completeMedian;
      slowestComplete = t.route;
    }
    const double completeWorst = kest::bench::worst(samples.completeFrame);
    if (completeWorst > worstCompleteMs) {
      worstCompleteMs = completeWorst;
      worstComplete = t.route;
    }
  }
  std::printf(
      "summary|page transitions, tap to page frame (median per route)|%d of %d routes within "
      "%.0f ms; slowest %s %.1f ms (baseline %.1f ms)|<= %.0f ms|%s\n",
      within, chosen, kTargetMs, slowest, slowestMedian, baseMedian, kTargetMs,
      within == chosen ? "met" : "MISSED");
  std::printf(
      "summary|page transitions, tap to the page drawn complete (median per route)|%d of %d "
      "routes within %.0f ms; slowest %s %.1f ms|<= %.0f ms|%s\n",
      completeWithin, chosen, kCompleteTargetMs, slowestComplete, slowestCompleteMedian,
      kCompleteTargetMs, completeWithin == chosen ? "met" : "MISSED");
  std::printf(
      "summary|page transitions, tap to the page drawn complete (worst tap)|%s %.1f ms|<= %.0f "
      "ms|%s\n",
      worstComplete, worstCompleteMs, kCompleteWorstTargetMs,
      worstCompleteMs <= kCompleteWorstTargetMs ? "met" : "MISSED");
  return measured == chosen && chosen > 0 ? 0 : 1;
}
