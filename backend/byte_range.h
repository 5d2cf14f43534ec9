// Reads a "Range" request header, so players can seek in media over HTTP. One range only; a
// header this server does not understand is ignored and the whole file is sent.
#pragma once

#include <QByteArray>

namespace kest::backend {

struct ByteRange {
  enum class Kind { whole, partial, unsatisfiable };
  Kind kind = Kind::whole;
  qint64 first = 0;  // inclusive, for partial
  qint64 last = 0;   // inclusive, for partial
};

[[nodiscard]] ByteRange readRange(const QByteArray& header, qint64 size);

}  // namespace kest::backend
