// The baseline of the start-up and memory benchmarks: the smallest Qt Quick window, a QQuickView
// of one Rectangle and one Text (compiled ahead of time like the module's pages), the module's
// window size. Reports its first frame, then its memory once settled, and quits.
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

#include "frame_probe.h"
#include "process_probe.h"

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/Bench/Minimal/Minimal.qml")));
  kest::bench::FrameProbe probe(view, {});
  QObject::connect(&probe, &kest::bench::FrameProbe::pageFrame, &app, [&app](double ms) {
    kest::bench::report("page-frame", ms);
    QTimer::singleShot(kest::bench::kSettleMs, &app, [&app] {
      kest::bench::reportMemory();
      app.quit();
    });
  });
  view.show();
  return app.exec();
}
