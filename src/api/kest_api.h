// The plain backend client: sends GET and POST to the configured host with the API key, and
// gives the assessment, prescription and relief resources built on it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QCoroTask>
#include <QUrl>

#include "api/http_response.h"
#include "api/http_transport.h"
#include "api/query_parameters.h"

namespace kest::api {

class AssessmentsResource;
class PrescriptionsResource;
class ReliefResource;

class KestApi {
 public:
  // Only the scheme, host and port of `apiBaseUrl` are used; its path is not.
  KestApi(std::string apiKey, const std::string& apiBaseUrl, HttpOperations http);
  ~KestApi();
  KestApi(const KestApi&) = delete;
  KestApi& operator=(const KestApi&) = delete;

  // GET of `path` on the base host; the query is set only when parameters are given.
  [[nodiscard]] QCoro::Task<HttpResponse> get(
      std::string_view path, const std::optional<QueryParameters>& query = std::nullopt) const;
  // POST of `body` (sent as UTF-8) as JSON to `path` on the base host.
  [[nodiscard]] QCoro::Task<HttpResponse> post(std::string_view path,
                                               const std::string& body) const;

  // Adds "content-type: application/json".
  static void addContentTypeJson(Headers& headers);

  [[nodiscard]] const QUrl& base() const { return base_; }
  [[nodiscard]] const std::string& apiKey() const { return apiKey_; }

  // Each made on first use and kept; they live as long as this client.
  [[nodiscard]] AssessmentsResource& assessmentsResource();
  [[nodiscard]] PrescriptionsResource& prescriptionsResource();
  [[nodiscard]] ReliefResource& reliefResource();

 private:
  [[nodiscard]] QUrl urlFor(std::string_view path,
                            const std::optional<QueryParameters>& query) const;
  [[nodiscard]] Headers authorizedHeaders() const;

  QUrl base_;
  std::string apiKey_;
  GetOperation get_;
  PostOperation post_;
  std::unique_ptr<AssessmentsResource> assessmentsResource_;
  std::unique_ptr<PrescriptionsResource> prescriptionsResource_;
  std::unique_ptr<ReliefResource> reliefResource_;
};

}  // namespace kest::api
