// Starts a demo backend in-process on a free port and talks to it over real HTTP.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>

#include <optional>
#include <utility>

#include "backend/json.h"
#include "backend/server.h"

namespace kest::test {

using backend::Json;

struct HttpReply {
  int status = 0;
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;

  [[nodiscard]] QByteArray header(const QByteArray& name) const;
  // The body as JSON; a body that is not JSON gives a discarded value.
  [[nodiscard]] Json json() const;
};

inline constexpr char kDemoAuthorization[] = "Apikey demo-api-key";

class BackendHarness {
 public:
  explicit BackendHarness(backend::ServerOptions options = {});

  [[nodiscard]] QString base() const { return server_.baseUrl(); }

  // `target` is a path with an optional query; the authorization header is sent when given.
  HttpReply get(const QString& target,
                std::optional<QByteArray> authorization = QByteArray(kDemoAuthorization));
  HttpReply post(const QString& target, const QByteArray& body,
                 std::optional<QByteArray> authorization = QByteArray(kDemoAuthorization));
  HttpReply send(const QByteArray& verb, const QString& target, const QByteArray& body,
                 const QList<std::pair<QByteArray, QByteArray>>& headers);

  // Sends the request target byte for byte over a plain socket, for paths that an HTTP client
  // would normalise first. Returns the status and the body.
  HttpReply raw(const QByteArray& requestTarget);

  // The "result" of a successful call, failing the test otherwise.
  Json result(const QString& target);

 private:
  backend::Server server_;
  QNetworkAccessManager network_;
};

}  // namespace kest::test
