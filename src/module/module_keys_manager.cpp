/*
 * Defines the two module-lifetime holders and the counting steps of UsageDataManager. Each step
 * reads the current state, copies it with one counter raised by one and hands the copy to
 * setState, so the other counters carry over and a state is replaced, not edited in place.
 */
#include "module/module_keys_manager.h"

namespace kest::module {

const state::ControllerHolder<ModuleKeysManager> moduleKeysManagerProvider =
    state::controller<ModuleKeysManager>("moduleKeysManagerProvider", state::Lifetime::Module);

const state::ControllerHolder<UsageDataManager> usageDataManagerProvider =
    state::controller<UsageDataManager>("usageDataManagerProvider", state::Lifetime::Module);

void UsageDataManager::incrementAssessmentsStarted() {
  setState(state().copyWith({.assessmentsStarted = state().assessmentsStarted + 1}));
}

void UsageDataManager::incrementAssessmentsSubmitted() {
  setState(state().copyWith({.assessmentsSubmitted = state().assessmentsSubmitted + 1}));
}

void UsageDataManager::incrementWorkoutsStarted() {
  setState(state().copyWith({.workoutsStarted = state().workoutsStarted + 1}));
}

void UsageDataManager::incrementWorkoutsCompleted() {
  setState(state().copyWith({.workoutsCompleted = state().workoutsCompleted + 1}));
}

}  // namespace kest::module
