// The options-based backend client: a base URL joined with each path as text, default headers,
// responses decoded as JSON and any status outside 2xx treated as an error.
#pragma once

#include <string>

#include <QCoroTask>
#include <nlohmann/json.hpp>

#include "api/http_transport.h"
#include "api/query_parameters.h"

namespace kest::api {

class OptionsClient {
 public:
  // Sends "authorization: Apikey <apiKey>" with every request.
  OptionsClient(const std::string& baseUrl, std::string apiKey, GetOperation get);

  // The decoded JSON body. Fails with a TransportError, or a BadResponseError for a status
  // outside 2xx or a body that is not JSON.
  [[nodiscard]] QCoro::Task<nlohmann::ordered_json> get(const std::string& path,
                                                        const QueryParameters& query = {}) const;

  // The base URL and the path joined as text, every doubled slash after the scheme reduced to
  // one, then the query (when there is one).
  [[nodiscard]] std::string urlFor(const std::string& path, const QueryParameters& query) const;

  [[nodiscard]] const std::string& baseUrl() const { return baseUrl_; }
  [[nodiscard]] const Headers& headers() const { return headers_; }
  [[nodiscard]] const std::string& apiKey() const { return apiKey_; }

 private:
  std::string baseUrl_;
  std::string apiKey_;
  Headers headers_;
  GetOperation get_;
};

}  // namespace kest::api
