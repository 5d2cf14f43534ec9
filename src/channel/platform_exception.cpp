// Builds the readable text of a PlatformException once, so what() cannot throw.
#include "channel/platform_exception.h"

#include <utility>

namespace kest::channel {
namespace {

// Code "error" with message "boom" and null details gives "platform error 'error': boom"; other
// details follow in parentheses.
std::string describe(const PlatformError& error) {
  std::string text = "platform error '" + error.code + "'";
  if (error.message) text += ": " + *error.message;
  if (!error.details.isNull()) text += " (details: " + error.details.toDebugString() + ")";
  return text;
}

}  // namespace

// Packs the fields and delegates, so both constructors build the text the same way.
PlatformException::PlatformException(std::string code, std::optional<std::string> message,
                                     Value details, std::optional<std::string> stackTrace)
    : PlatformException(PlatformError{std::move(code), std::move(message), std::move(details),
                                      std::move(stackTrace)}) {}

// The text is built from error_, as the parameter has been moved from; error_ must therefore stay
// declared before what_.
PlatformException::PlatformException(PlatformError error)
    : error_(std::move(error)), what_(describe(error_)) {}

}  // namespace kest::channel
