#include "baseline_window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickView>
#include <QTimer>
#include <memory>

#include "frame_probe.h"
#include "process_probe.h"
#include "quick_items.h"

namespace kest::bench {
namespace {

// GETs every path of `paths` at once; `done` gets the bodies once the last has answered.
void fetchAll(QNetworkAccessManager& network, const QString& backend, const QStringList& paths,
              std::function<void(const QList<QByteArray>&)> done) {
  // Shared between the reply handlers, which run after this function has returned.
  auto bodies = std::make_shared<QList<QByteArray>>(paths.size());
  auto waiting = std::make_shared<qsizetype>(paths.size());
  for (qsizetype i = 0; i < paths.size(); ++i) {
    QNetworkRequest request(QUrl(backend + paths[i]));
    request.setRawHeader("Authorization", "Apikey demo-api-key");
    QNetworkReply* reply = network.get(request);
    // Answers may arrive in any order; writing to slot i keeps the bodies in the order of the
    // paths. A failed request also emits finished, so it is counted too and cannot hold up the
    // rest.
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
      (*bodies)[i] = reply->readAll();
      reply->deleteLater();
      if (--*waiting == 0) done(*bodies);
    });
  }
}

}  // namespace

BaselineData assessmentNames() {
  return {.paths = {"/api/v1/assessments"},
          .show = [](QQuickItem& root, const QList<QByteArray>& bodies) {
            QStringList names;
            for (const QJsonValue& assessment : QJsonDocument::fromJson(bodies[0])["result"].toArray())
              names.append(assessment["label"].toString());
            root.setProperty("names", names);
          },
          .shown = [](QQuickItem& root) { return !root.property("names").toStringList().isEmpty(); }};
}

int runBaselineWindow(QGuiApplication& app, const QUrl& page, const BaselineData& data) {
  const QString backend = optionValue(app.arguments(), "--backend");
  const QString grabPath = optionValue(app.arguments(), "--grab");
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(page);
  QQuickItem& root = *view.rootObject();
  QNetworkAccessManager network;

  FrameProbe probe(view, {},
                   backend.isEmpty() ? FrameProbe::Condition{}
                                     : FrameProbe::Condition([&] { return data.shown(root); }));
  // Set when the last answer arrives and read again in the dataFrame handler, to count the frames
  // from there.
  double answeredMs = 0;
  // Memory is read before the data is fetched: the start-up baseline stays a page without data.
  QObject::connect(&probe, &FrameProbe::pageFrame, &app, [&](double ms) {
    report("page-frame", ms);
    QTimer::singleShot(kSettleMs, &app, [&] {
      reportMemory();
      if (backend.isEmpty()) return app.quit();
      fetchAll(network, backend, data.paths, [&](const QList<QByteArray>& bodies) {
        // Taken before data.show, so the time the page needs to build its items is not part of it.
        answeredMs = msSinceLaunch();
        report("last-answer", answeredMs);
        data.show(root, bodies);
      });
    });
  });
  QObject::connect(&probe, &FrameProbe::dataFrame, &app, [&](double ms) {
    report("data-frame", ms);
    report("frames-before-data", probe.framesBeforeData(answeredMs));
    if (grabPath.isEmpty()) app.quit();
    else grabLater(view, grabPath, [&app] { app.quit(); });
  });
  // Shown only after both handlers are connected, so the first frame cannot be missed.
  view.show();
  return app.exec();
}

}  // namespace kest::bench
