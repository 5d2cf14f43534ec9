// The baseline of Qt's own price at start-up: the minimal window's page pushed on a Controls
// StackView in the Basic style, Qt Multimedia and every QML module of the module imported, the
// module's static QML plugins linked in (see QtPieces.qml). Run as the minimal window is; its
// difference from the minimal window is what Qt's pieces cost, the module's from it the module's
// own part.
#include <QGuiApplication>

#include "baseline_window.h"
#include "process_probe.h"
#include "shell/module_qml_plugins.h"


int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  return kest::bench::runBaselineWindow(
      app, QUrl(QStringLiteral("qrc:/Bench/QtPieces/QtPieces.qml")), kest::bench::assessmentNames());
}
