// The one path of the options-based calls: send the GET, unwrap the {"success", "result",
// "error_message"} envelope, convert "result"; any failure becomes a GeneralException.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QCoroTask>

#include "api/api_holders.h"
#include "api/query_parameters.h"
#include "api/records/json_reader.h"
#include "state/container.h"

namespace kest::api::envelope {

struct Request {
  std::string path;
  QueryParameters query;
  // The operation's name; a refusal without "error_message" says "Error " and this name.
  std::string operation;
};

template <class T>
using ResultReader = std::function<T(const Json& result)>;

// The "result" of a successful envelope. Raises a TransportError or BadResponseError of the
// client, a JsonTypeError for a malformed envelope, or a GeneralException for a refusal.
[[nodiscard]] QCoro::Task<Json> unwrap(QCoro::Task<Json> response, std::string operation);

// Called while a failure is being handled: raises GeneralException(text of that failure), with
// the API key redacted.
[[noreturn]] void rethrowAsGeneral(std::string_view apiKey);

// Reads optionsClientProvider once, now; `container` is not touched after that.
template <class T>
QCoro::Task<T> get(state::Container& container, Request request, ResultReader<T> read) {
  std::shared_ptr<const OptionsClient> client;
  std::optional<T> value;
  try {
    client = container.read(optionsClientProvider);
    const Json result =
        co_await unwrap(client->get(request.path, request.query), request.operation);
    value.emplace(json::readUnderKey(result, "result", read));
  } catch (...) {
    rethrowAsGeneral(client ? client->apiKey() : std::string());
  }
  co_return std::move(*value);
}

}  // namespace kest::api::envelope
