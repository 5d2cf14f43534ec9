// The two HTTP operations the clients are built on, and their implementation on one long-lived
// QNetworkAccessManager. Tests and fakes may hand the clients other operations.
#pragma once

#include <chrono>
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

// What every backend request is held to. A request that breaks one fails with a TransportError,
// like a refused connection.
struct TransportLimits {
  // From sending the request to the answer's head (connecting included): the network layer
  // tells of the answer's first bytes once its head is whole.
  std::chrono::milliseconds firstByte{20'000};
  // Between one piece of the answer's body (or of the request's upload) and the next: a slow
  // answer that keeps coming is waited for, one that stops is not.
  std::chrono::milliseconds betweenBytes{15'000};
  // The largest body accepted: the largest real answer (the workout catalogue, under 50 KB)
  // many times over. The request ends as soon as it is announced or received larger.
  qint64 maxBodyBytes = qint64{4} << 20;
};

// Operations that send through `manager`; every request keeps the manager alive until it ends.
// Redirects are followed within the request's origin (scheme, host and port) only, so the
// request's headers, the API key among them, never reach another origin: a redirect elsewhere
// fails the request.
[[nodiscard]] HttpOperations networkOperations(std::shared_ptr<QNetworkAccessManager> manager,
                                               TransportLimits limits = {});

}  // namespace kest::api
