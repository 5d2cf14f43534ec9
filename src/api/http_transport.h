// The two HTTP operations the clients are built on, and their implementation on one long-lived
// QNetworkAccessManager. Tests and fakes may hand the clients other operations.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include "api/http_response.h"

class QNetworkAccessManager;

namespace kest::api {

// Each completes with the response, whatever its status, or fails with a TransportError.
using GetOperation = std::function<QCoro::Task<HttpResponse>(QUrl url, Headers headers)>;
using PostOperation =
    std::function<QCoro::Task<HttpResponse>(QUrl url, QByteArray body, Headers headers)>;

struct HttpOperations {
  GetOperation get;
  PostOperation post;
};

// Operations that send through `manager`; every request keeps the manager alive until it ends.
[[nodiscard]] HttpOperations networkOperations(std::shared_ptr<QNetworkAccessManager> manager);

}  // namespace kest::api
