// Raised by the method codec for bytes it cannot decode or values it cannot encode.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kest::channel {

class CodecError : public std::runtime_error {
 public:
  CodecError(const std::string& problem, std::size_t offset)
      : std::runtime_error(problem + " (at byte offset " + std::to_string(offset) + ")"),
        offset_(offset) {}

  // Where in the message the problem was found.
  [[nodiscard]] std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace kest::channel
