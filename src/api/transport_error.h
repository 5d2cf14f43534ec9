// A request that got no complete HTTP response: refused or reset connection, unknown host,
// unusable URL. Clients and repositories pass it on unchanged.
#pragma once

#include <stdexcept>
#include <string>

namespace kest::api {

class TransportError : public std::runtime_error {
 public:
  // `code` is the network layer's error number; the text is its description.
  TransportError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

  [[nodiscard]] int code() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace kest::api
