// Runs a QCoro task from plain test code and keeps its outcome (its value or its exception) for
// the test to check: startTask() for a task the test lets wait, runTask() to spin the event loop
// until it ends. A task that has not ended has no outcome: get() then fails the check instead of
// the test hanging.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include <QCoroTask>

#include "support/event_loop.h"

namespace kest::test {

// How long runTask() waits for a task by default.
inline constexpr int kTaskTimeoutMs = 30000;

// What a task of T gives: T, or std::monostate for a task without a value.
template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskOutcome {
  bool finished = false;
  std::optional<ValueOf<T>> value;
  std::exception_ptr error;

  // The value; rethrows the task's exception, and throws std::logic_error when it has not ended.
  const ValueOf<T>& get() const {
    if (error) std::rethrow_exception(error);
    if (!finished) throw std::logic_error("the task has not ended");
    return *value;
  }
};

// Starts `task` at once: it runs until it first waits. The outcome is filled in when it ends,
// also if the returned pointer has been dropped by then.
template <class T>
[[nodiscard]] std::shared_ptr<const TaskOutcome<T>> startTask(QCoro::Task<T> task) {
  auto outcome = std::make_shared<TaskOutcome<T>>();
  [](QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome) -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        outcome->value.emplace();
      } else {
        outcome->value.emplace(co_await std::move(task));
      }
    } catch (...) {
      outcome->error = std::current_exception();
    }
    outcome->finished = true;
  }(std::move(task), outcome);
  return outcome;
}

// Starts `task` and spins the event loop until it ends, at most `timeoutMs`.
template <class T>
[[nodiscard]] TaskOutcome<T> runTask(QCoro::Task<T> task, int timeoutMs = kTaskTimeoutMs) {
  const auto outcome = startTask(std::move(task));
  waitUntil([&] { return outcome->finished; }, timeoutMs);
  return *outcome;
}

}  // namespace kest::test
