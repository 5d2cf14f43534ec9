// The plain error of the options-based calls: a message, shown as "Exception: " and the message.
#pragma once

#include <exception>
#include <string>

namespace kest::api {

class GeneralException : public std::exception {
 public:
  explicit GeneralException(const std::string& message)
      : message_(message), text_("Exception: " + message) {}

  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string message_;
  std::string text_;
};

}  // namespace kest::api
