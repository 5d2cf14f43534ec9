// The module's window fills the screen where no phone shell sizes it, and keeps its host's size
// on the desktop and offscreen.
#include <gtest/gtest.h>

#include <QString>

#include "shell/window_mode.h"

using kest::shell::WindowMode;
using kest::shell::windowModeFor;

namespace {

TEST(WindowMode, FullScreenOnlyWhereNoPhoneShellSizesTheWindow) {
  const std::vector<std::pair<QString, WindowMode>> cases = {
      {"wayland", WindowMode::FullScreen},  {"wayland-egl", WindowMode::FullScreen},
      {"eglfs", WindowMode::FullScreen},    {"linuxfb", WindowMode::FullScreen},
      {"xcb", WindowMode::Normal},          {"offscreen", WindowMode::Normal},
      {"android", WindowMode::Normal},      {"ios", WindowMode::Normal},
      {"minimal", WindowMode::Normal},      {"", WindowMode::Normal},
  };
  for (const auto& [platform, mode] : cases)
    EXPECT_EQ(windowModeFor(platform), mode) << platform.toStdString();
}

}  // namespace
