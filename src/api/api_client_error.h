// The failure of the plain backend client: a request answered with an unexpected status or an
// unreadable body. Its text is `cause`, which names the request and quotes the whole body.
#pragma once

#include <exception>
#include <string>

namespace kest::api {

class ApiClientError : public std::exception {
 public:
  explicit ApiClientError(std::string cause) : cause_(std::move(cause)) {}

  [[nodiscard]] const std::string& cause() const noexcept { return cause_; }
  [[nodiscard]] const char* what() const noexcept override { return cause_.c_str(); }

 private:
  std::string cause_;
};

}  // namespace kest::api
