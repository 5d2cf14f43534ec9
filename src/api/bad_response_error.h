// A response the options-based client refuses: a status outside 2xx, or a body that is not JSON.
#pragma once

#include <stdexcept>
#include <string>

namespace kest::api {

class BadResponseError : public std::runtime_error {
 public:
  // `statusCode` is the response's status, also when the body was the problem.
  BadResponseError(int statusCode, const std::string& text)
      : std::runtime_error(text), statusCode_(statusCode) {}

  [[nodiscard]] int statusCode() const noexcept { return statusCode_; }

 private:
  int statusCode_;
};

}  // namespace kest::api
