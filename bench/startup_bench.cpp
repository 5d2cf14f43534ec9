// Start-up and memory of the module against the smallest Qt Quick window and against Qt's own
// pieces (that window's page on a Controls StackView, Qt Multimedia and the module's QML modules
// imported: what the module's own part is measured from), and its data on screen against two
// baselines, all launched fresh many times in turn: the time from launch to their
// first frame, to the first frame showing the loaded assessment list (the minimal window: a plain
// list of the names; the same look: the module's list drawn by one plain QML page) and from the
// last answer to it, and their resident memory once settled. Each figure is the median of the
// launches; the module's are also given as ratios of the baselines' in the same run.
//
// Three cache states: cold (a fresh, empty XDG_CACHE_HOME each launch: no QML disk cache, no
// graphics shader cache; the pages compiled ahead of time into the program still count), warm
// (one cache folder kept across launches, filled by an unmeasured launch first) and warm without
// the QML disk cache (QML_DISABLE_DISK_CACHE=1), which shows what that cache alone still saves.
//
// Then windows made ahead (made_ahead), cold and warm: show() to the first frame of the module
// made ahead by a host in process, and of kest-module started hidden and shown by its host's
// show request, against a plain QQuickView made ahead, with the memory each holds while hidden.
//
//   startup_bench --backend http://127.0.0.1:PORT [--runs 10] [--made-ahead-only]
//
// Ends with "summary|measure|figure|target|verdict" lines for scripts/bench.sh.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "process_probe.h"

namespace {

using Figures = std::map<std::string, double>;

enum class Cache { Cold, Warm, Disabled };
const char* cacheName(Cache cache) {
  switch (cache) {
    case Cache::Cold: return "cold";
    case Cache::Warm: return "warm";
    case Cache::Disabled: return "warm, no QML";
  }
  return "";
}

struct Variant {
  const char* name;
  QString program;
  QStringList arguments;
  Cache cache;
  QTemporaryDir warmCache;  // kept across launches, not used when cold
  std::vector<Figures> runs;
};

// Launches `program` once and reads its "bench <key> <value>" lines; nothing when it failed.
std::optional<Figures> launch(const QString& program, const QStringList& arguments, Cache cache,
                              const QString& warmCache) {
  QTemporaryDir freshCache;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CACHE_HOME", cache == Cache::Cold ? freshCache.path() : warmCache);
  if (cache == Cache::Disabled) env.insert("QML_DISABLE_DISK_CACHE", "1");
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  env.insert(kest::bench::kLaunchVariable, QString::number(kest::bench::monotonicNs()));
  process.setProcessEnvironment(env);
  process.start();
  if (!process.waitForFinished(60'000)) process.kill();
  const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::printf("%s failed:\n%s\n", qPrintable(program), qPrintable(output));
    return std::nullopt;
  }
  Figures figures;
  for (const QString& line : output.split('\n')) {
    const QStringList words = line.split(' ');
    if (words.size() == 3 && words[0] == "bench") figures[words[1].toStdString()] = words[2].toDouble();
  }
  return figures;
}

// Fills each warm cache with one unmeasured launch, then launches every variant `runs` times,
// all of them in turn within each round, so that all meet the same machine load.
bool launchRounds(std::vector<Variant>& variants, int runs) {
  for (Variant& v : variants)
    if (v.cache != Cache::Cold && !launch(v.program, v.arguments, v.cache, v.warmCache.path()))
      return false;
  for (int round = 0; round < runs; ++round) {
    for (Variant& v : variants) {
      auto figures = launch(v.program, v.arguments, v.cache, v.warmCache.path());
      if (!figures) return false;
      v.runs.push_back(std::move(*figures));
    }
  }
  return true;
}

double median(const std::vector<Figures>& runs, const std::string& key) {
  std::vector<double> values;
  for (const Figures& run : runs)
    if (const auto it = run.find(key); it != run.end()) values.push_back(it->second);
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double most(const std::vector<Figures>& runs, const std::string& key) {
  double highest = 0;
  for (const Figures& run : runs)
    if (const auto it = run.find(key); it != run.end()) highest = std::max(highest, it->second);
  return highest;
}

std::string figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The module's first frame and its peak memory against the minimal window's: a cold start may
// cost 1.15x, a warm one 1.2x (Qt's own pieces alone come to about 1.15x warm).
double frameTarget(Cache cache) { return cache == Cache::Cold ? 1.15 : 1.2; }
// Data on screen after the last answer against a plain list: a cold start also compiles the
// look's shaders, which a plain list of texts barely has.
double plainTarget(Cache cache) { return cache == Cache::Cold ? 2.3 : 2.0; }
constexpr double kPeakTarget = 1.25;  // with the list's data on screen

// "summary|measure|figure|target|verdict" lines, printed after the tables.
std::vector<std::string> summaries;
void summary(const std::string& measure, const std::string& value, const std::string& target,
             bool met) {
  summaries.push_back("summary|" + measure + "|" + value + "|" + target + "|" +
                      (met ? "met" : "MISSED"));
}

// Made ahead: show() to the first frame within one frame, or within 1.5x a plain window made
// ahead the same way.
constexpr double kAheadFrameMs = 16.7;
constexpr double kAheadTarget = 1.5;

// Windows made ahead and shown later (made_ahead): the module shown by its host in process, with
// and without its frame rendered ahead, and kest-module's window shown by a show request, each
// against a plain QQuickView made ahead, cold and warm.
bool madeAhead(const QString& backend, int runs) {
  const QStringList module{"--module", "--backend", backend};
  std::vector<Variant> variants;
  variants.reserve(8);
  for (Cache cache : {Cache::Cold, Cache::Warm}) {
    variants.push_back({"plain window", KEST_MADE_AHEAD, {"--plain"}, cache, {}, {}});
    variants.push_back({"module", KEST_MADE_AHEAD, module, cache, {}, {}});
    variants.push_back(
        {"module, no frame ahead", KEST_MADE_AHEAD, module + QStringList{"--no-render-ahead"},
         cache, {}, {}});
    variants.push_back({"module process", KEST_MADE_AHEAD,
                        {"--process", "--backend", backend}, cache, {}, {}});
  }
  std::printf("\nLaunching each window made ahead %d times in each cache state ...\n", runs);
  std::fflush(stdout);
  if (!launchRounds(variants, runs)) return false;
  std::printf(
      "\nMade ahead: medians of %d launches. show: show() (for the module process: the show\n"
      "request written to it) to the first frame swapped; ratio: against the plain window's;\n"
      "again: show() to the first frame once hidden again and shown a second time (the window's\n"
      "scene graph kept); ahead: the frame rendered ahead while hidden; hidden: resident memory while hidden, just\n"
      "before show(); data: launches whose first frame showed the loaded list.\n\n",
      runs);
  std::printf("%-24s %-6s %9s %9s %9s %9s %9s %9s %8s\n", "window", "caches", "show", "worst",
              "ratio", "again", "ahead", "hidden", "data");
  for (std::size_t i = 0; i < variants.size(); i += 4) {
    const double plain = median(variants[i].runs, "show-frame");
    for (std::size_t j = i; j < i + 4; ++j) {
      const Variant& v = variants[j];
      const double show = median(v.runs, "show-frame");
      const auto withData = std::count_if(v.runs.begin(), v.runs.end(), [](const Figures& f) {
        const auto it = f.find("data-in-first-frame");
        return it != f.end() && it->second == 1;
      });
      std::printf("%-24s %-6s %9.1f %9.1f %9.2f %9.1f %9.1f %9.1f %5td/%zu\n", v.name,
                  cacheName(v.cache), show, most(v.runs, "show-frame"), show / plain,
                  median(v.runs, "again-frame"), median(v.runs, "render-ahead"), median(v.runs, "rss-kb") / 1024, withData,
                  v.runs.size());
      if (j == i) continue;
      if (v.arguments.contains("--no-render-ahead")) continue;  // the comparison only
      summary(std::string("made ahead, ") + v.name + ", show to first frame, " +
                  cacheName(v.cache),
              figure("%.1f ms", show) + " = " + figure("%.2fx", show / plain) + " plain's " +
                  figure("%.1f ms", plain),
              "<= 16.7 ms or <= 1.5x plain",
              show <= kAheadFrameMs || show <= kAheadTarget * plain);
    }
  }
  return true;
}

// Launches to the first frame, to the data on screen, and the memory, in three cache states.
bool startUp(const QString& backend, int runs) {
  const QStringList arguments{"--backend", backend};

  // The four programs alternate within each round, so all meet the same machine load.
  constexpr std::size_t kPrograms = 4;
  std::vector<Variant> variants;
  variants.reserve(3 * kPrograms);
  for (Cache cache : {Cache::Cold, Cache::Warm, Cache::Disabled}) {
    variants.push_back({"minimal window", KEST_MINIMAL_WINDOW, arguments, cache, {}, {}});
    variants.push_back({"Qt pieces", KEST_QT_PIECES_WINDOW, arguments, cache, {}, {}});
    variants.push_back({"same look", KEST_SAME_LOOK_LIST, arguments, cache, {}, {}});
    variants.push_back({"module", KEST_MODULE_STARTUP, arguments, cache, {}, {}});
  }
  std::printf("Launching each program %d times in each cache state ...\n", runs);
  std::fflush(stdout);
  if (!launchRounds(variants, runs)) return false;

  std::printf(
      "\nStart-up: medians of %d launches, ms from launch. main: launch to main(); page frame: first\n"
      "frame of the start page (the module: the assessment list, still loading); data frame: first\n"
      "frame showing the loaded list (the minimal window: its plain list of the assessment names;\n"
      "the same look: the module's list drawn by one plain QML page; both fetch once settled);\n"
      "last answer: the backend's last answer before it; frame-answer: the data frame after the\n"
      "last answer, against the minimal window's (vs plain) and the same look's (vs look); frames\n"
      "before: the most frames any launch made after the last answer that did not show the data\n"
      "yet; round trip: one GET of the list on the module's connection, after start-up. Qt pieces:\n"
      "the minimal window's page on a Controls StackView with Qt Multimedia and the module's QML\n"
      "modules imported; vs Qt: the page frame against its.\n\n",
      runs);
  std::printf("%-15s %-13s %7s %11s %8s %7s %11s %12s %14s %9s %8s %14s %11s\n", "program",
              "caches", "main", "page frame", "ratio", "vs Qt", "data frame", "last answer",
              "frame-answer", "vs plain", "vs look", "frames before", "round trip");
  for (std::size_t i = 0; i < variants.size(); i += kPrograms) {
    const Variant& minimal = variants[i];
    const Variant& pieces = variants[i + 1];
    const Variant& sameLook = variants[i + 2];
    const Variant& module = variants[i + 3];
    const double piecesFrame = median(pieces.runs, "page-frame");
    const double baseFrame = median(minimal.runs, "page-frame");
    const auto showing = [](const Variant& v) {
      return median(v.runs, "data-frame") - median(v.runs, "last-answer");
    };
    const double plainShowing = showing(minimal);
    const double lookShowing = showing(sameLook);
    for (const Variant* v : {&minimal, &pieces, &sameLook, &module}) {
      const double frame = median(v->runs, "page-frame");
      const std::string roundTrip =
          v == &module ? figure("%.2f", median(module.runs, "round-trip")) : "";
      std::printf("%-15s %-13s %7.1f %11.1f %8.2f %7.2f %11.1f %12.1f %14.1f %9.2f %8s %14.0f %11s\n",
                  v->name, cacheName(v->cache), median(v->runs, "main"), frame, frame / baseFrame,
                  frame / piecesFrame, median(v->runs, "data-frame"), median(v->runs, "last-answer"), showing(*v),
                  showing(*v) / plainShowing,
                  v == &minimal ? "" : figure("%.2f", showing(*v) / lookShowing).c_str(),
                  most(v->runs, "frames-before-data"), roundTrip.c_str());
    }
    const double frame = median(module.runs, "page-frame");
    const double moduleShowing = showing(module);
    const std::string state = cacheName(module.cache);
    summary("start-up first frame, " + state,
            figure("%.0f ms", frame) + " = " + figure("%.2fx", frame / baseFrame) + " minimal",
            figure("<= %.2fx minimal", frameTarget(module.cache)),
            frame <= frameTarget(module.cache) * baseFrame);
    const std::string shown = figure("%.1f ms", moduleShowing) + " = ";
    const double framesBefore = most(module.runs, "frames-before-data");
    const std::string firstFrame =
        framesBefore == 0 ? ", in the first frame after the answer"
                          : figure(", %.0f frames before it at most", framesBefore);
    summary("data on screen after the last answer, " + state + ", vs the same look",
            shown + figure("%.2fx", moduleShowing / lookShowing) + " the same look's " +
                figure("%.1f ms", lookShowing) + firstFrame,
            "<= 1.2x same look", moduleShowing <= 1.2 * lookShowing);
    summary("data on screen after the last answer, " + state + ", vs a plain list",
            shown + figure("%.2fx", moduleShowing / plainShowing) + " a plain list's " +
                figure("%.1f ms", plainShowing) + " (the same look: " +
                figure("%.2fx)", lookShowing / plainShowing),
            figure("<= %.1fx plain list", plainTarget(module.cache)),
            moduleShowing <= plainTarget(module.cache) * plainShowing);
  }

  // Warm: the memory of each program, the minimal window's the baseline.
  const Variant& minimal = variants[kPrograms];
  const double baseResident = median(minimal.runs, "rss-kb") / 1024;
  std::printf(
      "\nMemory, warm launches, medians (MB), %d ms after the first frame (the baselines, before\n"
      "their data) or the loaded list (module); peak: the most resident at any time until then.\n\n",
      kest::bench::kSettleMs);
  std::printf("%-15s %10s %10s %22s %18s\n", "program", "resident", "peak", "resident vs minimal",
              "peak vs minimal");
  for (std::size_t i = kPrograms; i < 2 * kPrograms; ++i) {
    const double resident = median(variants[i].runs, "rss-kb") / 1024;
    const double peak = median(variants[i].runs, "peak-kb") / 1024;
    std::printf("%-15s %10.1f %10.1f %22.2f %18.2f\n", variants[i].name, resident, peak,
                resident / baseResident, peak / baseResident);
  }
  std::printf("\n");
  const double peak = median(variants[2 * kPrograms - 1].runs, "peak-kb") / 1024;
  summary("memory peak showing the list", figure("%.1f MB", peak) + " = " +
              figure("%.2fx", peak / baseResident) + " minimal's " +
              figure("%.1f MB", baseResident),
          figure("<= %.2fx minimal", kPeakTarget), peak <= kPeakTarget * baseResident);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int runs = kest::bench::countOption(args, "--runs", 10, 1);
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: startup_bench --backend URL [--runs N] [--made-ahead-only]\n");
    return 2;
  }
  const bool madeAheadOnly = args.contains("--made-ahead-only");
  if ((!madeAheadOnly && !startUp(backend, runs)) || !madeAhead(backend, runs)) return 1;
  for (const std::string& line : summaries) std::printf("%s\n", line.c_str());
  return 0;
}
