// The module on screen: one window showing the module's pages for one module instance, with
// its page bridge, routes and start page. The demo host and the screen tests open it.
#pragma once

#include <QImage>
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
  // For a window made ahead: draws one frame of the pages as they are, offscreen, while the
  // window is still hidden, so that the graphics stack has compiled and cached what the first
  // frame on screen needs (see docs/embedding.md, "made ahead"). Nothing shows. Returns the
  // frame drawn; a null image once the window has been shown, or when no frame could be drawn.
  QImage renderAhead();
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
