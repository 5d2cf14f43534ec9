#include "host_process/fd_stream.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace kest::host_process {

FdReader::FdReader(int fd, OnBytes onBytes, std::function<void()> onEnd)
    : fd_(fd),
      onBytes_(std::move(onBytes)),
      onEnd_(std::move(onEnd)),
      notifier_(fd, QSocketNotifier::Read) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readAvailable(); });
}

void FdReader::readAvailable() {
  // One read per wake-up: the descriptor is readable, so it does not block, and the descriptor
  // stays in blocking mode for whoever else shares it.
  std::array<std::uint8_t, 64 * 1024> buffer{};
  ssize_t count = 0;
  do {
    count = ::read(fd_, buffer.data(), buffer.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0 && errno == EAGAIN) return;
  if (count <= 0) {
    stop();
    onEnd_();
    return;
  }
  // Whatever the bytes set off must not read again meanwhile (a nested event loop would).
  notifier_.setEnabled(false);
  onBytes_(std::span(buffer.data(), static_cast<std::size_t>(count)));
  // onBytes_ may have ended the stream on purpose: only a reader still reading goes on.
  if (!stopped_) notifier_.setEnabled(true);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {  // a non-blocking descriptor: wait until it takes more
        pollfd writable{fd, POLLOUT, 0};
        (void)::poll(&writable, 1, -1);
        continue;
      }
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace kest::host_process
