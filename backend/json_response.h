// JSON responses: UTF-8 text under a content type that names the charset, in the two envelopes
// the module's clients read.
#pragma once

#include <QHttpServerResponse>

#include <string>

#include "backend/json.h"

namespace kest::backend {

inline constexpr char kJsonContentType[] = "application/json; charset=utf-8";

// plain: {"result": ...}, errors {"error": "..."}.
// options: {"success": true, "result": ...}, errors {"success": false, "error_message": "..."}.
enum class Envelope { plain, options };

[[nodiscard]] QHttpServerResponse jsonResponse(int status, const Json& body);
[[nodiscard]] QHttpServerResponse resultResponse(Envelope envelope, const Json& result);
[[nodiscard]] QHttpServerResponse errorResponse(Envelope envelope, int status,
                                                const std::string& message);

}  // namespace kest::backend
