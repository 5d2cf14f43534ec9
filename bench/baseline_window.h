// The baselines of start-up and of data on screen (minimal_window, same_look_list) run the same
// way: a QQuickView of the module's window size showing one QML page compiled ahead of time. It
// reports its first frame, then, once settled, its memory. With --backend URL it then GETs the
// given API paths from the demo backend (all at once, with the demo key), reports when the last
// one answered ("last-answer"), hands their bodies to the page and reports the first frame whose
// sync saw the data shown ("data-frame", "frames-before-data"). With --grab FILE it also writes
// the window to FILE once the pictures had time to arrive. Then it quits.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace kest::bench {

struct BaselineData {
  QStringList paths;  // such as "/api/v1/assessments"
  // Gives the page the bodies of the answers, in the order of `paths`.
  std::function<void(QQuickItem& root, const QList<QByteArray>& bodies)> show;
  // Whether the page shows the data; read before a frame's sync, when the GUI thread is held.
  std::function<bool(QQuickItem& root)> shown;
};

// The minimal window's data: the demo user's assessments, fetched as the module's list page does,
// their names handed to the page's `names` (a plain list of texts).
[[nodiscard]] BaselineData assessmentNames();

// Runs the program's event loop; returns its exit status.
int runBaselineWindow(QGuiApplication& app, const QUrl& page, const BaselineData& data);

}  // namespace kest::bench
