// The holders of the backend clients. The network manager and the plain client live as long as
// the module; the options-based client is made afresh for callers that read it.
#pragma once

#include <memory>

#include <QNetworkAccessManager>

#include "api/kest_api.h"
#include "api/options_client.h"
#include "state/container.h"

namespace kest::api {

// One manager per module instance, so two instances share no connections.
extern const state::Holder<std::shared_ptr<QNetworkAccessManager>> networkAccessManagerProvider;

// A new plain client whenever any module key changes (it watches the whole record).
extern const state::Holder<std::shared_ptr<KestApi>> apiClientProvider;

// Reads, not watches, the module keys: read it for each request and do not keep it.
extern const state::Holder<std::shared_ptr<const OptionsClient>> optionsClientProvider;

}  // namespace kest::api
