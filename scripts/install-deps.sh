#!/usr/bin/env bash
# Installs the Debian packages the module builds, runs and tests with. Needs root.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-httpserver-dev
  qt6-shadertools-dev qt6-shader-baker qt6-declarative-dev-tools
  qcoro-qt6-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtmultimedia qml6-module-qttest
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  xvfb xauth libgl1-mesa-dri
  weston qt6-wayland
  pulseaudio pulseaudio-utils
  clang libclang-rt-dev
  python3
  at-spi2-core python3-pyatspi dbus-x11
  fonts-inter
)
. "$(dirname "$0")/install-missing.sh"
install_missing -- "${packages[@]}"
