/*
 * Decides whether a request carries the configured key: it walks the headers to the first
 * Authorization one, matches the scheme prefix and compares the rest with the key's UTF-8 bytes.
 */
#include "backend/api_key_check.h"

namespace kest::backend {
namespace {

constexpr QByteArrayView kScheme = "apikey ";

// Compares without stopping at the first difference, so timing tells nothing about the key.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return difference == 0;
}

}  // namespace

ApiKeyCheck::ApiKeyCheck(const QString& apiKey) : key_(apiKey.toUtf8()) {}

bool ApiKeyCheck::accepts(const QHttpServerRequest& request) const {
  for (const auto& [name, value] : request.headers()) {
    if (name.compare("authorization", Qt::CaseInsensitive) != 0) continue;
    const QByteArrayView header(value);
    // The size test comes first because first() and sliced() need that many bytes; being strict,
    // it also refuses a bare scheme.
    return header.size() > kScheme.size() &&
           header.first(kScheme.size()).compare(kScheme, Qt::CaseInsensitive) == 0 &&
           sameBytes(header.sliced(kScheme.size()), key_);
  }
  return false;
}

}  // namespace kest::backend
