/*
 * Passes the frames of the view's own sink to an output borrowed from the window's pool. The
 * output is taken when the view is visible in a window and given back when it is hidden, changes
 * window or is destroyed. The sink stays with the view throughout, so a player can keep writing to
 * it while no output is held.
 */
#include "media_views/video_view.h"

#include <QQmlEngine>

#include "media_views/video_output_pool.h"

namespace kest::media_views {

VideoView::VideoView(QQuickItem* parent) : QQuickItem(parent) {
  connect(&frames_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    if (output_) VideoOutputPool::show(*output_, frame);
  });
}

VideoView::~VideoView() {
  giveOutputBack();
}

void VideoView::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) {
    if (data.boolValue)
      takeOutputWhenShown();
    else
      giveOutputBack();
  } else if (change == ItemSceneChange) {
    // Leaving a window, the output has left it already (children go first): it is destroyed.
    giveOutputBack();
    // Does nothing when the view has just left its window, as window() is null then; after a move
    // to another window it borrows from that window's pool.
    takeOutputWhenShown();
  }
}

void VideoView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (output_) output_->setSize(size());
}

void VideoView::takeOutputWhenShown() {
  QQmlEngine* engine = qmlEngine(this);
  if (output_ || !window() || !isVisible() || !engine) return;
  output_ = VideoOutputPool::of(*window()).take(*this, *engine);
  if (!output_) return;
  output_->setPosition({0, 0});
  output_->setSize(size());
  // The sink keeps its latest frame, so a paused clip shows its picture again without waiting for
  // a new frame.
  if (frames_.videoFrame().isValid()) VideoOutputPool::show(*output_, frames_.videoFrame());
}

void VideoView::giveOutputBack() {
  QQuickItem* output = output_;
  output_ = nullptr;
  VideoOutputPool::giveBack(output);
}

}  // namespace kest::media_views
