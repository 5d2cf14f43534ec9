#include "media_views/video_warm_up.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "media/video_back_end_warm_up.h"
#include "media_views/video_output_pool.h"

namespace kest::media_views {
namespace {

bool warmUpPending() {
  return media::videoBackEndWarmUp().state() == media::VideoBackEndWarmUp::State::NotStarted;
}

}  // namespace

VideoWarmUp::VideoWarmUp(QQuickItem* parent) : QQuickItem(parent) {}

void VideoWarmUp::setWhen(bool when) {
  if (when == when_) return;
  when_ = when;
  emit whenChanged();
  armForNextFrame();
}

void VideoWarmUp::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange) armForNextFrame();
}

void VideoWarmUp::armForNextFrame() {
  QQuickWindow* shown = window();
  if (armed_ || !when_ || !shown || !warmUpPending()) return;
  armed_ = true;
  // The frame is swapped on the render thread; the idle turn after it is the GUI thread's.
  connect(
      shown, &QQuickWindow::frameSwapped, this,
      [this] { QTimer::singleShot(0, this, [this] { warmUpIfStill(); }); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  // A window at rest draws no frame of its own.
  shown->update();
}

void VideoWarmUp::warmUpIfStill() {
  armed_ = false;
  QQmlEngine* engine = qmlEngine(this);
  if (!when_ || !window() || !engine || !warmUpPending()) return;
  VideoOutputPool::of(*window()).prepare(*engine);
  (void)media::videoBackEndWarmUp().run();
}

}  // namespace kest::media_views
