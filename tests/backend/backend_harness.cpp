/*
 * Turns HTTP exchanges with an in-process backend into plain HttpReply values that a test can
 * check in straight-line code. The constructor starts the server, and get() and post() add their
 * headers and hand over to send(), which waits for the exchange() coroutine while an event loop
 * keeps running. raw() bypasses the network manager with its own socket, and result() unwraps the
 * envelope on top of get().
 */
#include "backend_harness.h"

#include <gtest/gtest.h>

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>

#include <memory>

#include "support/event_loop.h"

namespace kest::test {
namespace {

// Request, verb and body are taken by value so that they live in the coroutine across its
// suspension. `network` is a reference and must outlive the exchange, which holds because send()
// waits for the end.
QCoro::Task<HttpReply> exchange(QNetworkAccessManager& network, QNetworkRequest request,
                                QByteArray verb, QByteArray body) {
  // The network manager leaves deleting the reply to the caller, so it is owned here.
  const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb, body));
  co_await reply.get();
  HttpReply answer;
  // Stays 0 when no HTTP answer arrived, since the attribute is then unset.
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  answer.body = reply->readAll();
  answer.headers = reply->rawHeaderPairs();
  co_return answer;
}

}  // namespace

QByteArray HttpReply::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    // Header names are case-insensitive in HTTP. The first match wins, and an absent header looks
    // the same as an empty one.
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

Json HttpReply::json() const {
  return Json::parse(body.begin(), body.end(), nullptr, false);
}

BackendHarness::BackendHarness(backend::ServerOptions options) : server_(std::move(options)) {
  // Port 0 lets the system pick a free port, so harnesses can run side by side.
  server_.listen(0);
}

HttpReply BackendHarness::get(const QString& target, std::optional<QByteArray> authorization) {
  QList<std::pair<QByteArray, QByteArray>> headers;
  if (authorization) headers.append({"Authorization", *authorization});
  return send("GET", target, {}, headers);
}

HttpReply BackendHarness::post(const QString& target, const QByteArray& body,
                               std::optional<QByteArray> authorization) {
  QList<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"}};
  if (authorization) headers.append({"Authorization", *authorization});
  return send("POST", target, body, headers);
}

HttpReply BackendHarness::send(const QByteArray& verb, const QString& target,
                               const QByteArray& body,
                               const QList<std::pair<QByteArray, QByteArray>>& headers) {
  QNetworkRequest request(QUrl(base() + target));
  // Setting a name twice replaces the earlier value, so of two equal names in the list the last is
  // sent.
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  return QCoro::waitFor(exchange(network_, request, verb, body));
}

HttpReply BackendHarness::raw(const QByteArray& requestTarget) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, QUrl(base()).port());
  // The socket may still be connecting; Qt buffers the bytes until it is connected.
  socket.write("GET " + requestTarget + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  QByteArray received;
  // Runs repeatedly and adds what has arrived so far. The connection may stay open after the
  // answer, so its end is found by length: with the head ending at 120 and a content length of 27,
  // it is complete at 120 + 4 + 27 = 151 bytes. Without a length, the head alone is enough.
  auto complete = [&] {
    received += socket.readAll();
    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    if (headerEnd < 0) return false;
    const QByteArray head = received.first(headerEnd).toLower();
    const qsizetype at = head.indexOf("content-length:");
    const qsizetype length =
        at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
    return received.size() >= headerEnd + 4 + length;
  };
  EXPECT_TRUE(waitUntil(complete)) << "no complete answer to " << requestTarget.toStdString();
  HttpReply answer;
  // The second word of the status line: "HTTP/1.1 404 Not Found" gives 404, and no answer at all
  // gives 0.
  answer.status = received.split(' ').value(1).toInt();
  answer.body = received.mid(received.indexOf("\r\n\r\n") + 4);
  return answer;
}

Json BackendHarness::result(const QString& target) {
  const HttpReply reply = get(target);
  // An expectation, because GoogleTest's fatal assertions cannot be used in a function that
  // returns a value. The caller therefore goes on with null if there is no "result".
  EXPECT_EQ(reply.status, 200) << target.toStdString() << ": " << reply.body.toStdString();
  const Json body = reply.json();
  return body.is_object() && body.contains("result") ? body.at("result") : Json();
}

}  // namespace kest::test
