// The baseline of the start-up and memory benchmarks: the smallest Qt Quick window, a QQuickView
// of one Rectangle and one Text (compiled ahead of time like the module's pages), the module's
// window size. Reports its first frame, then its memory once settled, and quits.
//
// With --backend URL it is also the plain baseline of data on screen: then it fetches the demo
// user's assessments, as the module's list page does, and shows their names in a plain ListView
// of Texts, reporting the answer and the first frame showing the names as the module reports its
// own (see baseline_window.h).
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include "baseline_window.h"
#include "process_probe.h"

namespace {

QStringList assessmentNames(const QByteArray& body) {
  QStringList names;
  for (const QJsonValue& assessment : QJsonDocument::fromJson(body)["result"].toArray())
    names.append(assessment["label"].toString());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  return kest::bench::runBaselineWindow(
      app, QUrl(QStringLiteral("qrc:/Bench/Minimal/Minimal.qml")),
      {.paths = {"/api/v1/assessments"},
       .show = [](QQuickItem& root,
                  const QList<QByteArray>& bodies) {
         root.setProperty("names", assessmentNames(bodies[0]));
       },
       .shown = [](QQuickItem& root) { return !root.property("names").toStringList().isEmpty(); }});
}
