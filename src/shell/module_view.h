// The module on screen: one window showing the module's pages for one module instance, with
// its page bridge, routes and start page. The demo host and the screen tests open it.
#pragma once

#include <QQuickView>
#include <QSize>
#include <memory>

#include "module/module_instance.h"
#include "shell/window_mode.h"
#include "ui/module_context.h"

namespace kest::shell {

// A portrait phone's screen, the window's size until its host says otherwise.
inline constexpr QSize kDefaultWindowSize(390, 844);

class ModuleView {
 public:
  // A window of kDefaultWindowSize; not shown until show().
  explicit ModuleView(module::ModuleInstance& module);
  ~ModuleView();
  ModuleView(const ModuleView&) = delete;
  ModuleView& operator=(const ModuleView&) = delete;

  // Full screen where the platform has no phone shell (shell/window_mode.h).
  void show() { showModuleWindow(view_); }
  [[nodiscard]] QQuickWindow& window() { return view_; }
  [[nodiscard]] QQmlEngine& engine() { return *view_.engine(); }
  [[nodiscard]] ui::ModuleContext& context() { return context_; }
  [[nodiscard]] ui::Navigator& navigator() { return *context_.navigator(); }

 private:
  module::ModuleInstance& module_;
  ui::ModuleContext context_;
  QQuickView view_;
  state::Subscription startingPage_;
};

}  // namespace kest::shell
