// What a lookup in the media file cache costs as the cache fills: a hit (a stat of the file, its
// use noted, a lease handed out and let go) with 200 stored files against one with 1, in the same
// run, and the part of a trim that runs on the UI thread (choosing what goes) with 200 files.
// The table at the end gives the medians of 7 repetitions, each lookup's CPU time as a ratio of
// the 1-file lookup's.
//
//   media_cache_bench [Google Benchmark flags, e.g. --benchmark_min_time=2]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include "media/cache_index.h"
#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "support/media_samples.h"

namespace {

using kest::media::MediaFileCache;

QString clipUrl(std::int64_t i) {
  return QStringLiteral("https://media.example/clips/exercise-%1.mp4").arg(i);
}

// A folder of `count` stored clips of 4 KB, as earlier downloads left them (the cache serves
// only files that verify).
void fill(const QString& folder, std::int64_t count) {
  QDir().mkpath(folder);
  for (std::int64_t i = 0; i < count; ++i) {
    QFile file(QDir(folder).filePath(kest::media::cacheFileName(clipUrl(i))));
    if (file.open(QIODevice::WriteOnly)) file.write(kest::test::mp4Bytes(4096));
  }
}

// Waits, on the event loop, until the cache has read its folder and trimmed.
void settle(MediaFileCache& cache) {
  QEventLoop loop;
  [](MediaFileCache& cache, QEventLoop& loop) -> QCoro::Task<> {
    co_await cache.trim();
    loop.quit();
  }(cache, loop);
  loop.exec();
}

// Lookups that hit, going round all the stored files.
void BM_LookUp(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  QTemporaryDir root;
  fill(root.path(), count);
  std::vector<QString> urls;
  for (std::int64_t i = 0; i < count; ++i) urls.push_back(clipUrl(i));
  MediaFileCache cache(root.path(), std::make_shared<QNetworkAccessManager>());
  settle(cache);
  std::size_t next = 0;
  for (auto _ : state) {
    auto lookup = cache.lookUp(urls[next]);  // completes at once: a lookup never waits
    benchmark::DoNotOptimize(lookup);
    next = (next + 1) % urls.size();
  }
}

// Choosing the files a trim removes, on the UI thread: 200 files, 50 of them above the cap.
void BM_ChooseVictims(benchmark::State& state) {
  kest::media::CacheIndex index;
  const auto start = std::chrono::system_clock::now();
  for (int i = 0; i < 200; ++i)
    index.put(kest::media::cacheFileName(clipUrl(i)), 4096, start + std::chrono::seconds(i));
  kest::module::MediaCacheLimits limits;
  limits.maxEntries = 150;
  for (auto _ : state)
    benchmark::DoNotOptimize(index.victims(limits, start, [](const QString&) { return false; }));
}

// Repeated, the table taking each one's median: a lookup is a few microseconds, so a busy
// moment on a shared machine moves one measurement a lot.
BENCHMARK(BM_LookUp)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChooseVictims)->Unit(benchmark::kMicrosecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Keeps each benchmark's median times per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const auto& name = run.run_name;
      medians[name.function_name + (name.args.empty() ? "" : "/" + name.args)] = {
          run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
  }
  std::map<std::string, Times> medians;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The ratio is of CPU time: a lookup never sleeps, so wall time beyond it is only the thread
  // waiting for a core that others use.
  const auto one = reporter.medians["BM_LookUp/1"];
  const auto full = reporter.medians["BM_LookUp/200"];
  const auto choosing = reporter.medians["BM_ChooseVictims"];
  std::printf("\n%-22s %10s %10s %12s\n", "measure (medians)", "real us", "CPU us", "CPU vs 1");
  if (one.cpu > 0 && full.cpu > 0) {
    std::printf("%-22s %10.2f %10.2f %12.2f\n", "lookup, 1 file", one.real, one.cpu, 1.0);
    std::printf("%-22s %10.2f %10.2f %12.2f\n", "lookup, 200 files", full.real, full.cpu,
                full.cpu / one.cpu);
  }
  std::printf("%-22s %10.2f %10.2f\n", "choosing victims, 200", choosing.real, choosing.cpu);
  benchmark::Shutdown();
  return 0;
}
