/*
 * Encodes key and value pairs into a query string without a leading '?', keeping repeated keys.
 */
#include "api/query_parameters.h"

#include <QByteArray>
#include <QUrl>

namespace kest::api {
namespace {

std::string percentEncoded(const std::string& text) {
  return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

}  // namespace

std::string encodeQuery(const QueryParameters& parameters) {
  std::string query;
  for (const auto& [key, value] : parameters) {
    // Each pair adds at least '=', so only the first one finds the text empty: {a, "1 2"}, {b,
    // "x&y"} gives "a=1%202&b=x%26y".
    if (!query.empty()) query += '&';
    query += percentEncoded(key) + '=' + percentEncoded(value);
  }
  return query;
}

}  // namespace kest::api
