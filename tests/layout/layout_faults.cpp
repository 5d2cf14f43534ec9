#include "layout_faults.h"

#include <QQuickItem>
#include <algorithm>

#include "accessible_controls.h"
#include "ui_driver.h"

namespace kest::test {
namespace {

// Antialiased edges and rounding of text metrics: less than this is no fault.
constexpr qreal kSlack = 1.5;

QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString showRect(const QRectF& r) {
  return QStringLiteral("(%1,%2 %3x%4)")
      .arg(r.x(), 0, 'f', 0)
      .arg(r.y(), 0, 'f', 0)
      .arg(r.width(), 0, 'f', 0)
      .arg(r.height(), 0, 'f', 0);
}

bool covers(const QRectF& outer, const QRectF& inner) {
  return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool scrollable(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") && item->property("interactive").toBool();
}

// How far `rect` moves along one axis when a scrolling area with this geometry scrolls it as far
// into [low, high] as its content allows; `position` is contentX or contentY.
qreal scrollShift(qreal rectLow, qreal rectHigh, qreal low, qreal high, qreal position,
                  qreal first, qreal last) {
  qreal shift = 0;
  if (rectLow < low || rectHigh - rectLow > high - low)
    shift = low - rectLow;
  else if (rectHigh > high)
    shift = high - rectHigh;
  // Content moves by -shift: clamp the new position to the scrolling range.
  const qreal target = std::clamp(position - shift, first, std::max(first, last));
  return position - target;
}

// `rect` moved as far into `flickable`'s view (the part in the window, or all of it while the
// scrolling areas around it have it out of the window) as the flickable can scroll.
QRectF scrolledInto(const QQuickItem* flickable, const QRectF& rect, const QRectF& window) {
  QRectF view = sceneRect(flickable).intersected(window);
  if (view.isEmpty()) view = sceneRect(flickable);
  const auto range = [&](const char* position, const char* origin, const char* content,
                         const char* before, const char* after, qreal size) {
    const qreal first = flickable->property(origin).toReal() - flickable->property(before).toReal();
    const qreal last = flickable->property(origin).toReal() + flickable->property(content).toReal() +
                       flickable->property(after).toReal() - size;
    return std::pair{flickable->property(position).toReal(), std::pair{first, last}};
  };
  const auto [x, xRange] =
      range("contentX", "originX", "contentWidth", "leftMargin", "rightMargin", flickable->width());
  const auto [y, yRange] =
      range("contentY", "originY", "contentHeight", "topMargin", "bottomMargin", flickable->height());
  const qreal dx =
      scrollShift(rect.left(), rect.right(), view.left(), view.right(), x, xRange.first, xRange.second);
  const qreal dy =
      scrollShift(rect.top(), rect.bottom(), view.top(), view.bottom(), y, yRange.first, yRange.second);
  return rect.translated(dx, dy);
}

// Where an item's `rect` is seen: as it stands, or at best (`scroll`) once every scrolling area
// around `item` has scrolled it into view; cut by every clipping item around it and the window.
struct Reach {
  QRectF moved;  // the whole rect, scrolled
  QRectF seen;   // the part of it that shows
  bool hidden = false;  // a clipping item around it hides all of it, as a closed panel its content

  [[nodiscard]] bool cut() const {
    return seen.width() < moved.width() - kSlack || seen.height() < moved.height() - kSlack;
  }
};

Reach reach(const QQuickItem* item, QRectF rect, const QRectF& window, bool scroll) {
  QRectF seen = rect;
  for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
    if (scroll && scrollable(around)) {
      const QRectF moved = scrolledInto(around, rect, window);
      seen.translate(moved.topLeft() - rect.topLeft());
      rect = moved;
    }
    if (around->clip()) {
      seen = seen.intersected(sceneRect(around));
      if (seen.isEmpty()) return {rect, seen, true};
    }
  }
  return {rect, seen.intersected(window), false};
}

// Whether `item` can be scrolled off `other`, as content scrolls out from under a button floating
// over it: a scrolling area around it, and not around `other`, has room to move it clear.
bool scrollsClear(const QQuickItem* item, const QRectF& rect, const QQuickItem* other,
                  const QRectF& otherRect) {
  for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
    if (!scrollable(around) || around->isAncestorOf(other)) continue;
    const qreal y = around->property("contentY").toReal();
    const qreal first = around->property("originY").toReal() - around->property("topMargin").toReal();
    const qreal last = around->property("originY").toReal() +
                       around->property("contentHeight").toReal() +
                       around->property("bottomMargin").toReal() - around->height();
    const qreal up = std::max(0.0, last - y);     // content moves up by this much at most
    const qreal down = std::max(0.0, y - first);  // and down by this much
    if (up >= rect.bottom() - otherRect.top() || down >= otherRect.bottom() - rect.top())
      return true;
  }
  return false;
}

// The layer an item is drawn in: the popup it belongs to, or the page.
const QQuickItem* layerOf(const QQuickItem* item) {
  for (; item; item = item->parentItem())
    if (item->inherits("QQuickPopupItem")) return item;
  return nullptr;
}

bool faded(const QQuickItem* item) {
  qreal opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity <= 0.01;
}

struct Drawn {
  const QQuickItem* item;
  QString text;
  QRectF seen;  // where it is drawn now, in window coordinates, cut by clipping items
};

}  // namespace

QString LayoutFault::describe() const {
  return QStringLiteral("%1: '%2' at %3").arg(what, text, showRect(rect));
}

std::vector<LayoutFault> layoutFaults(QQuickWindow& window) {
  const QRectF windowRect(0, 0, window.width(), window.height());
  std::vector<LayoutFault> faults;
  std::vector<Drawn> drawn;

  for (const auto& shown : demo::UiDriver(window).shownTexts()) {
    const QQuickItem* item = shown.item;
    if (faded(item)) continue;
    // The glyphs as laid out, which may reach past the item's own box.
    const QRectF painted = item->mapRectToScene(item->boundingRect());
    const auto elide = item->property("elide");
    const bool ellipsis = elide.isValid() && elide.toInt() != Qt::ElideNone;
    if (item->property("truncated").toBool() && !ellipsis)
      faults.push_back({"text cut off without an ellipsis", shown.text, painted});
    const QRectF glyphs = item->clip() ? painted.intersected(shown.rect) : painted;
    if (item->clip() && !covers(shown.rect, painted))
      faults.push_back({"text cut off by its own box", shown.text, painted});
    const Reach best = reach(item, glyphs, windowRect, true);
    if (best.hidden) continue;
    if (best.cut()) faults.push_back({"text cut off", shown.text, best.moved});
    // Texts overlap as they stand, not scrolled.
    drawn.push_back({item, shown.text, reach(item, glyphs, windowRect, false).seen});
  }

  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      if (layerOf(drawn[i].item) != layerOf(drawn[j].item)) continue;
      const QRectF both = drawn[i].seen.intersected(drawn[j].seen);
      if (both.width() <= kSlack || both.height() <= kSlack) continue;
      if (scrollsClear(drawn[i].item, drawn[i].seen, drawn[j].item, drawn[j].seen) ||
          scrollsClear(drawn[j].item, drawn[j].seen, drawn[i].item, drawn[i].seen))
        continue;
      faults.push_back({"texts overlap", drawn[i].text + "' and '" + drawn[j].text, both});
    }

  for (const ShownControl& control : shownControls(window.contentItem())) {
    if (faded(control.item)) continue;
    const QRectF rect = sceneRect(control.item);
    if (rect.isEmpty()) continue;
    const Reach best = reach(control.item, rect, windowRect, true);
    if (!best.hidden && best.cut())
      faults.push_back({"control out of reach", control.label(), rect});
  }
  return faults;
}

}  // namespace kest::test
