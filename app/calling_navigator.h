// The module's close request handed to a function of the program around it.
#pragma once

#include <functional>
#include <utility>

#include "module/system_navigator.h"

namespace kest::demo {

class CallingNavigator : public module::SystemNavigator {
 public:
  explicit CallingNavigator(std::function<void()> onPop) : onPop_(std::move(onPop)) {}
  void pop() override { onPop_(); }

 private:
  std::function<void()> onPop_;
};

}  // namespace kest::demo
