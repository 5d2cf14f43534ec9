#include "api/http_transport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "api/transport_error.h"

namespace kest::api {
namespace {

struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteLater>;

QNetworkRequest requestFor(const QUrl& url, const Headers& headers) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  for (const auto& [name, value] : headers)
    request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  return request;
}

// Qt reports 4xx and 5xx answers as reply errors too; those are responses, not transport
// failures. Anything below the content range (connection, proxy) or a broken protocol is not.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
  const int code = error;
  return error == QNetworkReply::NoError ||
         (code >= QNetworkReply::ContentAccessDenied &&
          code <= QNetworkReply::UnknownContentError) ||
         error == QNetworkReply::ProtocolInvalidOperationError ||
         (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

HttpResponse responseOf(QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || !isHttpStatusError(reply.error()))
    throw TransportError(reply.error(), reply.errorString().toStdString());
  HttpResponse response;
  response.statusCode = status.toInt();
  for (const auto& [name, value] : reply.rawHeaderPairs())
    response.headers[name.toLower().toStdString()] = value.toStdString();
  response.body = reply.readAll();
  // A connection reset mid-body occasionally ends a reply without an error.
  if (response.isShorterThanAnnounced())
    throw TransportError(QNetworkReply::RemoteHostClosedError,
                         "Connection closed before the whole response arrived");
  return response;
}

bool isSameOrigin(const QUrl& a, const QUrl& b) {
  const int defaultPort = a.scheme() == u"https" ? 443 : 80;
  return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(defaultPort) == b.port(defaultPort);
}

// Watches one reply for the limits and for redirects; aborts it when one is broken and tells
// why.
class ReplyGuard {
 public:
  ReplyGuard(QNetworkReply& reply, const QUrl& origin, const module::RequestLimits& limits)
      : reply_(reply), limits_(limits) {
    timer_.setSingleShot(true);
    timer_.callOnTimeout(&context_, [this] { stop(timedOutError()); });
    timer_.start(limits_.firstByte);
    const auto alive = [this] { timer_.start(limits_.betweenBytes); };
    QObject::connect(&reply, &QNetworkReply::uploadProgress, &context_, alive);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &context_, [this, alive] {
      alive();
      const QVariant length = reply_.header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid() && length.toLongLong() > limits_.maxBodyBytes) stop(oversizeError());
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, &context_, [this, alive] {
      alive();
      if (reply_.bytesAvailable() > limits_.maxBodyBytes) stop(oversizeError());
    });
    QObject::connect(&reply, &QNetworkReply::redirected, &context_, [this, origin](const QUrl& to) {
      if (isSameOrigin(origin, to))
        emit reply_.redirectAllowed();
      else
        stop(TransportError(QNetworkReply::InsecureRedirectError,
                            "Redirect to another origin refused"));
    });
  }

  // Why the reply was stopped, if it was.
  [[nodiscard]] const std::optional<TransportError>& failure() const { return failure_; }

 private:
  TransportError timedOutError() const {
    return {QNetworkReply::TimeoutError, "No answer from the server in time"};
  }
  TransportError oversizeError() const {
    return {QNetworkReply::UnknownContentError,
            "Response larger than " + std::to_string(limits_.maxBodyBytes) + " bytes"};
  }
  void stop(TransportError error) {
    if (failure_) return;
    failure_ = std::move(error);
    timer_.stop();
    reply_.abort();  // frees what was buffered; finished() follows
  }

  QNetworkReply& reply_;
  module::RequestLimits limits_;
  std::optional<TransportError> failure_;
  QTimer timer_;
  QObject context_;  // scopes the connections to this guard
};

// `manager` is a parameter, so the coroutine frame keeps it alive while the reply runs.
QCoro::Task<HttpResponse> send(std::shared_ptr<QNetworkAccessManager> manager,
                               module::RequestLimits limits, QUrl url, Headers headers,
                               std::optional<QByteArray> postBody) {
  const QNetworkRequest request = requestFor(url, headers);
  ReplyHandle reply(postBody ? manager->post(request, *postBody) : manager->get(request));
  const ReplyGuard guard(*reply, url, limits);
  co_await reply.get();
  if (guard.failure()) throw *guard.failure();
  co_return responseOf(*reply);
}

}  // namespace

HttpOperations networkOperations(std::shared_ptr<QNetworkAccessManager> manager,
                                 module::RequestLimits limits) {
  return {
      .get =
          [manager, limits](QUrl url, Headers headers) {
            return send(manager, limits, std::move(url), std::move(headers), std::nullopt);
          },
      .post =
          [manager, limits](QUrl url, QByteArray body, Headers headers) {
            return send(manager, limits, std::move(url), std::move(headers), std::move(body));
          },
  };
}

}  // namespace kest::api
