// A request the backend refuses, with the HTTP status and the message of the error body.
#pragma once

#include <stdexcept>
#include <string>

namespace kest::backend {

class ApiError : public std::runtime_error {
 public:
  ApiError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}

  [[nodiscard]] static ApiError badRequest(const std::string& message) { return {400, message}; }
  [[nodiscard]] static ApiError notFound(const std::string& message) { return {404, message}; }

  [[nodiscard]] int status() const { return status_; }

 private:
  int status_;
};

}  // namespace kest::backend
