// DeferredReply: one answer, given once, to every waiter.
#include "channel/deferred_reply.h"

#include <gtest/gtest.h>

#include "support/event_loop.h"
#include "support/task_outcome.h"

namespace kest::channel {
namespace {

using kest::test::startTask;

// Checks that copies of a DeferredReply share one answer: tasks waiting through any copy resume
// when it is resolved, and a second resolve returns false and changes nothing. Waiting after the
// answer finishes at once, and a waiter still gets its answer after the object it waited on is
// destroyed.
TEST(DeferredReplyTest, ResumesEveryWaiterWithTheFirstAnswer) {
  const DeferredReply reply;
  const auto first = startTask(reply.wait());
  const auto second = startTask(DeferredReply(reply).wait());
  kest::test::drainEvents();
  EXPECT_FALSE(first->finished);
  EXPECT_FALSE(reply.isResolved());

  EXPECT_TRUE(reply.resolve(Bytes{1}));
  EXPECT_FALSE(reply.resolve(Bytes{2}));

  EXPECT_TRUE(reply.isResolved());
  ASSERT_TRUE(first->finished && second->finished);
  EXPECT_EQ(first->get(), Bytes{1});
  EXPECT_EQ(second->get(), Bytes{1});
}

TEST(DeferredReplyTest, WaitAfterResolveCompletesAtOnce) {
  const DeferredReply reply;
  reply.resolve(Bytes{7});
  const auto late = startTask(reply.wait());
  // No events are drained first, so the wait must finish without suspending.
  ASSERT_TRUE(late->finished);
  EXPECT_EQ(late->get(), Bytes{7});
}

TEST(DeferredReplyTest, WaiterOutlivesEveryCopy) {
  std::optional<DeferredReply> reply(std::in_place);
  const auto waiting = startTask(reply->wait());
  const DeferredReply resolver = *reply;
  // Destroys the object wait() was called on; the answer then arrives through the copy.
  reply.reset();
  resolver.resolve(Bytes{3});
  ASSERT_TRUE(waiting->finished);
  EXPECT_EQ(waiting->get(), Bytes{3});
}

}  // namespace
}  // namespace kest::channel
