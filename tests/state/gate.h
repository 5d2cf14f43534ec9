// A test gate: coroutines awaiting it stay suspended until the test opens it.
#pragma once

#include <coroutine>
#include <vector>

namespace kest::test {

class Gate {
 public:
  struct Awaiter {
    Gate& gate;
    bool await_ready() const noexcept { return gate.open_; }
    void await_suspend(std::coroutine_handle<> handle) { gate.waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };

  Awaiter wait() { return Awaiter{*this}; }
  [[nodiscard]] bool hasWaiters() const { return !waiting_.empty(); }
  void open() {
    open_ = true;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto handle : waiting) handle.resume();
  }

 private:
  bool open_ = false;
  std::vector<std::coroutine_handle<>> waiting_;
};

}  // namespace kest::test
