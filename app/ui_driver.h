// Reads and operates the module's window the way a person would: the texts on screen in
// reading order, taps on a text or a named control (by mouse, or by finger on a touch screen),
// drags and flicks of a finger, screenshots.
#pragma once

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

namespace kest::demo {

// The first item under `root` (itself included) whose objectName is `name`; null when none.
[[nodiscard]] QQuickItem* findNamed(QQuickItem* root, const QString& name);

class UiDriver {
 public:
  explicit UiDriver(QQuickWindow& window) : window_(window) {}

  // Every text shown, top to bottom then left to right, with capitals applied as displayed.
  [[nodiscard]] std::vector<QString> visibleTexts() const;
  // Taps the first shown text (in reading order) that reads exactly `text`, once the pages are at
  // rest (waitForPagesAtRest, at most kTapWaitMs), as a person taps what has settled; a text
  // laid out beyond the window is scrolled into it first, as a person scrolls to it. The tap
  // goes to the middle of the part of it that shows (not cut off by a clipping item around it)
  // once that part has held still for kStillMs: a tile opening around it, or a list settling,
  // moves or uncovers it for a while. False when there is no such text then, or the pages did
  // not come to rest, or it did not hold still within kTapWaitMs.
  bool tapText(const QString& text);
  // Taps the shown item whose objectName is `name`, once the pages are at rest, scrolling it into
  // the window first when it lies beyond; as tapText.
  bool tapObject(const QString& name);
  static constexpr int kTapWaitMs = 10000;
  static constexpr int kStillMs = 100;
  // Spins the event loop until `text` is shown, at most `timeoutMs`.
  bool waitForText(const QString& text, int timeoutMs);
  // Spins the event loop, at most `timeoutMs`, until the page stack (objectName "pageStack") is
  // at rest: no page sliding in or out (each page is made whole in the turn it is pushed) and no
  // dialog opening or closing (a closing modal dialog still takes the taps meant for the page).
  // False when it is not by then or there is no stack.
  bool waitForPagesAtRest(int timeoutMs);
  bool screenshot(const QString& path);

  // Whether tapText and tapObject tap with a finger on a touch screen rather than click the mouse.
  void setTapsByTouch(bool byTouch) { tapsByTouch_ = byTouch; }
  // One finger touching the window at `point` (window coordinates) and lifted.
  void touchTap(QPointF point);
  // One finger put down at `from`, moved to `to` in even steps over `durationMs`, held still there
  // for a moment (so that it is let go without speed) and lifted.
  void touchDrag(QPointF from, QPointF to, int durationMs = 400);
  // One finger swept from `from` to `to` in a tenth of a second and lifted while still moving.
  void touchFlick(QPointF from, QPointF to);
  // A finger put down at `from` and moved to `to` over `durationMs`, not yet lifted: what the
  // window shows mid-drag. touchRelease lifts it where it is; touchHoldAndRelease holds it still
  // for a moment first, so that it leaves without speed.
  void touchMoveAndHold(QPointF from, QPointF to, int durationMs = 400);
  void touchRelease();
  void touchHoldAndRelease();
  // The touch screen the driver's fingers touch.
  [[nodiscard]] static QPointingDevice* touchScreen();
  // When the last tap was given (tapText and tapObject wait first, so a caller that needs the
  // moment of the tap itself reads it here).
  [[nodiscard]] std::chrono::steady_clock::time_point lastTapAt() const { return lastTapAt_; }

  struct Shown {
    QQuickItem* item;
    QRectF rect;  // in window coordinates
    QString text;
  };
  // The texts of visibleTexts() with their items.
  [[nodiscard]] std::vector<Shown> shownTexts() const;

 private:
  [[nodiscard]] QRectF windowRect() const;
  // Scrolls the scrolling areas around the first visible item that `matches` so that it lies in
  // the window, when it does not already.
  void scrollIntoWindow(const std::function<bool(const QQuickItem*)>& matches);
  void tapAt(QPointF point);
  // The part of `item` a tap reaches: its rectangle cut by the window and by every clipping item
  // around it.
  [[nodiscard]] QRectF reachableRect(const QQuickItem& item) const;
  // Taps what `find` finds once its reachable part holds still (see tapText); false at once when
  // it finds nothing at first.
  bool tapWhenStill(const std::function<const QQuickItem*()>& find);

  // Moves the finger that is down from `from` to `to` in steps over `durationMs`.
  void touchMove(QPointF from, QPointF to, int durationMs);

  QQuickWindow& window_;
  std::chrono::steady_clock::time_point lastTapAt_;
  bool tapsByTouch_ = false;
  QPoint fingerAt_;  // where the finger that is down touches
};

}  // namespace kest::demo
