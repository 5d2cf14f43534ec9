#include "host_process/fd_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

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

FdWriter::FdWriter(int fd, std::size_t maxQueued, std::function<void()> onBroken,
                   std::function<void()> onOverflow)
    : fd_(fd),
      maxQueued_(maxQueued),
      onBroken_(std::move(onBroken)),
      onOverflow_(std::move(onOverflow)),
      notifier_(fd, QSocketNotifier::Write) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  notifier_.setEnabled(false);
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { writeQueued(); });
}

void FdWriter::write(channel::Bytes bytes) {
  if (failed_ || bytes.empty()) return;
  queuedBytes_ += bytes.size();
  queue_.push_back(std::move(bytes));
  if (queuedBytes_ > maxQueued_) return fail(onOverflow_);
  writeQueued();
}

void FdWriter::writeQueued() {
  while (!queue_.empty() && !failed_) {
    const channel::Bytes& chunk = queue_.front();
    const ssize_t count = ::write(fd_, chunk.data() + written_, chunk.size() - written_);
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;  // the reader is behind
      return fail(onBroken_);
    }
    written_ += static_cast<std::size_t>(count);
    queuedBytes_ -= static_cast<std::size_t>(count);
    if (written_ == chunk.size()) {
      queue_.pop_front();
      written_ = 0;
    }
  }
  notifier_.setEnabled(!queue_.empty() && !failed_);
}

bool FdWriter::flush(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!queue_.empty() && !failed_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd writable{fd_, POLLOUT, 0};
    if (::poll(&writable, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
    writeQueued();
  }
  return queue_.empty();
}

void FdWriter::fail(std::function<void()>& reason) {
  failed_ = true;
  queue_.clear();
  queuedBytes_ = 0;
  written_ = 0;
  notifier_.setEnabled(false);
  if (auto tell = std::exchange(reason, nullptr)) tell();
}

}  // namespace kest::host_process
