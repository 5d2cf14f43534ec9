// The demo host: plays the native application around one module instance and its window,
// speaking to it through the method channel in this process and printing what it sends back.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "channel/host_endpoint.h"
#include "module/module_instance.h"
#include "script_target.h"
#include "shell/module_view.h"

namespace kest::demo {

class DemoHost : public ScriptTarget {
 public:
  // `textScale` is the user's text scale this host passes on as its platform's setting, as
  // `requestLimits` are the limits of the module's backend requests.
  explicit DemoHost(std::ostream& out, double textScale = 1.0,
                    module::RequestLimits requestLimits = {});
  ~DemoHost() override;

  // Sends "getResult" with `json`; prints the outcome. Returns whether the module accepted it.
  bool configure(const std::string& json) override;
  // Runs the module's exit routine, as its close button does.
  void exit() override;
  [[nodiscard]] bool closeRequested() const override { return closeRequested_; }
  // Called when the module asks for its view to be closed.
  void setOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  [[nodiscard]] module::ModuleInstance& module() { return *module_; }
  [[nodiscard]] shell::ModuleView& view() override { return *view_; }

 private:
  std::ostream& out_;
  bool closeRequested_ = false;
  std::function<void()> onClose_;
  std::shared_ptr<channel::HostEndpoint> endpoint_;
  std::unique_ptr<module::ModuleInstance> module_;
  std::unique_ptr<shell::ModuleView> view_;
};

}  // namespace kest::demo
