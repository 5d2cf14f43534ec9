// DeferredReply: one answer, given once, to every waiter.
#include "channel/deferred_reply.h"

#include <gtest/gtest.h>

#include "support/event_loop.h"
#include "task_result.h"

namespace kest::channel {
namespace {

using test::TaskResult;

TEST(DeferredReplyTest, ResumesEveryWaiterWithTheFirstAnswer) {
  const DeferredReply reply;
  const TaskResult<Bytes> first(reply.wait());
  const TaskResult<Bytes> second(DeferredReply(reply).wait());
  kest::test::drainEvents();
  EXPECT_FALSE(first.done());
  EXPECT_FALSE(reply.isResolved());

  EXPECT_TRUE(reply.resolve(Bytes{1}));
  EXPECT_FALSE(reply.resolve(Bytes{2}));

  EXPECT_TRUE(reply.isResolved());
  ASSERT_TRUE(first.done() && second.done());
  EXPECT_EQ(first.get(), Bytes{1});
  EXPECT_EQ(second.get(), Bytes{1});
}

TEST(DeferredReplyTest, WaitAfterResolveCompletesAtOnce) {
  const DeferredReply reply;
  reply.resolve(Bytes{7});
  const TaskResult<Bytes> late(reply.wait());
  ASSERT_TRUE(late.done());
  EXPECT_EQ(late.get(), Bytes{7});
}

TEST(DeferredReplyTest, WaiterOutlivesEveryCopy) {
  std::optional<DeferredReply> reply(std::in_place);
  const TaskResult<Bytes> waiting(reply->wait());
  const DeferredReply resolver = *reply;
  reply.reset();
  resolver.resolve(Bytes{3});
  ASSERT_TRUE(waiting.done());
  EXPECT_EQ(waiting.get(), Bytes{3});
}

}  // namespace
}  // namespace kest::channel
