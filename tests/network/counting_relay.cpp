#include "counting_relay.h"

#include <QTcpSocket>
#include <deque>

namespace kest::test {
// Named rather than anonymous: the relay's connection, a class with linkage, holds these.
namespace http_stream {

// The Content-Length of a message head (0 when absent).
qint64 contentLength(const QByteArray& head) {
  for (const QByteArray& line : head.split('\n')) {
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
      return line.mid(colon + 1).trimmed().toLongLong();
  }
  return 0;
}

// `data` without its "Range" header lines (the requests relayed are media GETs and small JSON
// bodies, where the text cannot occur otherwise).
QByteArray withoutRanges(QByteArray data) {
  for (qsizetype at = data.toLower().indexOf("\r\nrange:"); at >= 0;
       at = data.toLower().indexOf("\r\nrange:")) {
    const qsizetype end = data.indexOf("\r\n", at + 2);
    data.remove(at, (end < 0 ? data.size() : end) - at);
  }
  return data;
}

// Splits a byte stream into HTTP messages: a head up to the blank line, then Content-Length
// bytes of body. Calls `onHead` at each head and `onBytes` for every byte of a message.
class MessageStream {
 public:
  template <typename OnHead, typename OnBytes, typename OnEnd>
  void feed(QByteArray data, OnHead onHead, OnBytes onBytes, OnEnd onEnd) {
    while (!data.isEmpty()) {
      if (bodyLeft_ > 0) {
        const qint64 take = std::min<qint64>(bodyLeft_, data.size());
        onBytes(take);
        bodyLeft_ -= take;
        data.remove(0, take);
        if (bodyLeft_ == 0) onEnd();
        continue;
      }
      head_ += data;
      data.clear();
      const int end = head_.indexOf("\r\n\r\n");
      if (end < 0) return;
      const QByteArray head = head_.left(end + 4);
      data = head_.mid(end + 4);
      head_.clear();
      onHead(head);
      onBytes(head.size());
      bodyLeft_ = contentLength(head);
      if (bodyLeft_ == 0) onEnd();
    }
  }

 private:
  QByteArray head_;
  qint64 bodyLeft_ = 0;
};

}  // namespace http_stream

// One client connection and its connection to the backend. Requests are answered in order, so
// the response bytes belong to the oldest request not yet answered.
class CountingRelay::Connection {
 public:
  Connection(QTcpSocket* client, CountingRelay& relay) : client_(client), relay_(relay) {
    backend_.connectToHost(QStringLiteral("127.0.0.1"), relay.backendPort_);
    QObject::connect(client_, &QTcpSocket::readyRead, &backend_, [this] { fromClient(); });
    QObject::connect(&backend_, &QTcpSocket::connected, &backend_, [this] { flush(); });
    QObject::connect(&backend_, &QTcpSocket::readyRead, &backend_, [this] { fromBackend(); });
    QObject::connect(client_, &QTcpSocket::disconnected, &backend_,
                     [this] { backend_.disconnectFromHost(); });
    QObject::connect(&backend_, &QTcpSocket::disconnected, &backend_,
                     [this] { client_->disconnectFromHost(); });
  }

 private:
  void fromClient() {
    QByteArray data = client_->readAll();
    if (relay_.ignoringRanges_) data = http_stream::withoutRanges(std::move(data));
    requests_.feed(
        data,
        [this](const QByteArray& head) {
          const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
          relay_.exchanges_.push_back({QString::fromLatin1(words.value(0)),
                                       QString::fromLatin1(words.value(1)), 0, false});
          waiting_.push_back(relay_.exchanges_.size() - 1);
        },
        [](qint64) {}, [] {});
    pending_ += data;
    flush();
  }

  void flush() {
    if (backend_.state() != QAbstractSocket::ConnectedState || pending_.isEmpty()) return;
    backend_.write(pending_);
    pending_.clear();
  }

  void fromBackend() {
    const QByteArray data = backend_.readAll();
    client_->write(data);
    responses_.feed(
        data, [](const QByteArray&) {},
        [this](qint64 bytes) {
          if (!waiting_.empty()) relay_.exchanges_[waiting_.front()].responseBytes += bytes;
        },
        [this] {
          if (waiting_.empty()) return;
          relay_.exchanges_[waiting_.front()].complete = true;
          waiting_.pop_front();
        });
  }

  QTcpSocket* client_;
  QTcpSocket backend_;
  CountingRelay& relay_;
  http_stream::MessageStream requests_;
  http_stream::MessageStream responses_;
  QByteArray pending_;
  std::deque<std::size_t> waiting_;  // indexes into the relay's exchanges
};

CountingRelay::CountingRelay() {
  server_.listen(QHostAddress::LocalHost);
  connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
}

CountingRelay::~CountingRelay() = default;

QString CountingRelay::baseUrl() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void CountingRelay::accept() {
  while (QTcpSocket* client = server_.nextPendingConnection()) {
    client->setParent(this);
    connections_.push_back(std::make_unique<Connection>(client, *this));
  }
}

QStringList CountingRelay::requests(const QString& prefix) const {
  QStringList list;
  for (const Exchange& e : exchanges_)
    if (e.target.startsWith(prefix)) list << e.method + ' ' + e.target;
  return list;
}

}  // namespace kest::test
