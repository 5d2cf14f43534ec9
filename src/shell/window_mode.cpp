#include "shell/window_mode.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>

namespace kest::shell {

WindowMode windowModeFor(QStringView platformName) {
  // "wayland" and its variants ("wayland-egl", "wayland-brcm"), and the framebuffer platforms.
  static constexpr std::array<QStringView, 3> kWithoutPhoneShell{u"wayland", u"eglfs", u"linuxfb"};
  for (const QStringView prefix : kWithoutPhoneShell)
    if (platformName.startsWith(prefix)) return WindowMode::FullScreen;
  return WindowMode::Normal;
}

void showModuleWindow(QWindow& window) {
  if (windowModeFor(QGuiApplication::platformName()) == WindowMode::FullScreen) {
    window.showFullScreen();
  } else {
    window.show();
  }
}

}  // namespace kest::shell
