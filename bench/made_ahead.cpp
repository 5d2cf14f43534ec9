// One window made ahead and then shown, one launch: the time from show() to the first frame
// swapped on screen, and the memory held while the window waited hidden. Run by
// startup_bench, which launches each kind in turn and compares them.
//
//   made_ahead --plain                  a QQuickView of the minimal window's page, made and
//                                       sized, hidden until shown
//   made_ahead --module --backend URL   the module made ahead as a host in process makes it:
//              [--no-render-ahead]      the module instance and its view made, configured to
//                                       start on the assessment list, its data fetched, the
//                                       pages at rest, then its frame rendered ahead (not with
//                                       --no-render-ahead), all while hidden
//   made_ahead --process --backend URL  the module process (ModuleProcess, as kest-module
//                                       --hidden runs it) over pipes: the configuration sent as
//                                       a frame, the data fetched, the frame rendered ahead by
//                                       the process itself, then the show request written
//
// Reports (as "bench <key> <value>" lines) "show-frame" (ms from show(), or from writing the show
// request, to the first swap), "again-frame" (the same once the window was hidden and is shown
// again with its scene graph kept), "rss-kb" (resident while hidden, just before it is shown), for the
// module "render-ahead" (ms the frame drawn ahead took, in process only) and
// "data-in-first-frame" (1 when the first frame on screen showed the loaded list, 0 when not).
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>

#include "channel/method_codec.h"
#include "demo_host.h"
#include "frame_probe.h"
#include "host_process/frame.h"
#include "module_probe.h"
#include "module_process.h"
#include "process_probe.h"
#include "quick_items.h"

namespace {

constexpr int kTimeoutMs = 30'000;
// How long the window waits hidden once made, before it is shown.
constexpr int kHiddenMs = 300;

// Calls `show` and reports as `key` the ms to the first frame `window` swaps after it, whose
// sync asks `firstFrame`; `then` runs a while later.
void measureShow(QGuiApplication& app, QQuickWindow& window, const char* key,
                 const std::function<void()>& show, const std::function<void()>& firstFrame,
                 std::function<void()> then) {
  auto* probe = new kest::bench::FrameProbe(window, [firstFrame] {
    if (firstFrame) firstFrame();
    return true;
  });
  probe->setParent(&app);  // the render thread may still call it: kept until the end
  const double shownAt = kest::bench::msSinceLaunch();
  QObject::connect(probe, &kest::bench::FrameProbe::pageFrame, &app,
                   [&app, key, shownAt, then = std::move(then)](double ms) {
                     kest::bench::report(key, ms - shownAt);
                     QTimer::singleShot(kest::bench::kSettleMs, &app, then);
                   });
  show();
}

// Reports the memory, shows the window with `show` ("show-frame"), then hides it and shows it
// once more ("again-frame": its scene graph kept), and quits, once the graphics stack had time
// to write its shader caches (`leave` first).
void showAndMeasure(QGuiApplication& app, QQuickWindow& window, const std::function<void()>& show,
                    const std::function<void()>& firstFrame, std::function<void()> leave) {
  kest::bench::reportMemory();
  measureShow(app, window, "show-frame", show, firstFrame, [&app, &window, leave] {
    window.hide();
    QTimer::singleShot(kHiddenMs, &app, [&app, &window, leave] {
      measureShow(app, window, "again-frame", [&window] { window.show(); }, {}, [&app, leave] {
        if (leave) leave();
        app.quit();
      });
    });
  });
}

void reportDataShown(QQuickWindow& window) {
  kest::bench::report("data-in-first-frame", kest::bench::listLoadedShown(window));
}

// Waits, hidden, until the module's window holds the loaded list and its pages are at rest.
bool waitForList(QQuickWindow& window) {
  if (kest::bench::waitUntil([&] { return kest::bench::listLoadedShown(window); }, kTimeoutMs) &&
      kest::bench::waitForRest(window))
    return true;
  std::printf("error the assessment list did not load while hidden\n");
  return false;
}

int failAfterTimeout(QGuiApplication& app) {
  QTimer::singleShot(kTimeoutMs, &app, [&app] {
    std::printf("error no frame within %d ms\n", kTimeoutMs);
    app.exit(1);
  });
  return app.exec();
}

int runPlain(QGuiApplication& app) {
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(390, 844);
  view.setSource(QUrl(QStringLiteral("qrc:/Bench/Ahead/Minimal.qml")));
  QTimer::singleShot(kHiddenMs, &app, [&] { showAndMeasure(app, view, [&] { view.show(); }, {}, {}); });
  return failAfterTimeout(app);
}

int runModule(QGuiApplication& app, const QString& backend, bool renderAhead) {
  std::ostringstream hostOutput;
  kest::demo::DemoHost host(hostOutput);
  QQuickWindow& window = host.view().window();
  if (!host.configure(kest::bench::assessmentListConfiguration(backend))) {
    std::printf("error %s", hostOutput.str().c_str());
    return 1;
  }
  if (!waitForList(window)) return 1;
  if (renderAhead) {
    const double began = kest::bench::msSinceLaunch();
    if (host.view().renderAhead().isNull()) {
      std::printf("error no frame could be rendered ahead\n");
      return 1;
    }
    kest::bench::report("render-ahead", kest::bench::msSinceLaunch() - began);
  }
  QTimer::singleShot(kHiddenMs, &app, [&] {
    showAndMeasure(
        app, window, [&] { host.view().show(); }, [&] { reportDataShown(window); },
        [&] { host.exit(); });
  });
  return failAfterTimeout(app);
}

bool writeFrame(int fd, const kest::host_process::Frame& frame) {
  const auto bytes = kest::host_process::encodeFrame(frame);
  return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

int runProcess(QGuiApplication& app, const QString& backend) {
  std::signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> toModule{};
  std::array<int, 2> fromModule{};
  if (::pipe(toModule.data()) != 0 || ::pipe(fromModule.data()) != 0) return 1;
  const std::string channel(kest::module::kDefaultChannelName);
  kest::demo::ModuleProcess process(channel, toModule[0], fromModule[1], std::cerr);
  QQuickWindow& window = process.view().window();
  process.startHidden([&window] { window.show(); });
  // The module's frames are read and dropped, so its writes never wait.
  QSocketNotifier drain(fromModule[0], QSocketNotifier::Read);
  QObject::connect(&drain, &QSocketNotifier::activated, &app, [fd = fromModule[0]] {
    std::array<char, 4096> buffer{};
    (void)::read(fd, buffer.data(), buffer.size());
  });
  using kest::host_process::FrameKind;
  if (!writeFrame(toModule[1],
                  {FrameKind::Message, 1, channel,
                   kest::channel::encodeMethodCall(
                       "getResult", kest::bench::assessmentListConfiguration(backend))}))
    return 1;
  if (!waitForList(window)) return 1;
  // The process renders ahead on its own, a while after the configuration.
  QTest::qWait(kest::demo::ModuleProcess::kRenderAheadDelayMs);
  QTimer::singleShot(kHiddenMs, &app, [&] {
    showAndMeasure(
        app, window, [&] { writeFrame(toModule[1], {FrameKind::Show, 0, {}, {}}); },
        [&] { reportDataShown(window); }, [&] { process.exit(); });
  });
  return failAfterTimeout(app);
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.contains("--plain")) return runPlain(app);
  const QString backend = kest::bench::optionValue(args, "--backend");
  if (backend.isEmpty()) {
    std::fprintf(stderr,
                 "usage: made_ahead --plain | --module --backend URL [--no-render-ahead] | "
                 "--process --backend URL\n");
    return 2;
  }
  if (args.contains("--process")) return runProcess(app, backend);
  return runModule(app, backend, !args.contains("--no-render-ahead"));
}
