// Thrown for an error reply: carries the error's code, message, details and stack trace.
// Method call handlers throw it to send exactly these fields back.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "channel/platform_error.h"
#include "channel/value.h"

namespace kest::channel {

class PlatformException : public std::exception {
 public:
  explicit PlatformException(std::string code, std::optional<std::string> message = std::nullopt,
                             Value details = {},
                             std::optional<std::string> stackTrace = std::nullopt);
  explicit PlatformException(PlatformError error);

  [[nodiscard]] const std::string& code() const { return error_.code; }
  [[nodiscard]] const std::optional<std::string>& message() const { return error_.message; }
  [[nodiscard]] const Value& details() const { return error_.details; }
  [[nodiscard]] const std::optional<std::string>& stackTrace() const { return error_.stackTrace; }
  [[nodiscard]] const PlatformError& error() const { return error_; }

  [[nodiscard]] const char* what() const noexcept override { return what_.c_str(); }

 private:
  PlatformError error_;
  std::string what_;
};

}  // namespace kest::channel
