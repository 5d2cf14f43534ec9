#include "support/scripted_http_server.h"

#include <sys/socket.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace kest::test {

// One per accepted socket, kept until the server object goes, because the socket's read handler
// and held_ point to it. A connection serves one request, in line with the "Connection: close"
// that headOf() sends.
struct ScriptedHttpServer::Connection {
  QTcpSocket* socket = nullptr;  // owned by the server object
  QByteArray buffer;
  bool answered = false;
};

namespace {

const char* reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

QByteArray headOf(const ScriptedReply& reply) {
  QByteArray head = (reply.announceLength ? "HTTP/1.1 " : "HTTP/1.0 ") +
                    QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
  if (reply.announceLength)
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n";
  if (!reply.contentType.empty())
    head += "Content-Type: " + QByteArray::fromStdString(reply.contentType) + "\r\n";
  for (const auto& [name, value] : reply.extraHeaders)
    head += QByteArray::fromStdString(name + ": " + value) + "\r\n";
  return head + "\r\n";
}

// Closing with a zero linger time sends a reset instead of an orderly shutdown.
void resetConnection(QTcpSocket* socket) {
  const linger abortive{1, 0};
  // The option needs an open descriptor, so it is set before abort() closes the socket.
  setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
             sizeof abortive);
  socket->abort();
}

// Writes `bytes` one at a time, `intervalMs` apart, for as long as the socket lives.
void trickle(QTcpSocket* socket, const QByteArray& bytes, int intervalMs) {
  auto* timer = new QTimer(socket);
  QObject::connect(timer, &QTimer::timeout, socket,
                   [socket, timer, bytes, sent = qsizetype(0)]() mutable {
                     socket->write(bytes.mid(sent++, 1));
                     if (sent < bytes.size()) return;
                     timer->stop();
                     socket->disconnectFromHost();
                   });
  timer->start(intervalMs);
}

}  // namespace

ScriptedReply jsonReply(const std::string& body, int status) {
  return {.status = status, .body = QByteArray::fromStdString(body)};
}

ScriptedReply fileReply(QByteArray body, std::string contentType) {
  return {.contentType = std::move(contentType), .body = std::move(body)};
}

QByteArray gzipped(const QByteArray& bytes) {
  const auto littleEndian32 = [](quint32 value) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i, value >>= 8) out[i] = char(value & 0xFF);
    return out;
  };
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= std::uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  qsizetype at = 0;
  do {  // deflate blocks stored as they are, at most 65535 bytes each
    const qsizetype length = std::min<qsizetype>(65535, bytes.size() - at);
    const bool last = at + length == bytes.size();
    out += char(last ? 1 : 0);
    out += littleEndian32(quint32(length) | (quint32(~length & 0xFFFF) << 16));
    out += bytes.mid(at, length);
    at += length;
  } while (at < bytes.size());
  return out + littleEndian32(~crc) + littleEndian32(quint32(bytes.size()));
}

ScriptedReply redirectReply(const std::string& location) {
  return {.status = 302,
          .contentType = "text/html",
          .body = "<html><body>Moved</body></html>",
          .extraHeaders = {{"Location", location}}};
}

namespace {

std::string mediaTypeOf(const QString& path) {
  static const std::map<QString, std::string> types{{"mp3", "audio/mpeg"},
                                                    {"mp4", "video/mp4"},
                                                    {"png", "image/png"},
                                                    {"jpg", "image/jpeg"}};
  const auto found = types.find(QFileInfo(path).suffix().toLower());
  return found == types.end() ? "application/octet-stream" : found->second;
}

}  // namespace

void ScriptedHttpServer::serveFilesWhole(const std::string& prefix, const QString& folder) {
  const QDir root(folder);
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    answer("GET", prefix + "/" + root.relativeFilePath(path).toStdString(),
           {.contentType = mediaTypeOf(path), .body = file.readAll()});
  }
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::queryItems() const {
  std::vector<std::pair<std::string, std::string>> items;
  const QUrlQuery parsed(QString::fromStdString(query));
  // Repeated keys stay separate items: "a=1&a=2" gives two. Percent escapes are decoded, but
  // QUrlQuery leaves a "+" as it is.
  for (const auto& [key, value] : parsed.queryItems(QUrl::FullyDecoded))
    items.emplace_back(key.toStdString(), value.toStdString());
  return items;
}

std::string RecordedRequest::header(const std::string& name) const {
  const auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

ScriptedHttpServer::ScriptedHttpServer()
    : fallback_{.status = 404, .contentType = "text/plain", .body = "unscripted"} {
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
  // Port 0 lets the system pick a free port, so servers in parallel tests do not collide;
  // baseUrl() asks for the port chosen.
  server_.listen(QHostAddress::LocalHost, 0);
}

ScriptedHttpServer::~ScriptedHttpServer() {
  // This is QObject's disconnect(): it cuts the signals, not the network link. The sockets die
  // with server_, after connections_ is gone, so a late signal would otherwise reach a freed
  // Connection.
  for (const auto& connection : connections_) connection->socket->disconnect();
  server_.close();
}

void ScriptedHttpServer::answer(const std::string& method, const std::string& path,
                                ScriptedReply reply) {
  answerInTurn(method, path, {std::move(reply)});
}

void ScriptedHttpServer::answerInTurn(const std::string& method, const std::string& path,
                                      std::vector<ScriptedReply> replies) {
  // Replaces whatever is left of an earlier script for the same key. An empty list makes the key
  // fall back as if unscripted.
  script_[{method, path}] = std::deque<ScriptedReply>(replies.begin(), replies.end());
}

std::string ScriptedHttpServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(server_.serverPort());
}

QString ScriptedHttpServer::url(const QString& path) const {
  return QString::fromStdString(baseUrl()) + path;
}

void ScriptedHttpServer::release() {
  holding_ = false;
  // held_ is emptied before the first answer, so the loop walks its own list, in order of arrival.
  for (const auto& [connection, request] : std::exchange(held_, {})) respond(*connection, request);
}

std::vector<RecordedRequest> ScriptedHttpServer::requestsTo(const std::string& path) const {
  std::vector<RecordedRequest> matching;
  for (const auto& request : requests_)
    if (request.path == path) matching.push_back(request);
  return matching;
}

std::string ScriptedHttpServer::refusingBaseUrl() {
  QTcpServer probe;
  // Binding to port 0 finds a free port; once the probe closes, connecting to it is refused.
  probe.listen(QHostAddress::LocalHost, 0);
  const auto port = probe.serverPort();
  probe.close();
  return "http://127.0.0.1:" + std::to_string(port);
}

void ScriptedHttpServer::accept() {
  // One signal can stand for several waiting sockets, so the loop takes them until none is left.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    // The pointer stays good while connections_ grows, since the vector moves the owning pointers
    // and not the objects.
    Connection* raw = connection.get();
    connections_.push_back(std::move(connection));
    QObject::connect(socket, &QTcpSocket::readyRead, [this, raw] { readFrom(*raw); });
  }
}

// Runs on each arrival of bytes, however the request was split, and parses from the start of the
// buffer again until head and body are complete.
void ScriptedHttpServer::readFrom(Connection& connection) {
  connection.buffer += connection.socket->readAll();
  if (connection.answered) return;
  const qsizetype headEnd = connection.buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) return;

  RecordedRequest request;
  const QList<QByteArray> lines = connection.buffer.left(headEnd).split('\n');
  const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
  if (requestLine.size() < 2) return;
  request.method = requestLine[0].toStdString();
  const QByteArray target = requestLine[1];
  const qsizetype question = target.indexOf('?');
  // "/a/b?x=1" gives the path "/a/b" and the query "x=1"; scripts are matched on the path alone.
  request.path = target.left(question < 0 ? target.size() : question).toStdString();
  if (question >= 0) request.query = target.mid(question + 1).toStdString();
  qsizetype contentLength = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = lines[i].left(colon).trimmed().toLower();
    const QByteArray value = lines[i].mid(colon + 1).trimmed();
    request.headers[name.toStdString()] = value.toStdString();
    if (name == "content-length") contentLength = value.toLongLong();
  }
  const qsizetype bodyStart = headEnd + 4;
  // With the blank line at 120 and a length of 50, the body starts at 124 and 174 bytes are
  // needed. Without the header the length is 0 and the request ends with its head.
  if (connection.buffer.size() - bodyStart < contentLength) return;
  request.body = connection.buffer.mid(bodyStart, contentLength);
  // Set before the hold check, so that later bytes on a held connection do not record the request
  // twice.
  connection.answered = true;
  requests_.push_back(request);
  if (holding_) {
    held_.emplace_back(&connection, std::move(request));
    return;
  }
  respond(connection, request);
}

void ScriptedHttpServer::respond(Connection& connection, const RecordedRequest& request) {
  const ScriptedReply reply = replyFor(request);
  QTcpSocket* socket = connection.socket;
  if (reply.delayMs > 0) {
    QTimer::singleShot(reply.delayMs, socket, [socket, reply] { send(socket, reply); });
    return;
  }
  send(socket, reply);
}

void ScriptedHttpServer::send(QTcpSocket* socket, const ScriptedReply& reply) {
  switch (reply.fault) {
    case ScriptedReply::Fault::None:
      socket->write(headOf(reply) + reply.body);
      socket->disconnectFromHost();
      break;
    case ScriptedReply::Fault::ResetMidBody:
      socket->write(headOf(reply) + reply.body.left(reply.body.size() / 2));
      socket->flush();
      // Give the client a moment to take in the head, so the reset really comes mid-body.
      QTimer::singleShot(100, socket, [socket] { resetConnection(socket); });
      break;
    case ScriptedReply::Fault::CloseMidBody:
      socket->write(headOf(reply) + reply.body.left(reply.body.size() / 2));
      socket->disconnectFromHost();
      break;
    case ScriptedReply::Fault::CloseAtOnce:
      socket->abort();
      break;
    case ScriptedReply::Fault::Trickle:
      trickle(socket, headOf(reply) + reply.body, reply.trickleMs);
      break;
    case ScriptedReply::Fault::StallMidBody:
      socket->write(headOf(reply) + reply.body.left(reply.body.size() / 2));
      break;
    case ScriptedReply::Fault::Silent:
      break;
  }
}

ScriptedReply ScriptedHttpServer::replyFor(const RecordedRequest& request) {
  const auto it = script_.find({request.method, request.path});
  if (it == script_.end() || it->second.empty()) return fallback_;
  ScriptedReply reply = it->second.front();
  // The last reply stays in the queue: a script of A and B answers A, B, B and so on.
  if (it->second.size() > 1) it->second.pop_front();
  return reply;
}

}  // namespace kest::test
