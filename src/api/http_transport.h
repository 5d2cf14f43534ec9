// The two HTTP operations the clients are built on, and their implementation on one long-lived
// QNetworkAccessManager. Tests and fakes may hand the clients other operations.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include "api/http_response.h"
#include "module/request_limits.h"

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

// Operations that send through `manager`; every request keeps the manager alive until it ends,
// and one that breaks `limits` fails with a TransportError. Redirects are followed within the request's origin (scheme, host and port) only, so the
// request's headers, the API key among them, never reach another origin: a redirect elsewhere
// fails the request.
[[nodiscard]] HttpOperations networkOperations(std::shared_ptr<QNetworkAccessManager> manager,
                                               module::RequestLimits limits = {});

}  // namespace kest::api
