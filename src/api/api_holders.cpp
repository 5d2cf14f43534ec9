#include "api/api_holders.h"

#include "api/api_client.h"
#include "module/module_keys_manager.h"

namespace kest::api {

const state::Holder<std::shared_ptr<QNetworkAccessManager>> networkAccessManagerProvider =
    state::computed<std::shared_ptr<QNetworkAccessManager>>(
        "networkAccessManagerProvider",
        [](state::Ref) { return std::make_shared<QNetworkAccessManager>(); },
        state::Lifetime::Module);

const state::Holder<std::shared_ptr<KestApi>> apiClientProvider =
    state::computed<std::shared_ptr<KestApi>>(
        "apiClientProvider",
        [](state::Ref ref) {
          const module::ModuleKeys keys = ref.watch(module::moduleKeysManagerProvider);
          return std::make_shared<KestApi>(
              keys.apiKey, keys.apiBaseUrl,
              networkOperations(ref.read(networkAccessManagerProvider),
                                ref.read(module::requestLimitsProvider)));
        },
        state::Lifetime::Module);

// Passes no lifetime, unlike the two holders above, so the default of `computed` applies.
const state::Holder<std::shared_ptr<const OptionsClient>> optionsClientProvider =
    state::computed<std::shared_ptr<const OptionsClient>>(
        "optionsClientProvider", [](state::Ref ref) { return ApiClient{std::move(ref)}.init(); });

}  // namespace kest::api
