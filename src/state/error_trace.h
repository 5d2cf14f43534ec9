// Readable text for an exception and the chain of exceptions nested inside it.
#pragma once

#include <exception>
#include <string>

namespace kest::state {

// The outermost message first, then one "caused by: ..." line per nested exception.
[[nodiscard]] std::string describeException(std::exception_ptr error);

// The message of the outermost exception alone.
[[nodiscard]] std::string exceptionMessage(std::exception_ptr error);

}  // namespace kest::state
