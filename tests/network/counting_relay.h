// A loopback HTTP relay that sits between the module and a backend server and writes down what
// passes: every request (method and target) in the order it arrived, and how many bytes of the
// response to each one came back. HTTP/1.1 only, one request at a time per connection (no
// pipelining), which is how Qt's network access and the media players talk.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <vector>

namespace kest::test {

class CountingRelay : public QObject {
 public:
  struct Exchange {
    QString method;
    QString target;          // path and query, as sent
    qint64 responseBytes = 0;  // head and body received from the backend so far
    bool complete = false;     // the whole response (by its Content-Length) went through
  };

  CountingRelay();
  ~CountingRelay() override;

  // Listens on 127.0.0.1 (a free port); "http://127.0.0.1:PORT".
  [[nodiscard]] QString baseUrl() const;
  // Where connections are relayed to; set before the first request.
  void setBackendPort(quint16 port) { backendPort_ = port; }
  // Drops every "Range" header on the way, so that the backend answers each request whole, as a
  // server that knows nothing of byte ranges does.
  void setIgnoringRanges(bool ignoring) { ignoringRanges_ = ignoring; }

  [[nodiscard]] const std::vector<Exchange>& exchanges() const { return exchanges_; }
  // "METHOD target" of each exchange whose target starts with `prefix`, in arrival order.
  [[nodiscard]] QStringList requests(const QString& prefix) const;
  void clear() { exchanges_.clear(); }

 private:
  class Connection;
  void accept();

  QTcpServer server_;
  quint16 backendPort_ = 0;
  bool ignoringRanges_ = false;
  std::vector<Exchange> exchanges_;
  std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace kest::test
