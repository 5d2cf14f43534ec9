// The two sides of "this method has no implementation": what a handler throws to say so, and
// what a caller gets when the other side said so (an empty reply).
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace kest::channel {

// Thrown by a method call handler: the channel answers with an empty reply. A distinct type, so
// that a NotImplementedException escaping from a nested call is reported as an ordinary error
// instead of disguising the handler itself as unimplemented.
class MethodNotImplemented : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "method not implemented"; }
};

// Thrown by MethodChannel::invokeMethod when the reply is empty.
class NotImplementedException : public std::runtime_error {
 public:
  NotImplementedException(std::string channel, std::string method)
      : std::runtime_error("no implementation found for method '" + method + "' on channel '" +
                           channel + "'"),
        channel_(std::move(channel)),
        method_(std::move(method)) {}

  [[nodiscard]] const std::string& channel() const { return channel_; }
  [[nodiscard]] const std::string& method() const { return method_; }

 private:
  std::string channel_;
  std::string method_;
};

}  // namespace kest::channel
