// Makes the options-based client from the module keys current at the moment of the call.
#pragma once

#include <memory>

#include "api/options_client.h"
#include "state/ref.h"

namespace kest::api {

struct ApiClient {
  state::Ref ref;  // reads the module keys and the network manager; watches nothing

  // Base URL `apiBaseUrl`, default header "authorization" = "Apikey " + `apiKey`, no time-outs.
  [[nodiscard]] std::shared_ptr<const OptionsClient> init() const;
};

}  // namespace kest::api
