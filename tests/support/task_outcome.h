// Runs a QCoro task to its end from plain test code (QCoro::waitFor on a wrapper that keeps a
// failure instead of losing it) and hands back its value or its exception.
#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <QCoroTask>

namespace kest::test {

template <class T>
struct TaskOutcome {
  std::optional<T> value;
  std::exception_ptr error;

  // The value; rethrows the task's exception (so a call for that effect alone is fine).
  const T& get() const {
    if (error) std::rethrow_exception(error);
    return *value;
  }
};

template <>
struct TaskOutcome<void> {
  std::exception_ptr error;
  void get() const {
    if (error) std::rethrow_exception(error);
  }
};

namespace detail {

template <class T>
QCoro::Task<TaskOutcome<T>> capture(QCoro::Task<T> task) {
  TaskOutcome<T> outcome;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
    } else {
      outcome.value.emplace(co_await std::move(task));
    }
  } catch (...) {
    outcome.error = std::current_exception();
  }
  co_return outcome;
}

}  // namespace detail

// Spins the event loop until `task` ends.
template <class T>
[[nodiscard]] TaskOutcome<T> runTask(QCoro::Task<T> task) {
  return QCoro::waitFor(detail::capture(std::move(task)));
}

}  // namespace kest::test
