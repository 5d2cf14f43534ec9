/*
 * Builds the URL and headers of a plain request and passes them to the injected GET or POST
 * operation. The resources are created on demand and call back into get and post through a pointer
 * to this client, which is why the client cannot be copied.
 */
#include "api/kest_api.h"

#include "api/assessments_resource.h"
#include "api/prescriptions_resource.h"
#include "api/relief_resource.h"

namespace kest::api {

KestApi::KestApi(std::string apiKey, const std::string& apiBaseUrl, HttpOperations http)
    : base_(QString::fromStdString(apiBaseUrl)),
      apiKey_(std::move(apiKey)),
      get_(std::move(http.get)),
      post_(std::move(http.post)) {}

// Defined here because the unique_ptr members can only delete the resource types where those are
// complete.
KestApi::~KestApi() = default;

QCoro::Task<HttpResponse> KestApi::get(std::string_view path,
                                       const std::optional<QueryParameters>& query) const {
  // The URL and headers are built before the task is returned, so path and query may refer to
  // temporaries of the caller.
  return get_(urlFor(path, query), authorizedHeaders());
}

QCoro::Task<HttpResponse> KestApi::post(std::string_view path, const std::string& body) const {
  Headers headers = authorizedHeaders();
  addContentTypeJson(headers);
  return post_(urlFor(path, std::nullopt), QByteArray::fromStdString(body), std::move(headers));
}

void KestApi::addContentTypeJson(Headers& headers) {
  headers["content-type"] = "application/json";
}

QUrl KestApi::urlFor(std::string_view path, const std::optional<QueryParameters>& query) const {
  QUrl url;
  url.setScheme(base_.scheme());
  url.setHost(base_.host());
  url.setPort(base_.port());
  url.setPath(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  if (query) url.setQuery(QString::fromStdString(encodeQuery(*query)));
  return url;
}

Headers KestApi::authorizedHeaders() const {
  return {{"Authorization", "Apikey " + apiKey_}};
}

// Later calls return the same object, so a reference stays valid until the client is destroyed.
AssessmentsResource& KestApi::assessmentsResource() {
  if (!assessmentsResource_) assessmentsResource_ = std::make_unique<AssessmentsResource>(*this);
  return *assessmentsResource_;
}

PrescriptionsResource& KestApi::prescriptionsResource() {
  if (!prescriptionsResource_)
    prescriptionsResource_ = std::make_unique<PrescriptionsResource>(*this);
  return *prescriptionsResource_;
}

ReliefResource& KestApi::reliefResource() {
  if (!reliefResource_) reliefResource_ = std::make_unique<ReliefResource>(*this);
  return *reliefResource_;
}

}  // namespace kest::api
