// A one-shot event that any number of coroutines can wait for. Waiting after it fired returns at
// once; owners keep it in a shared_ptr held by every waiting frame.
#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace kest::media {

class Completion {
 public:
  struct Awaiter {
    Completion& completion;
    [[nodiscard]] bool await_ready() const noexcept { return completion.done_; }
    void await_suspend(std::coroutine_handle<> handle) { completion.waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };

  Completion() = default;
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;

  [[nodiscard]] Awaiter wait() { return Awaiter{*this}; }
  [[nodiscard]] bool isComplete() const { return done_; }

  // Fires once; resumes the waiters in the order they started waiting.
  void complete() {
    if (done_) return;
    done_ = true;
    auto waiting = std::exchange(waiting_, {});
    for (auto handle : waiting) handle.resume();
  }

 private:
  bool done_ = false;
  std::vector<std::coroutine_handle<>> waiting_;
};

}  // namespace kest::media
