// DeferredReply: one-shot shared state that resumes the coroutines awaiting it.
#include "channel/deferred_reply.h"

#include <coroutine>
#include <optional>
#include <utility>
#include <vector>

namespace kest::channel {

struct DeferredReply::State {
  std::optional<Bytes> reply;
  std::vector<std::coroutine_handle<>> waiters;
};

DeferredReply::DeferredReply() : state_(std::make_shared<State>()) {}

bool DeferredReply::resolve(Bytes reply) const {
  if (state_->reply) return false;
  state_->reply = std::move(reply);
  // A resumed waiter may drop the last copy of this DeferredReply: keep the state alive.
  const std::shared_ptr<State> keepAlive = state_;
  const auto waiters = std::exchange(keepAlive->waiters, {});
  for (const auto waiter : waiters) waiter.resume();
  return true;
}

bool DeferredReply::isResolved() const {
  return state_->reply.has_value();
}

QCoro::Task<Bytes> DeferredReply::wait() const {
  // Own a reference to the state: the DeferredReply this was called on may be gone when the
  // reply arrives.
  const std::shared_ptr<State> state = state_;
  struct ReplyAwaiter {
    State* state;
    bool await_ready() const noexcept { return state->reply.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
    void await_resume() const noexcept {}
  };
  co_await ReplyAwaiter{state.get()};
  // An explicit copy: QCoro 0.8 moves from a non-const lvalue given to co_return, which would
  // leave nothing for the other waiters.
  co_return Bytes(*state->reply);
}

}  // namespace kest::channel
