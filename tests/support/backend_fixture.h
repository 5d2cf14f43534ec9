// A module's state container configured against a scripted loopback server, for tests of the
// backend clients and repositories.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

#include "api/api_holders.h"
#include "api/assessments_resource.h"
#include "api/prescriptions_resource.h"
#include "api/records/record_test_support.h"  // records print as JSON in failures
#include "api/relief_resource.h"
#include "module/module_keys_manager.h"
#include "state/container.h"
#include "state/error_trace.h"
#include "support/backend_samples.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

namespace kest::test {

inline constexpr const char* kTestApiKey = "key-5b1e-secret";
inline constexpr const char* kTestUserId = "user-42";

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() { configure(kTestApiKey, server.baseUrl()); }

  // Sends the module keys as a host configuration would.
  void configure(const std::string& apiKey, const std::string& apiBaseUrl,
                 const std::string& userId = kTestUserId) {
    configure(container, keysUpdate(apiKey, apiBaseUrl, userId));
  }
  static void configure(state::Container& target, const module::ModuleKeysUpdate& update) {
    target.controller(module::moduleKeysManagerProvider)->updateModuleKeys(update);
  }
  [[nodiscard]] static module::ModuleKeysUpdate keysUpdate(
      const std::string& apiKey, const std::string& apiBaseUrl,
      const std::string& userId = kTestUserId) {
    module::ModuleKeysUpdate update;
    update.apiKey = apiKey;
    update.userId = userId;
    update.apiBaseUrl = apiBaseUrl;
    return update;
  }

  [[nodiscard]] std::shared_ptr<api::KestApi> plainClient() {
    return container.read(api::apiClientProvider);
  }

  ScriptedHttpServer server;
  state::Container container;
};

// The exception held by `outcome` as an E, or nothing when it holds a value or another type.
template <class E, class T>
[[nodiscard]] std::optional<E> errorAs(const TaskOutcome<T>& outcome) {
  if (!outcome.error) return std::nullopt;
  try {
    std::rethrow_exception(outcome.error);
  } catch (const E& e) {
    return e;
  } catch (...) {
  }
  return std::nullopt;
}

// The text of the failure and of every failure nested in it.
template <class T>
[[nodiscard]] std::string failureChain(const TaskOutcome<T>& outcome) {
  return state::describeException(outcome.error);
}

}  // namespace kest::test
