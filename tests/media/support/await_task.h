// Runs a task to completion on the event loop, for tests; gives nothing if it did not finish
// (the test then fails on the missing value rather than hanging).
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include <QCoro/QCoroTask>

#include "support/event_loop.h"

namespace kest::media::test {

// What a task of T gives: T, or std::monostate for a task without a value.
template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Outcome {
  bool finished = false;
  std::optional<ValueOf<T>> value;
  std::exception_ptr error;
};

// Starts `task` and returns its outcome, filled in when the task completes.
template <class T>
std::shared_ptr<Outcome<T>> startTask(QCoro::Task<T> task) {
  auto outcome = std::make_shared<Outcome<T>>();
  [](QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome) -> QCoro::Task<> {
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

template <class T>
std::shared_ptr<Outcome<T>> runTask(QCoro::Task<T> task) {
  auto outcome = startTask(std::move(task));
  kest::test::waitUntil([&] { return outcome->finished; });
  return outcome;
}

}  // namespace kest::media::test
