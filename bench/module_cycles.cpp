// Memory over open/close cycles of the module in one process: each cycle creates the demo host
// (module instance and window), configures it to start on the assessment list against the demo
// backend, waits until the loaded list shows, runs the module's exit routine and destroys it all.
// After each cycle (deferred deletions run, the loop left to settle) it reads the resident memory
// as it is and after handing freed heap back to the system (malloc_trim), which separates memory
// the module still holds from memory the allocator keeps for reuse.
//
//   module_cycles --backend http://127.0.0.1:PORT [--cycles 20]
#include <malloc.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <sstream>
#include <vector>

#include "demo_host.h"
#include "module_probe.h"
#include "process_probe.h"
#include "ui_driver.h"

namespace {

constexpr int kShowTimeoutMs = 30'000;

bool openAndClose(const QString& backend) {
  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  if (!host.configure(kest::bench::assessmentListConfiguration(backend))) return false;
  host.view().show();
  if (!kest::demo::UiDriver(host.view().window())
           .waitForText(kest::bench::kListLoadedText, kShowTimeoutMs))
    return false;
  host.exit();
  return true;
}

void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(kest::bench::kSettleMs / 5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString backend = kest::bench::optionValue(args, "--backend");
  const int cycles = kest::bench::countOption(args, "--cycles", 20, 2);
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: module_cycles --backend URL [--cycles N]\n");
    return 2;
  }

  std::printf("\nOpen/close cycles of the module in one process (resident memory, MB)\n\n");
  std::printf("%6s %10s %12s %10s\n", "cycle", "resident", "after trim", "peak");
  std::vector<kest::bench::Memory> raw, trimmed;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    if (!openAndClose(backend)) {
      std::printf("error cycle %d: the assessment list did not show\n", cycle);
      return 1;
    }
    settle();
    raw.push_back(kest::bench::memory());
    malloc_trim(0);
    trimmed.push_back(kest::bench::memory());
    std::printf("%6d %10.1f %12.1f %10.1f\n", cycle, raw.back().residentKb / 1024.0,
                trimmed.back().residentKb / 1024.0, trimmed.back().peakKb / 1024.0);
  }
  const auto growthMb = [](const std::vector<kest::bench::Memory>& m) {
    return (m.back().residentKb - m.front().residentKb) / 1024.0;
  };
  std::printf("\ngrowth from cycle 1 to cycle %d: %.1f MB resident, %.1f MB after trim "
              "(target: at most 2 MB)\n",
              cycles, growthMb(raw), growthMb(trimmed));
  kest::bench::report("growth-kb", raw.back().residentKb - raw.front().residentKb);
  kest::bench::report("growth-trimmed-kb", trimmed.back().residentKb - trimmed.front().residentKb);
  return 0;
}
