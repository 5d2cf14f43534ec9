// The failure kinds of the plain-client repositories: values without fields, raised with the
// client error they replace nested inside them.
#pragma once

#include <exception>

#include <QCoroTask>

#include "api/api_client_error.h"

namespace kest::repositories {

class RepositoryFailure : public std::exception {
 public:
  // `name` is the kind's name, which is also its text.
  explicit RepositoryFailure(const char* name) : name_(name) {}
  [[nodiscard]] const char* what() const noexcept override { return name_; }

 private:
  const char* name_;
};

// Completes as `task` does, except that an ApiClientError becomes `Failure` with the client
// error nested. Every other error passes through unchanged.
template <class Failure, class T>
QCoro::Task<T> translateClientErrors(QCoro::Task<T> task) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
    } else {
      co_return co_await std::move(task);
    }
  } catch (const api::ApiClientError&) {
    std::throw_with_nested(Failure{});
  }
}

}  // namespace kest::repositories
