// What a script drives: the module's window and its exit routine, in whichever host holds them
// (the demo host in this process, or the module process speaking to a host over its streams).
#pragma once

#include <string>

#include "shell/module_view.h"

namespace kest::demo {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  [[nodiscard]] virtual shell::ModuleView& view() = 0;
  // Sends `json` as the configuration; false (after printing why) when it was not taken.
  virtual bool configure(const std::string& json) = 0;
  // Runs the module's exit routine, as its close button does.
  virtual void exit() = 0;
  // Whether the module's view is closed or asked to be: a script stops there.
  [[nodiscard]] virtual bool closeRequested() const = 0;
};

}  // namespace kest::demo
