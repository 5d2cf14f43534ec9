// What reading records adds to parsing: a 1 MB assessment list and a 1 MB workout, parsed alone
// (the baseline) and parsed then read into their records, in the same run. The table at the end
// gives each reader's time as a ratio of its parse; the target is at most 1.5.
//
//   record_reading_bench [Google Benchmark flags, e.g. --benchmark_min_time=2]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/records/assessment.h"
#include "api/records/json_reader.h"
#include "api/records/workout.h"

namespace {

using kest::api::Json;
constexpr std::size_t kTargetBytes = 1 << 20;

Json fixture(const char* name) {
  std::ifstream in(std::string(KEST_FIXTURE_DIR) + "/" + name);
  return Json::parse(in);
}

// The demo backend's assessments, repeated with fresh ids until the list holds 1 MB.
std::string assessmentList() {
  const Json assessments = fixture("assessments.json")["assessments"];
  Json list = Json::array();
  std::int64_t id = 1;
  while (list.dump().size() < kTargetBytes) {
    for (Json assessment : assessments) {
      assessment["id"] = id++;
      list.push_back(std::move(assessment));
    }
  }
  return list.dump();
}

// One workout of many blocks, each of whose exercises carries a full exercise record of the
// demo backend.
std::string workout() {
  const Json exercises = fixture("workouts.json")["exercises"];
  Json blocks = Json::array();
  Json body = {{"workout_name", "Long session"},
               {"workout_duration", 60},
               {"workout_modality", "Strength"},
               {"workout_description", "Every movement, many times"},
               {"workout_area_of_body", "Full body"}};
  int block = 0;
  while (blocks.dump().size() < kTargetBytes) {
    Json items = Json::array();
    for (const Json& exercise : exercises)
      items.push_back({{"reps", 10},
                       {"rest", 30},
                       {"sets", 3},
                       {"duration", 45},
                       {"is_amrap", false},
                       {"is_timed", true},
                       {"exercise_id", exercise["id"]},
                       {"exercise_type", "main"},
                       {"exercise_data", exercise}});
    blocks.push_back({{"exercises", std::move(items)},
                      {"block_name", "Block " + std::to_string(++block)},
                      {"number_of_repetitions", 2}});
  }
  body["workout_blocks"] = std::move(blocks);
  return Json{{"id", 9},
              {"workout_template_body", std::move(body)},
              {"partner_id", 7},
              {"created_at", "2024-03-05T08:09:10.250Z"},
              {"updated_at", "2024-03-05T08:09:10.250Z"}}
      .dump();
}

const std::string& assessmentText() {
  static const std::string text = assessmentList();
  return text;
}

const std::string& workoutText() {
  static const std::string text = workout();
  return text;
}

void parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_AssessmentsParse(benchmark::State& state) { parse(state, assessmentText()); }

void BM_AssessmentsRead(benchmark::State& state) {
  const std::string& text = assessmentText();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        kest::api::json::ValueReader<std::vector<kest::api::Assessment>>::read(Json::parse(text)));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_WorkoutParse(benchmark::State& state) { parse(state, workoutText()); }

void BM_WorkoutRead(benchmark::State& state) {
  const std::string& text = workoutText();
  for (auto _ : state)
    benchmark::DoNotOptimize(kest::api::workout::Workout::fromJson(Json::parse(text)));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

BENCHMARK(BM_AssessmentsParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssessmentsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkoutParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkoutRead)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.iterations > 0)
        perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-12s %10s %12s %12s %8s\n", "data", "bytes", "parse ms", "read ms", "ratio");
  const auto row = [&](const char* name, const std::string& text) {
    const double parse = reporter.perIteration["BM_" + std::string(name) + "Parse"];
    const double read = reporter.perIteration["BM_" + std::string(name) + "Read"];
    if (parse > 0 && read > 0)
      std::printf("%-12s %10zu %12.2f %12.2f %8.2f\n", name, text.size(), parse, read, read / parse);
  };
  row("Assessments", assessmentText());
  row("Workout", workoutText());
  benchmark::Shutdown();
  return 0;
}
