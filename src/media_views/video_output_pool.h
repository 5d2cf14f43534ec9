// The VideoOutputs of one window that no view holds: kept in the window, hidden, so that a view
// taking one does not make the media back end set up its graphics again (see VideoView).
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVideoFrame>
#include <vector>

namespace kest::media_views {

class VideoOutputPool : public QObject {
  Q_OBJECT

 public:
  // How many unused outputs a window keeps; more are destroyed when given back.
  static constexpr std::size_t kKept = 2;
  // The object name of the hidden item that the kept outputs wait in.
  static constexpr char kParkingName[] = "videoOutputParking";

  // The window's pool, made on first use; it goes with the window.
  static VideoOutputPool& of(QQuickWindow& window);

  // An output for `view` (made in `engine` when none is kept), a visual and owned child of it.
  [[nodiscard]] QQuickItem* take(QQuickItem& view, QQmlEngine& engine);
  // Makes an output in `engine` and keeps it unless one is kept already, so that the first view
  // to show takes it made.
  void prepare(QQmlEngine& engine);
  // Takes `output` back into the pool of the window it is in, emptied; destroyed when it is in
  // no window (it left with its view) or that window keeps enough.
  static void giveBack(QQuickItem* output);
  // Shows `frame` in `output` (an empty frame empties it).
  static void show(QQuickItem& output, const QVideoFrame& frame);

  [[nodiscard]] std::size_t kept() const { return kept_.size(); }

 private:
  explicit VideoOutputPool(QQuickWindow& window);
  [[nodiscard]] QQuickItem* make(QQmlEngine& engine);
  void park(QQuickItem& output);

  QQuickWindow& window_;
  QPointer<QQuickItem> parking_;
  QPointer<QQmlComponent> component_;
  std::vector<QPointer<QQuickItem>> kept_;
};

}  // namespace kest::media_views
