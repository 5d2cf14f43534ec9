// A small HTTP/1.1 server on loopback for the tests of everything that downloads: answers each
// request from a script of replies per method and path, records every request, can hold its
// answers back, and can misbehave on purpose.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace kest::test {

struct ScriptedReply {
  enum class Fault {
    None,
    ResetMidBody,  // announces the full length, sends half of the body, then resets
    CloseMidBody,  // announces the full length, sends half of the body, then closes in order
    CloseAtOnce,   // closes the connection without answering
    Trickle,       // sends the whole reply one byte every `trickleMs`
    StallMidBody,  // announces the full length, sends half of the body, then nothing more
    Silent,        // accepts the request and never answers
  };

  int status = 200;
  std::string contentType = "application/json";  // "" sends no content type
  QByteArray body;
  Fault fault = Fault::None;
  std::map<std::string, std::string> extraHeaders{};
  int delayMs = 0;  // the reply starts this long after the request arrived
  int trickleMs = 200;
  // False sends an HTTP/1.0 head without a length: the body ends with the connection, so a
  // body cut short cannot be told from a whole one.
  bool announceLength = true;
};

// A JSON reply with status 200.
[[nodiscard]] ScriptedReply jsonReply(const std::string& body, int status = 200);
// A file's bytes with status 200 ("application/octet-stream", or `contentType`).
[[nodiscard]] ScriptedReply fileReply(QByteArray body,
                                      std::string contentType = "application/octet-stream");
// `bytes` gzip-encoded (stored, not compressed), for a "Content-Encoding: gzip" body.
[[nodiscard]] QByteArray gzipped(const QByteArray& bytes);
// A 302 to `location`.
[[nodiscard]] ScriptedReply redirectReply(const std::string& location);

struct RecordedRequest {
  std::string method;
  std::string path;                            // as sent, still percent-encoded
  std::string query;                           // as sent, without "?"
  std::map<std::string, std::string> headers;  // names in lower case
  QByteArray body;

  // The decoded query items, in the order sent.
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> queryItems() const;
  // The value of header `name` (lower case), or "" when absent.
  [[nodiscard]] std::string header(const std::string& name) const;
};

class ScriptedHttpServer {
 public:
  ScriptedHttpServer();
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  // From now on `method` and `path` (without query) get `reply`. An unscripted request gets 404
  // with the body "unscripted".
  void answer(const std::string& method, const std::string& path, ScriptedReply reply);
  // The replies in turn, one per request; the last one keeps answering.
  void answerInTurn(const std::string& method, const std::string& path,
                    std::vector<ScriptedReply> replies);
  // Every file under `folder` is answered at `prefix` + its relative path ("/media" +
  // "/audio/a.mp3"), whole and with status 200 whatever "Range" asks for, as a plain file server
  // that knows nothing of byte ranges does; its type is named from its suffix.
  void serveFilesWhole(const std::string& prefix, const QString& folder);
  // Every request that no script names gets `reply` instead of the 404 "unscripted".
  void answerAnyOther(ScriptedReply reply) { fallback_ = std::move(reply); }

  // Answers wait until release() while held; requests are recorded as they come.
  void hold() { holding_ = true; }
  void release();

  // "http://127.0.0.1:<port>".
  [[nodiscard]] std::string baseUrl() const;
  // The URL of `path` on this server ("/a.mp4" -> "http://127.0.0.1:<port>/a.mp4").
  [[nodiscard]] QString url(const QString& path) const;
  [[nodiscard]] const std::vector<RecordedRequest>& requests() const { return requests_; }
  // The requests for `path`, in order.
  [[nodiscard]] std::vector<RecordedRequest> requestsTo(const std::string& path) const;

  // A loopback URL on which nothing listens.
  [[nodiscard]] static std::string refusingBaseUrl();

 private:
  struct Connection;

  void accept();
  void readFrom(Connection& connection);
  void respond(Connection& connection, const RecordedRequest& request);
  static void send(QTcpSocket* socket, const ScriptedReply& reply);
  ScriptedReply replyFor(const RecordedRequest& request);

  QTcpServer server_;
  std::map<std::pair<std::string, std::string>, std::deque<ScriptedReply>> script_;
  ScriptedReply fallback_;
  std::vector<RecordedRequest> requests_;
  std::vector<std::unique_ptr<Connection>> connections_;
  bool holding_ = false;
  std::vector<std::pair<Connection*, RecordedRequest>> held_;
};

}  // namespace kest::test
