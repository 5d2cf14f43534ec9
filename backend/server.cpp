/*
 * Loads the fixtures on construction and builds the rest in listen, because the URLs in the data
 * need the port that was actually bound.
 */
#include "backend/server.h"

#include <QHttpServer>

#include <string>

#include "backend/api_key_check.h"
#include "backend/backend_data.h"
#include "backend/media_files.h"
#include "backend/routes.h"

namespace kest::backend {

Server::Server(ServerOptions options)
    : options_(std::move(options)), fixtures_(loadFixtures(options_.dataDir)) {
  if (options_.apiKey.isEmpty()) throw ServerError("The API key must not be empty");
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
Server::~Server() = default;

quint16 Server::listen(quint16 port) {
  if (http_) throw ServerError("The server is already listening");
  // Stays local until all is set up, so a failed bind leaves http_ null and listen can be called
  // again.
  auto http = std::make_unique<QHttpServer>();
  const quint16 bound = http->listen(QHostAddress::LocalHost, port);
  if (bound == 0) throw ServerError("Cannot listen on 127.0.0.1:" + std::to_string(port));
  baseUrl_ = QStringLiteral("http://127.0.0.1:%1").arg(bound);
  // Nothing is served before control returns to the event loop, so the routes can follow.
  data_ = std::make_unique<BackendData>(withBaseUrl(fixtures_, baseUrl_.toStdString()));
  keyCheck_ = std::make_unique<ApiKeyCheck>(options_.apiKey);
  media_ = std::make_unique<MediaFiles>(options_.mediaDir);
  addRoutes(*http, *data_, *keyCheck_, *media_);
  http_ = std::move(http);
  return bound;
}

}  // namespace kest::backend
