// Start-up of the module, one launch: the demo host configured to start on the assessment list
// against the demo backend, shown. Reports (as "bench <key> <value>" lines, milliseconds since
// the launch) the first frame of the start page, the first frame showing the loaded list, the
// last backend answer before that frame and how many frames were made after it without the list,
// then one backend round trip (median of a few GETs on the
// module's own network manager) and its memory once settled, and exits through the module's exit
// routine. Run by startup_bench. With --grab FILE it writes the window to FILE before it exits,
// once the pictures had time to arrive.
//
//   module_startup --backend http://127.0.0.1:PORT [--grab FILE]
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "api/api_holders.h"
#include "demo_host.h"
#include "frame_probe.h"
#include "module_probe.h"
#include "process_probe.h"

namespace {

constexpr int kRoundTrips = 5;
constexpr int kTimeoutMs = 30'000;

double roundTripMs(QNetworkAccessManager& network, const QString& backend) {
  std::vector<double> times;
  for (int i = 0; i < kRoundTrips; ++i) {
    QNetworkRequest request(QUrl(backend + "/api/v1/assessments"));
    request.setRawHeader("Authorization", "Apikey demo-api-key");
    const double began = kest::bench::msSinceLaunch();
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    times.push_back(kest::bench::msSinceLaunch() - began);
    reply->deleteLater();
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  const QString backend = kest::bench::optionValue(app.arguments(), "--backend");
  const QString grabPath = kest::bench::optionValue(app.arguments(), "--grab");
  if (backend.isEmpty()) {
    std::fprintf(stderr, "usage: module_startup --backend URL [--grab FILE]\n");
    return 2;
  }

  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  QNetworkAccessManager& network =
      *host.module().container().read(kest::api::networkAccessManagerProvider);
  std::vector<double> answers;  // when each backend request was answered
  QObject::connect(&network, &QNetworkAccessManager::finished, &app, [&answers](QNetworkReply* r) {
    if (r->url().path().startsWith(QStringLiteral("/api/")))
      answers.push_back(kest::bench::msSinceLaunch());
  });

  kest::bench::FrameProbe probe(
      host.view().window(), [&host] { return kest::bench::startPageShown(host); },
      [&host] { return kest::bench::listLoadedShown(host.view().window()); });
  QObject::connect(&probe, &kest::bench::FrameProbe::pageFrame, &app,
                   [](double ms) { kest::bench::report("page-frame", ms); });
  QObject::connect(&probe, &kest::bench::FrameProbe::dataFrame, &app, [&](double ms) {
    kest::bench::report("data-frame", ms);
    double lastAnswer = 0;
    for (double at : answers)
      if (at <= ms) lastAnswer = std::max(lastAnswer, at);
    kest::bench::report("last-answer", lastAnswer);
    kest::bench::report("frames-before-data", probe.framesBeforeData(lastAnswer));
    QTimer::singleShot(kest::bench::kSettleMs, &app, [&] {
      kest::bench::reportMemory();
      kest::bench::report("round-trip", roundTripMs(network, backend));
      const auto leave = [&] {
        host.exit();
        app.quit();
      };
      if (grabPath.isEmpty()) leave();
      else kest::bench::grabLater(host.view().window(), grabPath, leave);
    });
  });
  QTimer::singleShot(kTimeoutMs, &app, [&app] {
    std::printf("error the assessment list did not show within %d ms\n", kTimeoutMs);
    app.exit(1);
  });

  if (!host.configure(kest::bench::assessmentListConfiguration(backend))) {
    std::printf("error %s", hostOutput.str().c_str());
    return 1;
  }
  host.view().show();
  return app.exec();
}
