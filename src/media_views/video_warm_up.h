// `VideoWarmUp { when: ... }`: placed in a list whose rows open a page playing video, it readies
// the media back end for that page once per process (see media/video_back_end_warm_up.h) and
// makes the window a video output to lend (see VideoOutputPool), so the first video page does
// neither while it opens. It waits for `when` (the list shown and holding still), then for the
// window's next frame and the idle turn after it; `when` turning false before then puts it off
// until it holds again. A session that never shows such a list pays nothing.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace kest::media_views {

class VideoWarmUp : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged FINAL)

 public:
  explicit VideoWarmUp(QQuickItem* parent = nullptr);

  [[nodiscard]] bool when() const { return when_; }
  void setWhen(bool when);

 signals:
  void whenChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void armForNextFrame();
  void warmUpIfStill();

  bool when_ = false;
  bool armed_ = false;
};

}  // namespace kest::media_views
