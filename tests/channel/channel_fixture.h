// A module channel wired to an in-process host, as the channel tests need it.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "channel/host_endpoint.h"
#include "channel/method_channel.h"
#include "support/event_loop.h"
#include "support/task_outcome.h"

namespace kest::channel::test {

class ChannelFixture : public ::testing::Test {
 protected:
  static constexpr const char* kChannel = "kest/movement";

  ChannelFixture() { host->attach(*channel); }

  // Host to module; the loopback answers without suspending unless a handler does.
  Bytes deliverNow(const Bytes& message) {
    const auto reply = kest::test::startTask(host->deliver(kChannel, message));
    kest::test::drainEvents();
    EXPECT_TRUE(reply->finished);
    return reply->finished ? reply->get() : Bytes{};
  }

  std::shared_ptr<HostEndpoint> host = std::make_shared<HostEndpoint>();
  std::unique_ptr<MethodChannel> channel = std::make_unique<MethodChannel>(kChannel, host);
};

}  // namespace kest::channel::test
