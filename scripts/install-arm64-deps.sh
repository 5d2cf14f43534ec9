#!/usr/bin/env bash
# Installs what the ARM64 cross-build and its emulated test run need (Debian 12, as root): the
# cross compiler, the user-mode emulator and the module's libraries as their arm64 twins through
# Debian multiarch. Qt's host tools (moc, rcc, qmlcachegen, qsb) stay the amd64 ones installed by
# scripts/install-deps.sh. An arm64 package must have the same version as its amd64 twin, so apt
# may upgrade amd64 packages to the archive's versions; it removes none (--no-remove).
set -euo pipefail
packages=(
  crossbuild-essential-arm64 qemu-user-static
  qt6-base-dev:arm64 qt6-declarative-dev:arm64 qt6-multimedia-dev:arm64 qt6-svg-dev:arm64
  qt6-httpserver-dev:arm64 qt6-shadertools-dev:arm64
  qcoro-qt6-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
  qml6-module-qtquick-controls:arm64 qml6-module-qtquick-layouts:arm64
  qml6-module-qtquick-shapes:arm64 qml6-module-qtquick-window:arm64
  qml6-module-qtquick-templates:arm64 qml6-module-qtqml-workerscript:arm64
  qml6-module-qtqml:arm64 qml6-module-qtqml-models:arm64
  qml6-module-qtmultimedia:arm64 qml6-module-qttest:arm64
  gstreamer1.0-plugins-base:arm64 gstreamer1.0-plugins-good:arm64 gstreamer1.0-libav:arm64
  libgl1-mesa-dri:arm64
)
dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
. "$(dirname "$0")/install-missing.sh"
install_missing --no-remove -- "${packages[@]}"
