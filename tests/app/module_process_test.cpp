// The module process started hidden: its window waits for the host's show request, which shows
// it once, and the process serves the channel meanwhile.
#include "module_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QQuickWindow>
#include <array>
#include <sstream>

#include "channel/method_codec.h"
#include "host_process/frame.h"
#include "support/event_loop.h"

namespace kest::demo {
namespace {

using host_process::Frame;
using host_process::FrameKind;

class HiddenModuleProcessTest : public testing::Test {
 protected:
  HiddenModuleProcessTest() {
    EXPECT_EQ(::pipe(toModule_.data()), 0);
    EXPECT_EQ(::pipe(fromModule_.data()), 0);
    ::fcntl(fromModule_[0], F_SETFL, O_NONBLOCK);  // read while the event loop turns
    process_ = std::make_unique<ModuleProcess>(channel_, toModule_[0], fromModule_[1], errors_);
    process_->startHidden([this] {
      ++shows_;
      window().show();
    });
  }
  ~HiddenModuleProcessTest() override {
    process_.reset();
    test::drainEvents();
    for (int fd : {toModule_[0], toModule_[1], fromModule_[0], fromModule_[1]}) ::close(fd);
  }

  void hostSends(const Frame& frame) {
    const auto bytes = host_process::encodeFrame(frame);
    ASSERT_EQ(::write(toModule_[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // The next frame the module wrote, waiting for it while the event loop runs.
  Frame moduleWrote() {
    host_process::FrameReader reader;
    std::optional<host_process::Incoming> next;
    test::waitUntil([&] {
      std::array<std::uint8_t, 256> buffer{};
      const ssize_t got = ::read(fromModule_[0], buffer.data(), buffer.size());
      if (got > 0) reader.append(std::span(buffer.data(), std::size_t(got)));
      next = reader.next();
      return next.has_value();
    });
    return next ? std::get<Frame>(*next) : Frame{};
  }
  QQuickWindow& window() { return process_->view().window(); }

  const std::string channel_{module::kDefaultChannelName};
  std::array<int, 2> toModule_{};
  std::array<int, 2> fromModule_{};
  std::ostringstream errors_;
  std::unique_ptr<ModuleProcess> process_;
  int shows_ = 0;
};

TEST_F(HiddenModuleProcessTest, ServesTheHostHiddenAndShowsOnceOnItsShowRequest) {
  hostSends({FrameKind::Message, 7, channel_,
             channel::encodeMethodCall("getResult", R"({"startingPage": "directory"})")});
  const Frame reply = moduleWrote();
  EXPECT_EQ(reply.kind, FrameKind::Reply);
  EXPECT_EQ(reply.id, 7u);
  EXPECT_EQ(reply.payload, channel::encodeSuccessEnvelope({}));
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(shows_, 0);

  hostSends({FrameKind::Show, 0, {}, {}});
  EXPECT_TRUE(test::waitUntil([&] { return window().isVisible(); }));
  hostSends({FrameKind::Show, 0, {}, {}});
  test::drainEvents();
  EXPECT_EQ(shows_, 1) << "a second show request shows nothing more";
  EXPECT_FALSE(process_->exitStatus());
  EXPECT_EQ(errors_.str(), "");
}

}  // namespace
}  // namespace kest::demo
