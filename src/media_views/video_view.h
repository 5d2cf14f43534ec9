// Where a player's pictures are drawn: a QML VideoOutput that the view borrows from its window.
//
// A VideoOutput that enters a window makes the media back end set up its graphics for it (with
// GStreamer on OpenGL a GL context on a thread of its own: about 50 ms on the GUI thread). The
// views of a window therefore share its outputs: a view that is hidden (a page covered or sliding
// away) or destroyed while in the window gives its output back, and the next view to show takes
// it, moving it between items of the same window, which costs nothing. A view that leaves the
// window with its output (a loader dropping it) lets that output go with it.
//
// Frames go to the view's own `videoSink` (what a FrameRelay writes to) and on to the output it
// holds; an output given back is emptied first, so no view shows another's last picture.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QVideoSink>

namespace kest::media_views {

class VideoView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVideoSink* videoSink READ videoSink CONSTANT)

 public:
  explicit VideoView(QQuickItem* parent = nullptr);
  ~VideoView() override;

  [[nodiscard]] QVideoSink* videoSink() { return &frames_; }
  // The output drawing this view's pictures now; null while the view is hidden or out of a window.
  [[nodiscard]] QQuickItem* output() const { return output_; }

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void takeOutputWhenShown();
  void giveOutputBack();

  QVideoSink frames_;
  QPointer<QQuickItem> output_;
};

}  // namespace kest::media_views
