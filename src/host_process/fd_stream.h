// A process's standard streams as the host channel's transport: the input read on the Qt event
// loop as its bytes arrive, the output written whole, frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include <QSocketNotifier>

namespace kest::host_process {

class FdReader {
 public:
  using OnBytes = std::function<void(std::span<const std::uint8_t> bytes)>;

  // Starts reading `fd` (not owned) once the event loop runs. `onEnd` runs once, at the end of
  // the input or on a read error; nothing is read after it.
  FdReader(int fd, OnBytes onBytes, std::function<void()> onEnd);

  // Reads nothing more.
  void stop() {
    stopped_ = true;
    notifier_.setEnabled(false);
  }

 private:
  void readAvailable();

  int fd_;
  OnBytes onBytes_;
  std::function<void()> onEnd_;
  QSocketNotifier notifier_;
  bool stopped_ = false;
};

// Writes all of `bytes` to `fd` (not owned), waiting while the reader is behind. False when it
// cannot: the reading end is closed. SIGPIPE must be ignored by the process.
[[nodiscard]] bool writeAll(int fd, std::span<const std::uint8_t> bytes);

}  // namespace kest::host_process
