/*
 * Maps a Range header and a file size to the bytes to send. Text that does not parse falls back to
 * the default, the whole file, while a well-formed range with no byte inside the file is
 * unsatisfiable.
 */
#include "backend/byte_range.h"

#include <optional>

namespace kest::backend {
namespace {

std::optional<qint64> digits(QByteArrayView text) {
  if (text.isEmpty()) return std::nullopt;
  // toLongLong() alone would accept a sign; its ok flag is still needed for numbers too large for
  // qint64.
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

}  // namespace

ByteRange readRange(const QByteArray& header, qint64 size) {
  const QByteArrayView value = QByteArrayView(header).trimmed();
  if (!value.startsWith("bytes=") || value.contains(',') || size <= 0) return {};
  const QByteArrayView range = value.sliced(6).trimmed();
  const qsizetype dash = range.indexOf('-');
  if (dash < 0) return {};
  const auto first = digits(range.first(dash));
  const auto last = digits(range.sliced(dash + 1));
  if (!first) {
    // "-n": the last n bytes.
    if (!last) return {};
    if (*last == 0) return {.kind = ByteRange::Kind::unsatisfiable};
    // With size 1000, "-200" gives 800 to 999, and "-5000" is cut to 0 to 999.
    return {
        .kind = ByteRange::Kind::partial, .first = qMax<qint64>(0, size - *last), .last = size - 1};
  }
  // Both "500-" and "500-x" leave last empty; only the first is an open end.
  if (!last && range.sliced(dash + 1).size() != 0) return {};
  if (last && *last < *first) return {};
  if (*first >= size) return {.kind = ByteRange::Kind::unsatisfiable};
  // With size 1000, "500-2000" gives 500 to 999.
  return {.kind = ByteRange::Kind::partial,
          .first = *first,
          .last = last ? qMin(*last, size - 1) : size - 1};
}

}  // namespace kest::backend
