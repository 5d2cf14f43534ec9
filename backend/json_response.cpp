/*
 * Turns JSON values into HTTP responses; both envelope builders finish in jsonResponse, so results
 * and errors share one serialisation and content type.
 */
#include "backend/json_response.h"

namespace kest::backend {

QHttpServerResponse jsonResponse(int status, const Json& body) {
  // Indent -1 gives compact text and non-ASCII characters stay as UTF-8. Invalid UTF-8 becomes
  // U+FFFD; the default handler would throw instead.
  const std::string text = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  return QHttpServerResponse(QByteArray(kJsonContentType), QByteArray::fromStdString(text),
                             static_cast<QHttpServerResponse::StatusCode>(status));
}

QHttpServerResponse resultResponse(Envelope envelope, const Json& result) {
  if (envelope == Envelope::plain) return jsonResponse(200, {{"result", result}});
  return jsonResponse(200, {{"success", true}, {"result", result}});
}

QHttpServerResponse errorResponse(Envelope envelope, int status, const std::string& message) {
  if (envelope == Envelope::plain) return jsonResponse(status, {{"error", message}});
  return jsonResponse(status, {{"success", false}, {"error_message", message}});
}

}  // namespace kest::backend
