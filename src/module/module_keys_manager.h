// The module-lifetime controllers of the host's configuration and of the usage counters.
#pragma once

#include "module/module_keys.h"
#include "module/usage_data.h"
#include "state/container.h"

namespace kest::module {

// Starts from a default ModuleKeys; whatever the host configures arrives later through
// updateModuleKeys.
class ModuleKeysManager : public state::Controller<ModuleKeys> {
 public:
  ModuleKeys build() override { return ModuleKeys{}; }
  // The new state is derived from the current one by copyWith, so successive updates build on each
  // other instead of starting again from the defaults.
  void updateModuleKeys(const ModuleKeysUpdate& update) { setState(state().copyWith(update)); }
};

class UsageDataManager : public state::Controller<UsageData> {
 public:
  // The member initialisers of UsageData make every counter start at 0.
  UsageData build() override { return UsageData{}; }
  void incrementAssessmentsStarted();
  void incrementAssessmentsSubmitted();
  void incrementWorkoutsStarted();
  void incrementWorkoutsCompleted();
};

extern const state::ControllerHolder<ModuleKeysManager> moduleKeysManagerProvider;
extern const state::ControllerHolder<UsageDataManager> usageDataManagerProvider;

}  // namespace kest::module
