// A process's standard streams as the host channel's transport: the input read on the Qt event
// loop as its bytes arrive, the output queued and written on the event loop as the reader takes
// it, so a host that stops reading never blocks the thread that draws.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>

#include "channel/bytes.h"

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

// Writes all of `bytes` to `fd` (not owned), waiting while the reader is behind: for a host's
// side (the benchmarks' host), never for the module's output. False when it cannot: the reading
// end is closed. SIGPIPE must be ignored by the process.
[[nodiscard]] bool writeAll(int fd, std::span<const std::uint8_t> bytes);

// Writes to `fd` (not owned, made non-blocking) without ever waiting for its reader: what it
// does not take now waits in a queue, written as it takes more. SIGPIPE must be ignored by the
// process.
class FdWriter {
 public:
  // `onBroken` runs once when the reading end is closed; `onOverflow` once when more than
  // `maxQueued` bytes wait. Nothing is written after either.
  FdWriter(int fd, std::size_t maxQueued, std::function<void()> onBroken,
           std::function<void()> onOverflow);

  // Queues `bytes` after what already waits and writes what the descriptor takes now.
  void write(channel::Bytes bytes);
  [[nodiscard]] std::size_t queuedBytes() const { return queuedBytes_; }
  // Waits up to `limit` for the reader to take what is queued: the last words before the
  // process ends. True when everything was written.
  bool flush(std::chrono::milliseconds limit);

 private:
  // Writes until the queue is empty or the descriptor takes no more.
  void writeQueued();
  void fail(std::function<void()>& reason);

  int fd_;
  std::size_t maxQueued_;
  std::function<void()> onBroken_;
  std::function<void()> onOverflow_;
  std::deque<channel::Bytes> queue_;
  std::size_t written_ = 0;  // of the first queued chunk
  std::size_t queuedBytes_ = 0;
  bool failed_ = false;
  QSocketNotifier notifier_;
};

}  // namespace kest::host_process
