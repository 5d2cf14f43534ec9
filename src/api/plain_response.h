// The one path from a plain client's response to a record, shared by every resource operation:
// the status rules, the "result" member and the ApiClientError messages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QCoroTask>
#include <nlohmann/json.hpp>

#include "api/http_response.h"
#include "api/records/json_reader.h"

namespace kest::api::plain {

// How an operation names its request in messages ("GET /assessments"), and the key that must
// not appear in them.
struct RequestLabel {
  std::string label;
  std::string apiKey;
};

template <class T>
using ResultReader = std::function<T(const Json& result)>;

// Raises the status message unless the status is 200.
void requireStatusOk(const HttpResponse& response, const RequestLabel& label);

// The body's "result" member; raises whatever parsing or lookup raises.
[[nodiscard]] Json resultMember(const HttpResponse& response);

// Called while a decoding failure is being handled: raises the invalid-response message with
// the failure nested (its text with the key redacted).
[[noreturn]] void throwInvalidResponse(const HttpResponse& response, const RequestLabel& label);

template <class T>
[[nodiscard]] T decodeResult(const HttpResponse& response, const RequestLabel& label,
                             const ResultReader<T>& read) {
  requireStatusOk(response, label);
  try {
    return read(resultMember(response));
  } catch (...) {
    throwInvalidResponse(response, label);
  }
}

// A request whose "result" holds the record.
template <class T>
QCoro::Task<T> fetch(QCoro::Task<HttpResponse> request, RequestLabel label, ResultReader<T> read) {
  const HttpResponse response = co_await std::move(request);
  co_return decodeResult(response, label, read);
}

// A single-item request: status 404 means there is no such item.
template <class T>
QCoro::Task<std::optional<T>> fetchOptional(QCoro::Task<HttpResponse> request, RequestLabel label,
                                            ResultReader<T> read) {
  const HttpResponse response = co_await std::move(request);
  if (response.statusCode == 404) co_return std::nullopt;
  co_return std::optional<T>(decodeResult(response, label, read));
}

// The compact JSON text of a request body; text that is not valid UTF-8 is replaced, not refused.
[[nodiscard]] std::string bodyText(const Json& body);

// A submission: status 200 is all that counts, the body is not read.
QCoro::Task<> send(QCoro::Task<HttpResponse> request, RequestLabel label);

}  // namespace kest::api::plain
