// Runs a QCoro task from plain test code and keeps its outcome for the test to check.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <QCoroTask>

namespace kest::channel::test {

template <typename T>
class TaskResult {
 public:
  explicit TaskResult(QCoro::Task<T> task) : state_(std::make_shared<State>()) {
    (void)run(std::move(task), state_);
  }

  [[nodiscard]] bool done() const { return state_->done; }

  // The task's value; rethrows what the task threw. Only valid once done().
  [[nodiscard]] const T& get() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

 private:
  struct State {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
  };

  // Owns the state, so the outcome has somewhere to go even if this TaskResult is gone.
  static QCoro::Task<> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
    try {
      state->value.emplace(co_await task);
    } catch (...) {
      state->error = std::current_exception();
    }
    state->done = true;
  }

  std::shared_ptr<State> state_;
};

}  // namespace kest::channel::test
