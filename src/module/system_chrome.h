// The window chrome the module asks of its host at start-up: its orientation and its status bar.
// The host applies them to the module's view as its platform allows; the module itself never
// changes state of the host's process.
#pragma once

namespace kest::module {

class SystemChrome {
 public:
  virtual ~SystemChrome() = default;
  // The module runs upright in portrait only.
  virtual void allowPortraitUpOnly() = 0;
  // The module draws under a transparent status bar.
  virtual void makeStatusBarTransparent() = 0;
};

}  // namespace kest::module
