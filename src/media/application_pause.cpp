/*
 * Turns Qt's application state changes into calls of onPaused_. Hidden and suspended both count,
 * so going from one to the other calls it twice. The connection is tied to context_ and ends with
 * the watcher.
 */
#include "media/application_pause.h"

#include <QGuiApplication>

namespace kest::media {

ApplicationPauseWatcher::ApplicationPauseWatcher(std::function<void()> onPaused)
    : onPaused_(std::move(onPaused)) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;  // no GUI application, no lifecycle
  QObject::connect(app, &QGuiApplication::applicationStateChanged, &context_,
                   [this](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                       onPaused_();
                   });
}

}  // namespace kest::media
