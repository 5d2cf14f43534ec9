#include "media_views/video_output_pool.h"

#include <QQmlEngine>
#include <QVideoSink>
#include <algorithm>

namespace kest::media_views {

VideoOutputPool& VideoOutputPool::of(QQuickWindow& window) {
  // The constructor makes the pool a direct child of the window, which is how later calls find it
  // here.
  auto* pool = window.findChild<VideoOutputPool*>(QString(), Qt::FindDirectChildrenOnly);
  return pool ? *pool : *new VideoOutputPool(window);
}

VideoOutputPool::VideoOutputPool(QQuickWindow& window) : QObject(&window), window_(window) {}

QQuickItem* VideoOutputPool::take(QQuickItem& view, QQmlEngine& engine) {
  QQuickItem* output = nullptr;
  while (!output && !kept_.empty()) {
    output = kept_.back();
    kept_.pop_back();
  }
  if (!output) output = make(engine);
  if (!output) return nullptr;
  output->setParent(&view);
  output->setParentItem(&view);
  return output;
}

void VideoOutputPool::prepare(QQmlEngine& engine) {
  if (std::any_of(kept_.begin(), kept_.end(), [](const auto& kept) { return !kept.isNull(); }))
    return;
  if (QQuickItem* output = make(engine)) park(*output);
}

QQuickItem* VideoOutputPool::make(QQmlEngine& engine) {
  if (!component_) {
    // Owned by the engine: a component must not outlive the engine it was made in.
    component_ = new QQmlComponent(&engine, &engine);
    component_->setData(
        "import QtMultimedia\nVideoOutput { fillMode: VideoOutput.PreserveAspectFit }", QUrl());
  }
  auto* output = qobject_cast<QQuickItem*>(component_->create());
  if (!output) qWarning("a video output cannot be made: %s", qPrintable(component_->errorString()));
  return output;
}

void VideoOutputPool::giveBack(QQuickItem* output) {
  if (!output) return;
  QQuickWindow* window = output->window();
  VideoOutputPool* pool = window ? &of(*window) : nullptr;
  // With kKept at 2, a third output given back while two wait is destroyed.
  if (!pool || pool->kept_.size() >= kKept) {
    output->setParentItem(nullptr);
    output->deleteLater();
    return;
  }
  pool->park(*output);
}

void VideoOutputPool::show(QQuickItem& output, const QVideoFrame& frame) {
  if (auto* sink = output.property("videoSink").value<QVideoSink*>()) sink->setVideoFrame(frame);
}

void VideoOutputPool::park(QQuickItem& output) {
  if (!parking_) {
    parking_ = new QQuickItem(window_.contentItem());
    parking_->setObjectName(QLatin1String(kParkingName));
    parking_->setVisible(false);
  }
  show(output, QVideoFrame());
  output.setParent(parking_);
  output.setParentItem(parking_);
  kept_.emplace_back(&output);
}

}  // namespace kest::media_views
