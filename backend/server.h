// The demo backend as an object: loads its fixtures, then serves the API and the media on
// 127.0.0.1 from the thread that runs the Qt event loop. Tests start it in-process on port 0.
#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

#include "backend/fixtures.h"
#include "backend/server_options.h"

class QHttpServer;

namespace kest::backend {

struct BackendData;
class ApiKeyCheck;
class MediaFiles;

// The server could not start: a bad option or a port that is taken.
class ServerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Server {
 public:
  // Loads and checks the fixtures (FixtureError); an empty API key is a ServerError.
  explicit Server(ServerOptions options = {});
  ~Server();

  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Starts listening on 127.0.0.1; port 0 picks a free one. Returns the port. Only once.
  quint16 listen(quint16 port = 0);

  // "http://127.0.0.1:PORT" once listening, the prefix of every URL the server hands out.
  [[nodiscard]] QString baseUrl() const { return baseUrl_; }

 private:
  ServerOptions options_;
  Fixtures fixtures_;
  QString baseUrl_;
  // Declared before the HTTP server, whose routes refer to them.
  std::unique_ptr<BackendData> data_;
  std::unique_ptr<ApiKeyCheck> keyCheck_;
  std::unique_ptr<MediaFiles> media_;
  std::unique_ptr<QHttpServer> http_;
};

}  // namespace kest::backend
