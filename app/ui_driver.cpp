#include "ui_driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>

namespace kest::demo {
namespace {

// Shown means visible, not faded out, and at least partly inside the window.
bool isShown(const QQuickItem* item, const QRectF& rect, const QRectF& window) {
  if (!item->isVisible() || rect.isEmpty() || !rect.intersects(window)) return false;
  qreal opacity = 1;
  // An item's opacity does not include its parents', so they are multiplied: an item at 1 inside a
  // parent at 0 counts as hidden.
  for (const QQuickItem* i = item; i; i = i->parentItem()) opacity *= i->opacity();
  return opacity > 0.01;
}

QString displayedText(const QQuickItem* item) {
  // Read by property name because the Qt Quick text classes are not public C++ types.
  QString text = item->property("text").toString();
  const QFont font = item->property("font").value<QFont>();
  if (font.capitalization() == QFont::AllUppercase) text = text.toUpper();
  if (font.capitalization() == QFont::AllLowercase) text = text.toLower();
  // A line break becomes a backslash and an n, so a text fills one line of a dump and a script
  // line can name it.
  return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// A text's shadow draws a copy of it under an item named "textShadow": part of the text above it.
bool isShadowCopy(const QQuickItem* item) {
  for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
    if (around->objectName() == QLatin1String("textShadow")) return true;
  return false;
}

// Visits a parent before its children and skips the whole subtree of an invisible item.
void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  if (!item->isVisible()) return;
  visit(item);
  for (QQuickItem* child : item->childItems()) collect(child, visit);
}

// A popup in its enter or exit transition is visible but not (or no longer) opened.
bool popupsAtRest(QQuickItem* root) {
  bool moving = false;
  collect(root, [&](QQuickItem* item) {
    // A popup is a QObject but not an item, so it is looked for among children() and would be
    // missed in childItems().
    for (const QObject* child : item->children()) {
      if (child->inherits("QQuickPopup") &&
          child->property("visible").toBool() != child->property("opened").toBool())
        moving = true;
    }
  });
  return !moving;
}

}  // namespace

// Depth first, and unlike collect it also looks into invisible items.
QQuickItem* findNamed(QQuickItem* root, const QString& name) {
  if (!root) return nullptr;
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = findNamed(child, name)) return found;
  return nullptr;
}

std::vector<UiDriver::Shown> UiDriver::shownTexts() const {
  std::vector<Shown> shown;
  collect(window_.contentItem(), [&](QQuickItem* item) {
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")) return;
    if (isShadowCopy(item)) return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QString text = displayedText(item);
    if (!text.isEmpty() && isShown(item, rect, windowRect())) shown.push_back({item, rect, text});
  });
  std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
    // Rounding keeps texts on one line together: tops of 9.8 and 10.2 both become 10, and the left
    // edge decides.
    const qreal ay = std::round(a.rect.top()), by = std::round(b.rect.top());
    return ay != by ? ay < by : a.rect.left() < b.rect.left();
  });
  return shown;
}

std::vector<QString> UiDriver::visibleTexts() const {
  std::vector<QString> texts;
  for (const auto& s : shownTexts()) texts.push_back(s.text);
  return texts;
}

bool UiDriver::tapText(const QString& text) {
  if (!waitForPagesAtRest(kTapWaitMs)) return false;
  // Takes the first match in tree order, inside the window or not; the search below then picks
  // among the shown ones in reading order.
  scrollIntoWindow([&](const QQuickItem* item) {
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) &&
           !isShadowCopy(item) && displayedText(item) == text;
  });
  return tapWhenStill([&]() -> const QQuickItem* {
    for (const auto& s : shownTexts())
      if (s.text == text) return s.item;
    return nullptr;
  });
}

bool UiDriver::tapObject(const QString& name) {
  if (!waitForPagesAtRest(kTapWaitMs)) return false;
  scrollIntoWindow([&](const QQuickItem* item) { return item->objectName() == name; });
  return tapWhenStill([&]() -> const QQuickItem* {
    const QQuickItem* target = nullptr;
    collect(window_.contentItem(), [&](QQuickItem* item) {
      // With several shown items of one name, the first in tree order is taken.
      if (target || item->objectName() != name) return;
      const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      if (isShown(item, rect, windowRect())) target = item;
    });
    return target;
  });
}

QRectF UiDriver::reachableRect(const QQuickItem& item) const {
  const auto sceneRect = [](const QQuickItem& i) {
    return i.mapRectToScene(QRectF(0, 0, i.width(), i.height()));
  };
  // Becomes empty when the window or a clipping ancestor hides the item entirely, which
  // tapWhenStill treats as not yet tappable.
  QRectF rect = sceneRect(item).intersected(windowRect());
  for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem())
    if (around->clip()) rect = rect.intersected(sceneRect(*around));
  return rect;
}

bool UiDriver::tapWhenStill(const std::function<const QQuickItem*()>& find) {
  if (!find()) return false;
  QDeadlineTimer deadline(kTapWaitMs);
  QElapsedTimer still;
  QRectF last;
  while (!deadline.hasExpired()) {
    // Looked up again on each pass, since the event loop run by qWait may have destroyed or
    // replaced the item.
    const QQuickItem* target = find();
    const QRectF rect = target ? reachableRect(*target) : QRectF();
    // Any change restarts the clock, including the target vanishing, which gives an empty
    // rectangle. If the last move is seen at 250 ms, the tap comes no earlier than 350 ms.
    if (rect != last || !still.isValid()) {
      last = rect;
      still.start();
    } else if (!rect.isEmpty() && still.elapsed() >= kStillMs) {
      tapAt(rect.center());
      return true;
    }
    QTest::qWait(10);
  }
  return false;
}

// A control partly out of the window is tapped in the middle of the part that shows.
QRectF UiDriver::windowRect() const {
  return {0, 0, qreal(window_.width()), qreal(window_.height())};
}

// Moves content vertically only, through contentY, and does nothing when no visible item matches.
void UiDriver::scrollIntoWindow(const std::function<bool(const QQuickItem*)>& matches) {
  QQuickItem* target = nullptr;
  collect(window_.contentItem(), [&](QQuickItem* item) {
    if (!target && matches(item)) target = item;
  });
  if (!target) return;
  bool scrolled = false;
  // Goes from the innermost area outwards, measuring the target anew for each, so an outer area
  // corrects only what the inner ones left.
  for (QQuickItem* area = target->parentItem(); area; area = area->parentItem()) {
    if (!area->inherits("QQuickFlickable") || !area->property("interactive").toBool()) continue;
    const QRectF rect = target->mapRectToItem(area, QRectF(0, 0, target->width(), target->height()));
    // The part of the area inside the window, in the area's own coordinates.
    const QRectF view =
        QRectF(0, 0, area->width(), area->height()).intersected(area->mapRectFromScene(windowRect()));
    qreal move = 0;  // how far the content moves up
    if (rect.bottom() > view.bottom()) move = rect.bottom() - view.bottom();
    // The top wins when both edges cannot fit. With a view of 0 to 600, an item at 700 to 750
    // moves by 150; one at 700 to 1400 would need 800, which puts its top at -100, so it moves by
    // 700 instead. An item above the view gets a negative move.
    if (rect.top() - move < view.top()) move = rect.top() - view.top();
    if (move == 0) continue;
    const qreal first = area->property("originY").toReal();
    const qreal last = first + area->property("contentHeight").toReal() - area->height();
    const qreal y = area->property("contentY").toReal();
    // Stays within the scroll range: content of 1000 in an area of 600 with origin 0 stops at 400.
    // For content shorter than the area, last falls below first, and the max keeps the bounds in
    // the order std::clamp requires.
    area->setProperty("contentY", std::clamp(y + move, first, std::max(first, last)));
    scrolled = true;
  }
  if (scrolled) QTest::qWait(50);  // lets the moved content be drawn before the tap
}

void UiDriver::tapAt(QPointF point) {
  lastTapAt_ = std::chrono::steady_clock::now();
  if (tapsByTouch_)
    touchTap(point);
  else
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

QPointingDevice* UiDriver::touchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

void UiDriver::touchTap(QPointF point) {
  fingerAt_ = point.toPoint();
  QTest::touchEvent(&window_, touchScreen()).press(0, fingerAt_, &window_);
  QTest::qWait(50);
  touchRelease();
}

void UiDriver::touchMove(QPointF from, QPointF to, int durationMs) {
  constexpr int kStepMs = 16;  // one move a frame, as a touch screen reports them
  const int steps = std::max(1, durationMs / kStepMs);
  for (int step = 1; step <= steps; ++step) {
    QTest::qWait(kStepMs);
    fingerAt_ = (from + (to - from) * step / steps).toPoint();
    QTest::touchEvent(&window_, touchScreen()).move(0, fingerAt_, &window_);
  }
}

void UiDriver::touchMoveAndHold(QPointF from, QPointF to, int durationMs) {
  fingerAt_ = from.toPoint();
  QTest::touchEvent(&window_, touchScreen()).press(0, fingerAt_, &window_);
  touchMove(from, to, durationMs);
}

void UiDriver::touchRelease() {
  QTest::touchEvent(&window_, touchScreen()).release(0, fingerAt_, &window_);
  QTest::qWait(20);
}

void UiDriver::touchDrag(QPointF from, QPointF to, int durationMs) {
  touchMoveAndHold(from, to, durationMs);
  touchHoldAndRelease();
}

void UiDriver::touchHoldAndRelease() {
  // Held still, so that the finger leaves without speed: Qt reads it from the last moves.
  QTest::qWait(300);
  QTest::touchEvent(&window_, touchScreen()).move(0, fingerAt_, &window_);
  touchRelease();
}

void UiDriver::touchFlick(QPointF from, QPointF to) {
  fingerAt_ = from.toPoint();
  QTest::touchEvent(&window_, touchScreen()).press(0, fingerAt_, &window_);
  touchMove(from, to, 100);
  touchRelease();
}

bool UiDriver::waitForText(const QString& text, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    const auto texts = visibleTexts();
    // Checked before the deadline, so even a time-out of 0 looks once.
    if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(10);
  }
}

bool UiDriver::waitForPagesAtRest(int timeoutMs) {
  const QQuickItem* stack = findNamed(window_.contentItem(), QStringLiteral("pageStack"));
  if (!stack) return false;
  QDeadlineTimer deadline(timeoutMs);
  while (stack->property("busy").toBool() || !popupsAtRest(window_.contentItem())) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

bool UiDriver::screenshot(const QString& path) {
  // The image format follows from the suffix of the path; false when the image cannot be saved.
  return window_.grabWindow().save(path);
}

}  // namespace kest::demo
