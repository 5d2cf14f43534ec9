// The module process against a host that stops reading its output: the window goes on drawing
// and reading input while replies wait, the wait is bounded, and a host that reads again gets
// every reply, in order.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include "host_process/frame.h"
#include "module_process.h"
#include "support/event_loop.h"

namespace kest::demo {
namespace {

// Calls on a channel the module does not serve: each gets an empty reply at once.
constexpr int kCalls = 20'000;

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void closeEnd(int end) {
    ::close(fds[end]);
    fds[end] = -1;
  }
  int fds[2] = {-1, -1};
};

class ModuleOutputTest : public ::testing::Test {
 protected:
  // The host's calls, written from a thread of their own: the pipe takes only so much at a time.
  void sendCallsInBackground() {
    channel::Bytes calls;
    for (std::uint32_t id = 1; id <= kCalls; ++id) {
      const auto frame =
          host_process::encodeFrame({host_process::FrameKind::Message, id, "elsewhere", {0x00}});
      calls.insert(calls.end(), frame.begin(), frame.end());
    }
    writer_ = std::thread([this, calls = std::move(calls)] {
      std::size_t at = 0;
      while (at < calls.size()) {
        const ssize_t count = ::write(input_.fds[1], calls.data() + at, calls.size() - at);
        if (count <= 0) return;
        at += std::size_t(count);
      }
      allSent_ = true;
    });
  }

  // Everything the module wrote so far, without waiting.
  channel::Bytes readAvailable() {
    ::fcntl(output_.fds[0], F_SETFL, O_NONBLOCK);
    channel::Bytes out;
    std::uint8_t buffer[65536];
    ssize_t count = 0;
    while ((count = ::read(output_.fds[0], buffer, sizeof buffer)) > 0)
      out.insert(out.end(), buffer, buffer + count);
    return out;
  }

  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }  // as kest-module does
  // The module is gone: closing its end of the input ends a write still waiting on it.
  void TearDown() override {
    input_.closeEnd(0);
    if (writer_.joinable()) writer_.join();
  }

  Pipe input_;
  Pipe output_;
  std::ostringstream diagnostics_;
  std::thread writer_;
  std::atomic<bool> allSent_ = false;
};

TEST_F(ModuleOutputTest, AHostThatStopsReadingBlocksNothingAndGetsEveryReplyOnceItReads) {
  ModuleProcess process("kest", input_.fds[0], output_.fds[1], diagnostics_);
  QQuickWindow& window = process.view().window();
  window.resize(320, 568);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  sendCallsInBackground();
  // Far more replies than the pipe holds wait now, and the module still reads.
  ASSERT_TRUE(test::waitUntil([&] { return allSent_.load(); }, 60000)) << diagnostics_.str();
  bool drawn = false;
  QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
  window.requestUpdate();
  EXPECT_TRUE(test::waitUntil([&] { return drawn; }, 10000)) << "the window stopped drawing";

  host_process::FrameReader frames;
  std::uint32_t nextId = 1;
  ASSERT_TRUE(test::waitUntil(
      [&] {
        frames.append(readAvailable());
        while (auto incoming = frames.next()) {
          const auto& frame = std::get<host_process::Frame>(*incoming);
          EXPECT_EQ(frame.kind, host_process::FrameKind::Reply);
          EXPECT_EQ(frame.id, nextId) << "replies out of order";
          ++nextId;
        }
        return nextId > kCalls;
      },
      60000))
      << "replies received: " << nextId - 1;
  EXPECT_FALSE(process.exitStatus()) << diagnostics_.str();
}

TEST_F(ModuleOutputTest, OutputPastItsBoundEndsTheProcessWithStatusTwoAndAReason) {
  ModuleProcess process("kest", input_.fds[0], output_.fds[1], diagnostics_, 1.0, 64 * 1024);
  sendCallsInBackground();
  ASSERT_TRUE(test::waitUntil([&] { return process.exitStatus().has_value(); }, 60000));
  EXPECT_EQ(*process.exitStatus(), ModuleProcess::kBadInput);
  EXPECT_NE(diagnostics_.str().find("the host does not read its output"), std::string::npos)
      << diagnostics_.str();
}

}  // namespace
}  // namespace kest::demo
