// A container with the fake workout repository, a user id, and a build wait the test opens.
#pragma once

#include <memory>

#include "fake_workout_repository.h"
#include "features/workouts/buildr_session_loading_controller.h"
#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"
#include "state/container.h"
#include "support/event_loop.h"

namespace kest::test {

// The configuration of a user, with these workout categories.
inline module::ModuleKeysUpdate keysFor(const std::string& userId,
                                        std::vector<module::Json> categories = {}) {
  module::ModuleKeysUpdate update;
  update.apiKey = "key";
  update.userId = userId;
  update.workoutCategories = std::move(categories);
  return update;
}

inline QCoro::Task<> waitFor(std::shared_ptr<Gate> gate) {
  co_await gate->wait();
}

struct WorkoutsFixture {
  std::shared_ptr<FakeWorkoutRepository> repository = std::make_shared<FakeWorkoutRepository>();
  std::shared_ptr<Gate> buildWait = std::make_shared<Gate>();
  state::Container container{
      {repositories::workoutRepositoryProvider.overrideWithValue(
           std::shared_ptr<repositories::IWorkoutRepository>(repository)),
       features::workouts::buildrSessionWaitProvider.overrideWithValue(
           std::make_shared<const features::workouts::BuildWait>(
               [gate = buildWait] { return waitFor(gate); }))}};

  WorkoutsFixture() {
    container.controller(module::moduleKeysManagerProvider)->updateModuleKeys(keysFor("u-1"));
  }

  // Keeps `holder` alive and waits until it is no longer loading.
  template <class V>
  state::Subscription watchLoaded(const state::Holder<V>& holder) {
    auto subscription = container.listen(holder, [](const auto&, const auto&) {});
    waitUntil([&] { return !container.read(holder).isLoading(); });
    return subscription;
  }
};

}  // namespace kest::test
