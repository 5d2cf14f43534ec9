// The HTTP surface of the backend: the fifteen API endpoints, their failing twins and the media.
//
// Every /api/v1 endpoint needs "Authorization: Apikey <key>". The options-based endpoints are
// also served under /failing/api/v1/..., where they always answer
// {"success": false, "error_message": "..."}: pointing a client's base URL at <base>/failing
// makes every options-based call fail while the plain calls (which drop the base path) still work.
// Media under /media/... need no key.
#pragma once

#include <QHttpServer>

#include "backend/api_key_check.h"
#include "backend/backend_data.h"
#include "backend/media_files.h"

namespace kest::backend {

inline constexpr char kFailingPrefix[] = "/failing";

// The references must outlive `http`.
void addRoutes(QHttpServer& http, BackendData& data, const ApiKeyCheck& keyCheck,
               const MediaFiles& media);

}  // namespace kest::backend
