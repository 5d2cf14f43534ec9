// Start-up and memory of the module against the smallest Qt Quick window, both launched fresh
// many times in turn: the time from launch to their first frame, for the module also to the first
// frame showing the loaded assessment list, and their resident memory once settled. Each figure
// is the median of the launches; the module's are also given as ratios of the baseline's in the
// same run.
//
// Three cache states: cold (a fresh, empty XDG_CACHE_HOME each launch: no QML disk cache, no
// graphics shader cache; the pages compiled ahead of time into the program still count), warm
// (one cache folder kept across launches, filled by an unmeasured launch first) and warm without
// the QML disk cache (QML_DISABLE_DISK_CACHE=1), which shows what that cache alone still saves.
//
//   startup_bench --backend http://127.0.0.1:PORT [--runs 10]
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

// "summary|measure|figure|target|verdict" lines, printed after the tables.
std::vector<std::string> summaries;
void summary(const std::string& measure, const std::string& value, const std::string& target,
             bool met) {
  summaries.push_back("summary|" + measure + "|" + value + "|" + target + "|" +
                      (met ? "met" : "MISSED"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int runs = kest::bench::countOption(args, "--runs", 10, 1);
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: startup_bench --backend URL [--runs N]\n");
    return 2;
  }
  const QStringList arguments{"--backend", backend};

  // Minimal and module alternate within each round, so both meet the same machine load.
  std::vector<Variant> variants;
  variants.reserve(6);
  for (Cache cache : {Cache::Cold, Cache::Warm, Cache::Disabled}) {
    variants.push_back({"minimal window", KEST_MINIMAL_WINDOW, cache, {}, {}});
    variants.push_back({"module", KEST_MODULE_STARTUP, cache, {}, {}});
  }
  for (Variant& v : variants)
    if (v.cache != Cache::Cold && !launch(v.program, arguments, v.cache, v.warmCache.path()))
      return 1;
  std::printf("Launching each program %d times in each cache state ...\n", runs);
  std::fflush(stdout);
  for (int round = 0; round < runs; ++round) {
    for (Variant& v : variants) {
      auto figures = launch(v.program, arguments, v.cache, v.warmCache.path());
      if (!figures) return 1;
      v.runs.push_back(std::move(*figures));
    }
  }

  std::printf(
      "\nStart-up: medians of %d launches, ms from launch. main: launch to main(); page frame: first\n"
      "frame of the start page (the module: the assessment list, still loading); data frame: first\n"
      "frame showing the loaded list (the minimal window: its plain list of the assessment names,\n"
      "fetched once it has settled); last answer: the backend's last answer before it; ratio of\n"
      "frame-answer: against the minimal window's; frames before: the most frames any launch made\n"
      "after the last answer that did not show the data yet; round trip: one GET of the list on the\n"
      "module's connection, after start-up.\n\n",
      runs);
  std::printf("%-15s %-13s %7s %11s %8s %11s %12s %14s %8s %14s %11s\n", "program", "caches",
              "main", "page frame", "ratio", "data frame", "last answer", "frame-answer", "ratio",
              "frames before", "round trip");
  for (std::size_t i = 0; i < variants.size(); i += 2) {
    const Variant& minimal = variants[i];
    const Variant& module = variants[i + 1];
    const double baseFrame = median(minimal.runs, "page-frame");
    const double baseData = median(minimal.runs, "data-frame");
    const double baseAnswer = median(minimal.runs, "last-answer");
    const double baseShowing = baseData - baseAnswer;
    std::printf("%-15s %-13s %7.1f %11.1f %8s %11.1f %12.1f %14.1f %8s %14.0f %11s\n",
                minimal.name, cacheName(minimal.cache), median(minimal.runs, "main"), baseFrame,
                "1.00", baseData, baseAnswer, baseShowing, "1.00",
                most(minimal.runs, "frames-before-data"), "");
    const double frame = median(module.runs, "page-frame");
    const double data = median(module.runs, "data-frame");
    const double answer = median(module.runs, "last-answer");
    const double roundTrip = median(module.runs, "round-trip");
    const double showing = data - answer;
    const double framesBefore = most(module.runs, "frames-before-data");
    std::printf("%-15s %-13s %7.1f %11.1f %8.2f %11.1f %12.1f %14.1f %8.2f %14.0f %11.2f\n",
                module.name, cacheName(module.cache), median(module.runs, "main"), frame,
                frame / baseFrame, data, answer, showing, showing / baseShowing, framesBefore,
                roundTrip);
    const std::string state = cacheName(module.cache);
    summary("start-up first frame, " + state,
            figure("%.0f ms", frame) + " = " + figure("%.2fx", frame / baseFrame) + " minimal",
            "<= 2x minimal", frame <= 2 * baseFrame);
    summary("start-up data on screen after last answer, " + state,
            figure("%.1f ms", showing) + " = " + figure("%.2fx", showing / baseShowing) +
                " a plain list's " + figure("%.1f ms", baseShowing) + ", " +
                figure("%.0f", framesBefore) + " frames before it at most (round trip " +
                figure("%.2f ms)", roundTrip),
            "<= 1 round trip", showing <= roundTrip);
  }

  const Variant& minimal = variants[2];  // warm
  const Variant& module = variants[3];
  const double baseResident = median(minimal.runs, "rss-kb") / 1024;
  const double resident = median(module.runs, "rss-kb") / 1024;
  const double peak = median(module.runs, "peak-kb") / 1024;
  std::printf(
      "\nMemory, warm launches, medians (MB), %d ms after the first frame (minimal) or the loaded\n"
      "list (module); peak: the most resident at any time until then.\n\n",
      kest::bench::kSettleMs);
  std::printf("%-15s %10s %10s %22s %18s\n", "program", "resident", "peak", "resident vs minimal",
              "peak vs minimal");
  std::printf("%-15s %10.1f %10.1f %22s %18s\n", minimal.name, baseResident,
              median(minimal.runs, "peak-kb") / 1024, "1.00", "");
  std::printf("%-15s %10.1f %10.1f %22.2f %18.2f\n\n", module.name, resident, peak,
              resident / baseResident, peak / baseResident);
  summary("memory peak showing the list", figure("%.1f MB", peak) + " = " +
              figure("%.2fx", peak / baseResident) + " minimal's " +
              figure("%.1f MB", baseResident),
          "<= 1.5x minimal", peak <= 1.5 * baseResident);
  for (const std::string& line : summaries) std::printf("%s\n", line.c_str());
  return 0;
}
