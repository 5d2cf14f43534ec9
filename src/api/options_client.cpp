/*
 * Joins the base URL and path as text, sends the GET with fixed headers and decodes the answer
 * into JSON that keeps its key order. Status, nesting and syntax problems all become
 * BadResponseErrors, while transport failures pass through unchanged.
 */
#include "api/options_client.h"

#include <QUrl>

#include "api/bad_response_error.h"
#include "util/json_nesting.h"

namespace kest::api {
namespace {

// "a//b///c" -> "a/b/c", leaving the "//" of "scheme://" alone.
std::string withoutDoubledSlashes(const std::string& url) {
  const auto schemeEnd = url.find("://");
  // The scheme prefix is copied untouched. It ends in a slash itself, so the size check below lets
  // one slash directly after it through instead of taking it for a double.
  const std::size_t start = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
  std::string out = url.substr(0, start);
  for (std::size_t i = start; i < url.size(); ++i)
    if (url[i] != '/' || out.empty() || out.back() != '/' || out.size() == start) out += url[i];
  return out;
}

QCoro::Task<nlohmann::ordered_json> decodeJson(QCoro::Task<HttpResponse> request,
                                               std::string requestName) {
  const HttpResponse response = co_await std::move(request);
  // The status is checked before the body, so an HTML error page is reported by its status and not
  // as bad JSON.
  if (response.statusCode < 200 || response.statusCode > 299)
    throw BadResponseError(response.statusCode,
                           requestName + " returned status " + std::to_string(response.statusCode));
  nlohmann::ordered_json document;
  try {
    // The false turns syntax errors into a discarded value instead of an exception. The nesting
    // limit still throws from the callback and is caught separately. An empty body, even with
    // status 204, counts as not JSON.
    document = nlohmann::ordered_json::parse(response.text(),
                                             util::limitJsonNesting<nlohmann::ordered_json>, false);
  } catch (const util::JsonTooDeep&) {
    throw BadResponseError(response.statusCode, requestName + " returned JSON nested too deeply");
  }
  if (document.is_discarded())
    throw BadResponseError(response.statusCode, requestName + " returned a body that is not JSON");
  co_return document;
}

}  // namespace

// The header text reads apiKey_, not the moved-from parameter, so apiKey_ must stay declared
// before headers_.
OptionsClient::OptionsClient(const std::string& baseUrl, std::string apiKey, GetOperation get)
    : baseUrl_(baseUrl),
      apiKey_(std::move(apiKey)),
      headers_{{"authorization", "Apikey " + apiKey_}},
      get_(std::move(get)) {}

QCoro::Task<nlohmann::ordered_json> OptionsClient::get(const std::string& path,
                                                       const QueryParameters& query) const {
  const QUrl url(QString::fromStdString(urlFor(path, query)));
  return decodeJson(get_(url, headers_), "GET " + path);
}

std::string OptionsClient::urlFor(const std::string& path, const QueryParameters& query) const {
  std::string url = withoutDoubledSlashes(baseUrl_ + path);
  // A path that already has a '?' gets its parameters appended with '&': "/items?a=1" and b=2 end
  // in "?a=1&b=2".
  if (!query.empty()) url += (url.find('?') == std::string::npos ? '?' : '&') + encodeQuery(query);
  return url;
}

}  // namespace kest::api
