/*
 * Holds the untemplated steps behind fetch, fetchOptional and send: checking the status,
 * extracting "result" and wording the errors. Response bodies and failure texts have the API key
 * redacted before they enter a message.
 */
#include "api/plain_response.h"

#include <stdexcept>

#include "api/api_client_error.h"
#include "api/secret_redaction.h"
#include "util/json_nesting.h"

namespace kest::api::plain {
namespace {

std::string quotedBody(const HttpResponse& response, const RequestLabel& label) {
  return '"' + redactSecret(response.text(), label.apiKey) + '"';
}

// Only valid while an exception is being handled, because the bare throw would otherwise end the
// program.
std::string currentFailureText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void requireStatusOk(const HttpResponse& response, const RequestLabel& label) {
  // Other 2xx statuses are refused too: 201 or 204 raises the error.
  if (response.statusCode == 200) return;
  throw ApiClientError(label.label + " returned status " + std::to_string(response.statusCode) +
                       " with the following response: " + quotedBody(response, label));
}

Json resultMember(const HttpResponse& response) {
  Json document = Json::parse(response.text(), util::limitJsonNesting<Json>);
  if (!document.is_object()) json::wrongType(document, "an object");
  // An absent "result" is an error, but a null one is returned for the reader to judge.
  const auto result = document.find("result");
  if (result == document.end()) throw JsonTypeError("result", "required key is missing");
  return std::move(*result);
}

void throwInvalidResponse(const HttpResponse& response, const RequestLabel& label) {
  // The text must be taken first, while the original failure is still current. A new runtime_error
  // with the redacted text is then thrown so that it, and not the original, becomes the nested
  // exception; the original's type is lost.
  const std::string reason = redactSecret(currentFailureText(), label.apiKey);
  try {
    throw std::runtime_error(reason);
  } catch (...) {
    std::throw_with_nested(
        ApiClientError(label.label + " returned invalid response " + quotedBody(response, label)));
  }
}

std::string bodyText(const Json& body) {
  // The -1 means no line breaks or indentation. The default error handler would throw on invalid
  // UTF-8.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QCoro::Task<> send(QCoro::Task<HttpResponse> request, RequestLabel label) {
  const HttpResponse response = co_await std::move(request);
  requireStatusOk(response, label);
}

}  // namespace kest::api::plain
