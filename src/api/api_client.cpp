#include "api/api_client.h"

#include "api/api_holders.h"
#include "module/module_keys_manager.h"

namespace kest::api {

std::shared_ptr<const OptionsClient> ApiClient::init() const {
  const module::ModuleKeys keys = ref.read(module::moduleKeysManagerProvider);
  return std::make_shared<const OptionsClient>(
      keys.apiBaseUrl, keys.apiKey,
      networkOperations(ref.read(networkAccessManagerProvider),
                        ref.read(module::requestLimitsProvider))
          .get);
}

}  // namespace kest::api
