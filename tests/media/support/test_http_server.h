// A small HTTP/1.1 server on loopback for the cache tests: serves bodies by path, counts the
// requests, can hold responses back, and can cut a response off halfway.
#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace kest::media::test {

class TestHttpServer {
 public:
  TestHttpServer();

  // The URL of `path` on this server ("/a.mp4" -> "http://127.0.0.1:<port>/a.mp4").
  [[nodiscard]] QString url(const QString& path) const;

  // 200 with the body and its length.
  void serve(const QString& path, QByteArray body);
  // Announces the whole body's length, sends the first half, then closes the connection.
  void serveCutOff(const QString& path, QByteArray body);
  // The answer for paths not given above (404 when unset).
  void serveAnyOtherPath(QByteArray body) { fallback_ = std::move(body); }

  // Responses wait until release() while held.
  void hold() { holding_ = true; }
  void release();

  [[nodiscard]] int requests() const { return static_cast<int>(requestedPaths_.size()); }
  [[nodiscard]] const QList<QByteArray>& requestedPaths() const { return requestedPaths_; }

 private:
  struct Answer {
    QByteArray body;
    bool cutOff = false;
  };
  struct Held {
    QPointer<QTcpSocket> socket;
    QByteArray path;
  };

  void onReadable(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const QByteArray& path);

  QTcpServer server_;
  QHash<QByteArray, Answer> answers_;
  std::optional<QByteArray> fallback_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QList<QByteArray> requestedPaths_;
  QList<Held> held_;
  bool holding_ = false;
};

}  // namespace kest::media::test
