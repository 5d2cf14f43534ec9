// Scrolling: frame times while flinging through the demo user's assessment list made 1,000 rows
// long and a prescription list of 50 body segments, each against a plain ListView of as many
// rectangles of the same row height (the list's content height over its rows) flung the same way:
// Flickable.flick() at the same maximum velocity, again each time the list comes to rest, from
// the top to the end and back. The long lists come from a backend server started in this process
// on fixtures written to a temporary folder (the demo fixtures plus generated rows).
//
// Each list is flung through twice. Frame time: the interval between two swapped frames while
// the list moves, both passes. Delegates: items of the row types that appear while the list moves
// (the module, looked for once a frame), or Component.onCompleted of the ListView's delegate (the
// baseline), per row scrolled, in each pass: the first pass also fills the view's working set
// (the items it keeps above the viewport, which it has none of at the top); in the second every
// item a reusing list needs is already made.
//
//   scrolling
#include <QGuiApplication>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <vector>

#include "backend/server.h"
#include "demo_host.h"
#include "module_probe.h"
#include "process_probe.h"
#include "quick_items.h"
#include "scroll_data.h"
#include "stats.h"
#include "ui_driver.h"

namespace {

constexpr int kAssessmentRows = 1000;
// The demo user's list without generated rows: two series and six quick checks.
constexpr int kFixtureAssessmentRows = 8;
constexpr int kSegments = 50;
constexpr qreal kFlingVelocity = 8000;  // px/s, a fast fling on a phone
constexpr int kMaxFlings = 500;
constexpr int kReadyTimeoutMs = 30'000;
constexpr double kTargetRatio = 1.5;
constexpr double kTargetCreatedPerRow = 0.01;

// Intervals between swapped frames while a fling runs.
class FrameTimes {
 public:
  explicit FrameTimes(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &context_,
        [this] {
          const double now = kest::bench::msSinceLaunch();
          std::lock_guard lock(mutex_);
          if (running_ && last_ >= 0) intervals_.push_back(now - last_);
          last_ = running_ ? now : -1;
        },
        Qt::DirectConnection);
  }
  void setRunning(bool running) {
    std::lock_guard lock(mutex_);
    running_ = running;
    if (!running) last_ = -1;
  }
  std::vector<double> intervals() {
    std::lock_guard lock(mutex_);
    return intervals_;
  }

 private:
  QObject context_;
  std::mutex mutex_;
  bool running_ = false;
  double last_ = -1;
  std::vector<double> intervals_;
};

// The vertical Flickable with the most content under `root`: the list itself.
QQuickItem* longestFlickable(QQuickItem* root) {
  QQuickItem* best = nullptr;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (item->inherits("QQuickFlickable") &&
        (!best || item->property("contentHeight").toReal() > best->property("contentHeight").toReal()))
      best = item;
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  return best;
}

struct Fling {
  std::vector<double> frameMs;
  qreal distance = 0;  // px scrolled, both ways
};

// Flings to the end and back to the top, flinging again whenever the list comes to rest.
Fling flingThrough(QQuickWindow& window, QQuickItem& list) {
  list.setProperty("maximumFlickVelocity", kFlingVelocity);
  FrameTimes frames(window);
  Fling fling;
  const auto flingUntil = [&](const char* endReached, qreal velocity) {
    for (int i = 0; i < kMaxFlings && !list.property(endReached).toBool(); ++i) {
      const qreal from = list.property("contentY").toReal();
      frames.setRunning(true);
      QMetaObject::invokeMethod(&list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
      kest::bench::waitUntil([&] { return !list.property("moving").toBool(); }, kReadyTimeoutMs);
      frames.setRunning(false);
      fling.distance += std::abs(list.property("contentY").toReal() - from);
    }
  };
  flingUntil("atYEnd", -kFlingVelocity);
  flingUntil("atYBeginning", kFlingVelocity);
  fling.frameMs = frames.intervals();
  return fling;
}

struct Pass {
  Fling fling;
  int created = 0;  // delegates made during the pass
};

struct Result {
  int rows = 0;
  qreal pitch = 0;
  int createdAtLoad = 0;
  Pass first;
  Pass second;
  [[nodiscard]] double rowsScrolled(const Pass& pass) const { return pass.fling.distance / pitch; }
  [[nodiscard]] double createdPerRow(const Pass& pass) const {
    return pass.created / rowsScrolled(pass);
  }
  [[nodiscard]] std::vector<double> frameMs() const {
    std::vector<double> all = first.fling.frameMs;
    all.insert(all.end(), second.fling.frameMs.begin(), second.fling.frameMs.end());
    return all;
  }
};

// Flings `list` through twice, reading the count of delegates made so far after each pass.
void flingTwice(QQuickWindow& window, QQuickItem& list, const std::function<int()>& created,
                Result& result) {
  const int before = created();
  result.first.fling = flingThrough(window, list);
  const int afterFirst = created();
  result.second.fling = flingThrough(window, list);
  result.first.created = afterFirst - before;
  result.second.created = created() - afterFirst;
}

struct ModuleList {
  const char* name;
  std::string startingPage;
  QString readyText;
  int rows;                      // entries of the list the backend serves
  QStringList delegatePrefixes;  // the objectNames of every delegate counted, rows included
};

// Counts the delegates the list makes while it moves: once a frame it looks for items of the
// delegates' names, and an item not seen before counts as created. A destroyed item is forgotten,
// so a new one at the same address counts again.
class DelegateCounter {
 public:
  DelegateCounter(QQuickWindow& window, QStringList prefixes)
      : window_(window), prefixes_(std::move(prefixes)) {
    for (QQuickItem* item : current()) track(item);
    QObject::connect(&window, &QQuickWindow::afterAnimating, &context_, [this] {
      for (QQuickItem* item : current())
        if (!seen_.contains(item)) {
          track(item);
          ++created_;
        }
    });
  }
  [[nodiscard]] int alive() const { return static_cast<int>(seen_.size()); }
  [[nodiscard]] int created() const { return created_; }

 private:
  [[nodiscard]] std::vector<QQuickItem*> current() const {
    std::vector<QQuickItem*> found;
    for (const QString& prefix : prefixes_)
      for (QQuickItem* item : kest::bench::findAllNamed(window_.contentItem(), prefix))
        found.push_back(item);
    return found;
  }
  void track(QQuickItem* item) {
    seen_.insert(item);
    QObject::connect(item, &QObject::destroyed, &context_, [this, item] { seen_.remove(item); });
  }

  QQuickWindow& window_;
  QStringList prefixes_;
  QObject context_;
  QSet<QQuickItem*> seen_;
  int created_ = 0;
};

bool measureModule(const ModuleList& list, const QString& backend, Result& result) {
  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  if (!host.configure(kest::bench::moduleConfiguration(backend, list.startingPage))) return false;
  QQuickWindow& window = host.view().window();
  host.view().show();
  if (!QTest::qWaitForWindowExposed(&window) ||
      !kest::demo::UiDriver(window).waitForText(list.readyText, kReadyTimeoutMs))
    return false;
  QQuickItem* stack = kest::demo::findNamed(window.contentItem(), "pageStack");
  kest::bench::waitForRest(window);
  QQuickItem* flickable = longestFlickable(stack);
  if (!flickable) return false;

  result.rows = list.rows;
  result.pitch = flickable->property("contentHeight").toReal() / result.rows;
  DelegateCounter counter(window, list.delegatePrefixes);
  result.createdAtLoad = counter.alive();
  flingTwice(window, *flickable, [&] { return counter.created(); }, result);
  host.exit();
  return true;
}

Result measureBaseline(int rows, qreal pitch) {
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/Bench/Scrolling/ScrollBaseline.qml")));
  QObject* root = view.rootObject();
  root->setProperty("rows", rows);
  root->setProperty("rowHeight", pitch);
  view.show();
  Result result;
  result.rows = rows;
  result.pitch = pitch;
  if (!QTest::qWaitForWindowExposed(&view)) return result;
  QTest::qWait(300);
  result.createdAtLoad = root->property("created").toInt();
  flingTwice(view, *longestFlickable(view.contentItem()),
             [root] { return root->property("created").toInt(); }, result);
  return result;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  if (!data.isValid() ||
      !kest::bench::writeLongListFixtures(kest::backend::defaultDataDir(), data.path(),
                                          kAssessmentRows - kFixtureAssessmentRows, kSegments)) {
    std::printf("error could not write the long-list fixtures\n");
    return 1;
  }
  kest::backend::ServerOptions options;
  options.dataDir = data.path();
  kest::backend::Server server(options);
  server.listen(0);

  const std::vector<ModuleList> lists = {
      {"assessment list", "assessments", "Quick Checks", kAssessmentRows, {"assessmentRow"}},
      {"prescription list", "prescriptions", "SEGMENT 1", kSegments,
       {"segmentRow", "prescribedExercise"}},
  };
  std::printf(
      "\nScrolling: frame times (ms between swapped frames while moving) flinging at %.0f px/s to\n"
      "the end and back, twice; the baseline is a ListView of as many rectangles of the same row\n"
      "pitch. Delegates: created at load, then created per row scrolled in the first pass (which\n"
      "also fills the view's working set) and in the second.\n\n",
      kFlingVelocity);
  std::printf(
      "| list | rows | pitch px | rows scrolled per pass | frames | p95 ms | median ms | p95 ratio | "
      "delegates at load | created, first pass | per row | created, second pass | per row |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::vector<std::string> summary;
  bool allMeasured = true;
  for (const ModuleList& list : lists) {
    Result module;
    if (!measureModule(list, server.baseUrl(), module) || module.rows == 0) {
      std::printf("error the %s did not load\n", list.name);
      allMeasured = false;
      continue;
    }
    const Result baseline = measureBaseline(module.rows, module.pitch);
    const double p95 = kest::bench::percentile(module.frameMs(), 95);
    const double baseP95 = kest::bench::percentile(baseline.frameMs(), 95);
    for (const Result* r : {&baseline, static_cast<const Result*>(&module)}) {
      const std::vector<double> frameMs = r->frameMs();
      std::printf(
          "| %s%s | %d | %.1f | %.0f | %zu | %.2f | %.2f | %.2f | %d | %d | %.4f | %d | %.4f |\n",
          list.name, r == &baseline ? " baseline ListView" : "", r->rows, r->pitch,
          r->rowsScrolled(r->first), frameMs.size(), kest::bench::percentile(frameMs, 95),
          kest::bench::median(frameMs), kest::bench::percentile(frameMs, 95) / baseP95,
          r->createdAtLoad, r->first.created, r->createdPerRow(r->first), r->second.created,
          r->createdPerRow(r->second));
    }
    std::fflush(stdout);
    char line[512];
    std::snprintf(line, sizeof line, "scrolling the %s, 95th percentile frame|%.2fx (%.2f ms vs %.2f ms)|<= %.1fx|%s",
                  list.name, p95 / baseP95, p95, baseP95, kTargetRatio,
                  verdict(p95 / baseP95 <= kTargetRatio));
    summary.emplace_back(line);
    // Reuse shows once the view holds its working set: judged on the second pass.
    const double perRow = module.createdPerRow(module.second);
    std::snprintf(line, sizeof line,
                  "delegates created per row scrolled, %s|%.4f in the second pass (first pass "
                  "%.4f: %d made, filling the working set; %d at load for %d rows)|< %.2f|%s",
                  list.name, perRow, module.createdPerRow(module.first), module.first.created,
                  module.createdAtLoad, module.rows, kTargetCreatedPerRow,
                  verdict(perRow < kTargetCreatedPerRow));
    summary.emplace_back(line);
  }
  for (const std::string& line : summary) std::printf("summary|%s\n", line.c_str());
  return allMeasured ? 0 : 1;
}
