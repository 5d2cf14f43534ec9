// Checks of the repositories' failures: which kind was raised and what it was raised from.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "api/api_client_error.h"
#include "support/task_outcome.h"

namespace kest::test {

// The cause of the ApiClientError nested in the outcome's failure; nothing when the failure
// replaced no client error (or there was no failure).
template <class T>
[[nodiscard]] std::optional<std::string> nestedClientCause(const TaskOutcome<T>& outcome) {
  if (!outcome.error) return std::nullopt;
  try {
    std::rethrow_exception(outcome.error);
  } catch (const std::exception& failure) {
    try {
      std::rethrow_if_nested(failure);
    } catch (const api::ApiClientError& cause) {
      return cause.cause();
    } catch (...) {
      return "a nested failure that is not an ApiClientError";
    }
  }
  return std::nullopt;
}

}  // namespace kest::test
