// How the module's window is shown. The module fills a phone's screen. A phone's own shell (Qt's
// Android and iOS ports) gives a top-level window the screen under its status bar by itself;
// where there is no phone shell, on a Wayland compositor or a device's framebuffer, the window
// asks for full screen. On X11, the development desktop where the demo host and the screen tests
// give it a phone's size, and offscreen, it is a normal window of that size.
#pragma once

#include <QStringView>

class QWindow;

namespace kest::shell {

enum class WindowMode { Normal, FullScreen };

// The mode for Qt's platform plugin of that name (QGuiApplication::platformName()).
[[nodiscard]] WindowMode windowModeFor(QStringView platformName);

// Shows the window in the mode for the running platform.
void showModuleWindow(QWindow& window);

}  // namespace kest::shell
