/*
 * Interprets a received response: picks the text encoding from the content type and compares the
 * body's size with the announced length.
 */
#include "api/http_response.h"

#include <optional>

#include <QByteArrayList>
#include <QString>
#include <QStringDecoder>

namespace kest::api {
namespace {

// The charset parameter of a content type such as "application/json; charset=ISO-8859-1".
std::optional<QByteArray> charsetOf(const Headers& headers) {
  const auto it = headers.find("content-type");
  if (it == headers.end()) return std::nullopt;
  // Part 0 is the media type, so the search starts at part 1. The first charset parameter wins,
  // and its value loses its surrounding quotes and is lowered: charset="UTF-8" gives utf-8.
  const QList<QByteArray> parts = QByteArray::fromStdString(it->second).split(';');
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QByteArray parameter = parts[i].trimmed();
    const qsizetype equals = parameter.indexOf('=');
    if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset") continue;
    QByteArray value = parameter.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
      value = value.mid(1, value.size() - 2);
    return value.toLower();
  }
  return std::nullopt;
}

// ASCII is a subset of Latin-1, so both families of names share one decoder. The names are
// compared in lower case, which charsetOf has already ensured.
QStringConverter::Encoding encodingFor(const std::optional<QByteArray>& charset) {
  if (!charset) return QStringConverter::Utf8;
  if (*charset == "us-ascii" || *charset == "ascii" || *charset == "latin1" ||
      *charset == "iso-8859-1" || *charset == "iso8859-1" || *charset == "l1")
    return QStringConverter::Latin1;
  return QStringConverter::encodingForName(charset->constData()).value_or(QStringConverter::Utf8);
}

}  // namespace

std::string HttpResponse::text() const {
  // Malformed bytes become U+FFFD, so the text is always valid UTF-8.
  QStringDecoder decoder(encodingFor(charsetOf(headers)));
  const QString decoded = decoder(body);
  return decoded.toStdString();
}

// A length of 100 with 60 bytes received is reported. A missing or non-numeric length, or a body
// longer than announced, is not.
bool HttpResponse::isShorterThanAnnounced() const {
  if (headers.contains("content-encoding")) return false;
  const auto length = headers.find("content-length");
  if (length == headers.end()) return false;
  bool ok = false;
  const qint64 announced = QByteArray::fromStdString(length->second).trimmed().toLongLong(&ok);
  return ok && body.size() < announced;
}

}  // namespace kest::api
