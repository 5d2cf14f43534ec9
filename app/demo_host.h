// The demo host: plays the native application around one module instance, speaking to it
// through the method channel in this process and printing what the module sends back.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "channel/host_endpoint.h"
#include "module/module_instance.h"

namespace kest::demo {

class DemoHost {
 public:
  explicit DemoHost(std::ostream& out);
  ~DemoHost();

  // Sends "getResult" with `json`; prints the outcome. Returns whether the module accepted it.
  bool configure(const std::string& json);
  // Runs the module's exit routine, as its close button does.
  void exit();
  [[nodiscard]] bool closeRequested() const { return closeRequested_; }
  [[nodiscard]] module::ModuleInstance& module() { return *module_; }

 private:
  std::ostream& out_;
  bool closeRequested_ = false;
  std::shared_ptr<channel::HostEndpoint> endpoint_;
  std::unique_ptr<module::ModuleInstance> module_;
};

}  // namespace kest::demo
