// The baseline of the start-up and memory benchmarks: the smallest Qt Quick window, a QQuickView
// of one Rectangle and one Text (compiled ahead of time like the module's pages), the module's
// window size. Reports its first frame, then its memory once settled, and quits.
//
// With --backend URL it is also the plain baseline of data on screen: then it fetches the demo
// user's assessments, as the module's list page does, and shows their names in a plain ListView
// of Texts, reporting the answer and the first frame showing the names as the module reports its
// own (see baseline_window.h).
#include <QGuiApplication>

#include "baseline_window.h"
#include "process_probe.h"

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  return kest::bench::runBaselineWindow(
      app, QUrl(QStringLiteral("qrc:/Bench/Minimal/Minimal.qml")), kest::bench::assessmentNames());
}
