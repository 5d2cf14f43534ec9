// Tells a screen's media when the application is paused (sent to the background), so it can
// stop its sound. Losing focus on a desktop is not a pause.
#pragma once

#include <functional>

#include <QObject>

namespace kest::media {

class ApplicationPauseWatcher {
 public:
  // Registers at once; unregisters when destroyed.
  explicit ApplicationPauseWatcher(std::function<void()> onPaused);
  ApplicationPauseWatcher(const ApplicationPauseWatcher&) = delete;
  ApplicationPauseWatcher& operator=(const ApplicationPauseWatcher&) = delete;

 private:
  std::function<void()> onPaused_;
  QObject context_;
};

}  // namespace kest::media
