// Readable GoogleTest output for channel types that have no stream operator.
#pragma once

#include <ostream>

#include "channel/method_codec.h"

namespace kest::channel {

inline void PrintTo(const PlatformError& error, std::ostream* out) {
  *out << "PlatformError{" << error.code << ", " << error.message.value_or("<no message>") << ", "
       << error.details << ", " << error.stackTrace.value_or("<no trace>") << "}";
}

inline void PrintTo(const EmptyReply&, std::ostream* out) {
  *out << "EmptyReply";
}

inline void PrintTo(const MethodCall& call, std::ostream* out) {
  *out << "MethodCall{" << call.method << ", " << call.arguments << "}";
}

}  // namespace kest::channel
