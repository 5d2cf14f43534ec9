// What the HTTP layer hands back: the status, the headers and the body bytes of one response.
#pragma once

#include <map>
#include <string>

#include <QByteArray>

namespace kest::api {

// Response header names are kept in lower case, so lookups do not depend on the server's
// spelling; request headers go out as written.
using Headers = std::map<std::string, std::string>;

struct HttpResponse {
  int statusCode = 0;
  Headers headers;
  QByteArray body;

  // The body as UTF-8 text, decoded by the charset that the content type names; a content type
  // without a charset (or with one we do not know) means UTF-8, the encoding of JSON.
  [[nodiscard]] std::string text() const;

  // True when the body has fewer bytes than its "content-length" announced. A compressed body
  // is announced by its compressed length, so it is never reported.
  [[nodiscard]] bool isShorterThanAnnounced() const;
};

}  // namespace kest::api
