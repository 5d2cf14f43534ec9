// The baseline of the start-up and memory benchmarks: the smallest Qt Quick window, a QQuickView
// of one Rectangle and one Text (compiled ahead of time like the module's pages), the module's
// window size. Reports its first frame, then its memory once settled, and quits.
//
// With --backend URL it is also the baseline of data on screen: then it fetches the demo user's
// assessments, as the module's list page does, and shows their names in a plain ListView of
// Texts, reporting the answer and the first frame showing the names as the module reports its own.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include "frame_probe.h"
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
  const QString backend = kest::bench::optionValue(app.arguments(), "--backend");
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/Bench/Minimal/Minimal.qml")));
  QQuickItem& root = *view.rootObject();
  QNetworkAccessManager network;

  // Read before a frame's sync, when the GUI thread is held.
  const auto namesShown = [&root] { return !root.property("names").toStringList().isEmpty(); };
  kest::bench::FrameProbe probe(view, {}, backend.isEmpty() ? kest::bench::FrameProbe::Condition{}
                                                            : namesShown);
  double answeredMs = 0;
  const auto fetchNames = [&] {
    QNetworkRequest request(QUrl(backend + "/api/v1/assessments"));
    request.setRawHeader("Authorization", "Apikey demo-api-key");
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &app, [&, reply] {
      answeredMs = kest::bench::msSinceLaunch();
      kest::bench::report("last-answer", answeredMs);
      root.setProperty("names", assessmentNames(reply->readAll()));
      reply->deleteLater();
    });
  };
  // Memory is read before the names are fetched: the start-up baseline stays one window.
  QObject::connect(&probe, &kest::bench::FrameProbe::pageFrame, &app, [&](double ms) {
    kest::bench::report("page-frame", ms);
    QTimer::singleShot(kest::bench::kSettleMs, &app, [&] {
      kest::bench::reportMemory();
      if (backend.isEmpty()) app.quit();
      else fetchNames();
    });
  });
  QObject::connect(&probe, &kest::bench::FrameProbe::dataFrame, &app, [&](double ms) {
    kest::bench::report("data-frame", ms);
    kest::bench::report("frames-before-data", probe.framesBeforeData(answeredMs));
    app.quit();
  });
  view.show();
  return app.exec();
}
