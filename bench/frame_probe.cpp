#include "frame_probe.h"

#include <algorithm>

#include "process_probe.h"

namespace kest::bench {
namespace {

// Marks the state "in the next frame" the first time `condition` holds.
void check(std::atomic<int>& state, const FrameProbe::Condition& condition) {
  if (state.load() == 0 && (!condition || condition())) state.store(1);
}

// True once, at the swap of the frame the state was marked for.
bool swappedNow(std::atomic<int>& state) {
  int marked = 1;
  return state.compare_exchange_strong(marked, 2);
}

}  // namespace

FrameProbe::FrameProbe(QQuickWindow& window, Condition pageShown, Condition dataShown)
    : pageShown_(std::move(pageShown)), dataShown_(std::move(dataShown)) {
  // Direct: both signals come from the render thread when the render loop is threaded.
  connect(&window, &QQuickWindow::beforeSynchronizing, this, &FrameProbe::beforeSync,
          Qt::DirectConnection);
  connect(&window, &QQuickWindow::frameSwapped, this, &FrameProbe::swapped, Qt::DirectConnection);
}

void FrameProbe::beforeSync() {
  const double ms = msSinceLaunch();
  check(pageState_, pageShown_);
  // The data counts only on the page: never before the page's own frame.
  const bool dataBefore = dataState_.load() != 0;
  if (pageState_.load() != 0 && dataShown_) check(dataState_, dataShown_);
  std::lock_guard lock(mutex_);
  syncMs_.push_back(ms);
  if (!dataBefore && dataState_.load() != 0) dataSyncMs_ = ms;
}

int FrameProbe::framesBeforeData(double fromMs) {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(syncMs_.begin(), syncMs_.end(), [&](double ms) {
    return ms > fromMs && ms < dataSyncMs_;
  }));
}

void FrameProbe::swapped() {
  const double ms = msSinceLaunch();
  if (swappedNow(pageState_)) emit pageFrame(ms);
  if (swappedNow(dataState_)) emit dataFrame(ms);
}

}  // namespace kest::bench
