/*
 * Answers requests on loopback from a table of prepared bodies. Incoming bytes are gathered per
 * socket until a request head is complete; its path is then recorded and either answered or, while
 * holding, queued until release. Everything runs in Qt signal handlers, so the test has to keep
 * the event loop turning for a request to be served.
 */
#include "support/test_http_server.h"

#include <stdexcept>

namespace kest::media::test {

TestHttpServer::TestHttpServer() {
  // Port 0 lets the system pick a free port, which url() then reads back.
  if (!server_.listen(QHostAddress::LocalHost, 0))
    throw std::runtime_error("the test server cannot listen");
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, &server_,
                       [this, socket] { onReadable(socket); });
      QObject::connect(socket, &QTcpSocket::disconnected, &server_, [this, socket] {
        // The buffer is keyed by the socket's address, so it has to go with the socket; otherwise
        // a later socket at the same address would inherit leftover bytes.
        buffers_.remove(socket);
        socket->deleteLater();
      });
    }
  });
}

QString TestHttpServer::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void TestHttpServer::serve(const QString& path, QByteArray body) {
  // A second answer for the same path replaces the first.
  answers_.insert(path.toUtf8(), {std::move(body), false});
}

void TestHttpServer::serveCutOff(const QString& path, QByteArray body) {
  answers_.insert(path.toUtf8(), {std::move(body), true});
}

void TestHttpServer::release() {
  holding_ = false;
  // The queue is emptied into a local list first, so the loop does not walk a member that could
  // change under it.
  const auto held = std::exchange(held_, {});
  for (const Held& request : held) {
    // The pointer is null when the client disconnected and its socket was deleted during the hold.
    if (request.socket) respond(request.socket, request.path);
  }
}

void TestHttpServer::onReadable(QTcpSocket* socket) {
  // One read may bring part of a request or several; an incomplete head stays here until more
  // arrives.
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  // Requests without bodies, possibly several on one kept-alive connection.
  for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
    const QByteArray head = buffer.left(end);
    buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray("/");
    requestedPaths_.append(path);
    if (holding_) {
      held_.append({socket, path});
    } else {
      respond(socket, path);
    }
  }
}

void TestHttpServer::respond(QTcpSocket* socket, const QByteArray& path) {
  const auto it = answers_.constFind(path);
  if (it == answers_.constEnd() && !fallback_) {
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
    return;
  }
  const Answer answer = it != answers_.constEnd() ? *it : Answer{*fallback_, false};
  socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                QByteArray::number(answer.body.size()) + "\r\n\r\n");
  if (!answer.cutOff) {
    socket->write(answer.body);
    return;
  }
  // A 10-byte body is announced as 10 bytes but only 5 are sent, so the client can tell that the
  // transfer broke off.
  socket->write(answer.body.left(answer.body.size() / 2));
  socket->disconnectFromHost();  // after the pending half has been written
}

}  // namespace kest::media::test
