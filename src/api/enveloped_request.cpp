/*
 * Turns an enveloped response into its bare "result", and turns a failure in flight into a
 * GeneralException. The get template awaits unwrap inside its try block and calls rethrowAsGeneral
 * from the catch block.
 */
#include "api/enveloped_request.h"

#include "api/general_exception.h"
#include "api/secret_redaction.h"

namespace kest::api::envelope {
namespace {

std::string refusalMessage(const Json& envelope, const std::string& operation) {
  // A string message is used as it stands, since dump() would put quotes around it; another kind
  // of value is shown as its JSON text.
  const Json* message = json::find(envelope, "error_message");
  if (!message) return "Error " + operation;
  return message->is_string() ? message->get<std::string>() : message->dump();
}

}  // namespace

QCoro::Task<Json> unwrap(QCoro::Task<Json> response, std::string operation) {
  Json envelope = co_await std::move(response);
  json::expectObject(envelope);
  if (!json::required<bool>(envelope, "success"))
    throw GeneralException(refusalMessage(envelope, operation));
  // A success without "result" gives a null value here, leaving the reader to accept or refuse it.
  const auto result = envelope.find("result");
  co_return result == envelope.end() ? Json() : Json(std::move(*result));
}

void rethrowAsGeneral(std::string_view apiKey) {
  std::string text = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  throw GeneralException(redactSecret(std::move(text), apiKey));
}

}  // namespace kest::api::envelope
