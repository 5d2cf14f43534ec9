// The system services the module asks of the platform it runs on.
#pragma once

#include <memory>

#include "state/container.h"

namespace kest::module {

class SystemNavigator {
 public:
  virtual ~SystemNavigator() = default;
  // Asks the platform to close the module's view. May throw; callers ignore failures.
  virtual void pop() = 0;
};

// Given by the composition root; reading it elsewhere is an error.
extern const state::Holder<std::shared_ptr<SystemNavigator>> systemNavigatorProvider;

}  // namespace kest::module
