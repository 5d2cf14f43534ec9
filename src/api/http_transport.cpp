#include "api/http_transport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "api/transport_error.h"

namespace kest::api {
namespace {

struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteLater>;

QNetworkRequest requestFor(const QUrl& url, const Headers& headers) {
  QNetworkRequest request(url);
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

// `manager` is a parameter, so the coroutine frame keeps it alive while the reply runs.
QCoro::Task<HttpResponse> send(std::shared_ptr<QNetworkAccessManager> manager, QUrl url,
                               Headers headers, std::optional<QByteArray> postBody) {
  const QNetworkRequest request = requestFor(url, headers);
  ReplyHandle reply(postBody ? manager->post(request, *postBody) : manager->get(request));
  co_await reply.get();
  co_return responseOf(*reply);
}

}  // namespace

HttpOperations networkOperations(std::shared_ptr<QNetworkAccessManager> manager) {
  return {
      .get =
          [manager](QUrl url, Headers headers) {
            return send(manager, std::move(url), std::move(headers), std::nullopt);
          },
      .post =
          [manager](QUrl url, QByteArray body, Headers headers) {
            return send(manager, std::move(url), std::move(headers), std::move(body));
          },
  };
}

}  // namespace kest::api
