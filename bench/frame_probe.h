// Watches a Quick window's frames: tells, on the window's thread, when the first frame showing a
// page was swapped and when the first frame showing its data was. Both conditions are checked
// before each frame's sync (the scene is then complete and the GUI thread is held), so the frame
// swapped next is the first one that draws them. It also keeps when each frame was synced, to
// tell how many frames were made between an instant and the data frame.
#pragma once

#include <QObject>
#include <QQuickWindow>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace kest::bench {

class FrameProbe : public QObject {
  Q_OBJECT

 public:
  using Condition = std::function<bool()>;
  // `pageShown` empty: the first frame counts; `dataShown` empty: no data frame is looked for.
  FrameProbe(QQuickWindow& window, Condition pageShown, Condition dataShown = {});

  // Frames synced after `fromMs` (since the launch) but before the data frame's sync: frames
  // made after that instant that did not show the data yet. Ask after dataFrame.
  [[nodiscard]] int framesBeforeData(double fromMs);

 signals:
  // Milliseconds since the launch (msSinceLaunch) at the swap.
  void pageFrame(double ms);
  void dataFrame(double ms);

 private:
  void beforeSync();
  void swapped();

  Condition pageShown_;
  Condition dataShown_;
  std::atomic<int> pageState_{0};  // 0 not yet, 1 in the next frame, 2 told
  std::atomic<int> dataState_{0};
  std::mutex mutex_;
  std::vector<double> syncMs_;  // since the launch, before each frame's sync
  double dataSyncMs_ = -1;
};

}  // namespace kest::bench
