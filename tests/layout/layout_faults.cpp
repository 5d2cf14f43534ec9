#include "layout_faults.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <limits>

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

// Whether an item draws nothing of its content beyond its box: it clips, or draws it into a
// layer of its size (rounded corners).
bool clips(const QQuickItem* item) {
  if (item->clip()) return true;
  const auto* layer = qvariant_cast<QObject*>(item->property("layer"));
  return layer && layer->property("enabled").toBool();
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
    if (clips(around)) {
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

bool isShadowCopy(const QQuickItem* item) {
  for (; item; item = item->parentItem())
    if (item->objectName() == QLatin1String("textShadow")) return true;
  return false;
}

// What a person sees on a page, one item each: a text, a picture, a video or a control.
struct Leaf {
  const QQuickItem* item;
  QString kind;   // "text", "picture", "video", "control"
  QString label;  // the text, the picture's source, the control's description
  QRectF rect;    // what it draws, in window coordinates (a text's glyphs)
  // The item that spans the leaf with what belongs to it: a control with its label and icon, a
  // text or picture itself. Leaves under one piece are drawn over each other by design.
  const QQuickItem* piece;
};

// The item that spans a control: the one that speaks for it, grown to the items around it that
// have its very box (a tap surface filling its button).
const QQuickItem* pieceOf(const ShownControl& control) {
  const QQuickItem* piece = control.speaker ? control.speaker : control.item;
  const QRectF box = sceneRect(control.item);
  for (const QQuickItem* around = piece->parentItem(); around && around->parentItem();
       around = around->parentItem()) {
    if (!covers(box, sceneRect(around))) break;
    piece = around;
  }
  return piece;
}

// A picture drawn straight from an image's texture by a shader (rounded corners): the image it draws.
const QQuickItem* drawnImage(const QQuickItem* item) {
  if (!item->inherits("QQuickShaderEffect")) return nullptr;
  const auto* source = qvariant_cast<QQuickItem*>(item->property("source"));
  return source && source->inherits("QQuickImage") ? source : nullptr;
}

void collectPictures(const QQuickItem* item, std::vector<Leaf>& leaves) {
  if (!item->isVisible() || isShadowCopy(item)) return;
  const QQuickItem* image = item->inherits("QQuickImage") ? item : drawnImage(item);
  if (image && image->property("status").toInt() == 1 /* Ready */ && item->width() > 0 &&
      item->height() > 0)
    leaves.push_back({item, "picture", image->property("source").toUrl().fileName(),
                      sceneRect(item), item});
  if (item->inherits("QQuickVideoOutput"))
    leaves.push_back({item, "video", item->objectName(), sceneRect(item), item});
  for (const QQuickItem* child : item->childItems()) collectPictures(child, leaves);
}

// A picture or video cropped to fill its frame: the nearest clipping item around it lies wholly
// within it.
bool croppedToFill(const Leaf& leaf) {
  if (leaf.kind != "picture" && leaf.kind != "video") return false;
  for (const QQuickItem* around = leaf.item->parentItem(); around; around = around->parentItem())
    if (clips(around)) return covers(leaf.rect, sceneRect(around));
  return false;
}

// A mark placed on a picture by design (a completion mark on its corner): it or an item around
// it has a `badge` property that is true.
bool onBadge(const QQuickItem* item) {
  for (; item; item = item->parentItem())
    if (item->property("badge").toBool()) return true;
  return false;
}

// Whether two leaves are parts of one piece: a control's label, icon or picture, a text over a
// picture within the same control, a badge on a picture.
bool onePiece(const Leaf& a, const Leaf& b) {
  const auto within = [](const QQuickItem* piece, const QQuickItem* item) {
    return piece == item || piece->isAncestorOf(item);
  };
  const auto isPicture = [](const Leaf& leaf) { return leaf.kind == "picture" || leaf.kind == "video"; };
  if ((isPicture(a) && onBadge(b.item)) || (isPicture(b) && onBadge(a.item))) return true;
  return a.piece == b.piece || within(a.piece, b.item) || within(b.piece, a.item) ||
         within(a.item, b.item) || within(b.item, a.item);
}

// The words of a text that its lines break inside of, as the item lays it out (its text, font,
// width and wrap mode), each with the width it alone takes.
std::vector<std::pair<QString, qreal>> wordsBrokenInside(const QQuickItem* item) {
  const int wrap = item->property("wrapMode").toInt();
  // Text.WrapAnywhere and Text.Wrap may break a word; rich text and Markdown are laid out
  // otherwise.
  const int format = item->property("textFormat").toInt();
  if ((wrap != 3 && wrap != 4) || format == 1 /* RichText */ || format == 3 /* MarkdownText */)
    return {};
  QString text = item->property("text").toString();
  // Styled text (Text.StyledText, or markup in Text.AutoText) colours its pieces in one font.
  if (format == 4 /* StyledText */ || (format == 2 /* AutoText */ && Qt::mightBeRichText(text)))
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
  const QFont font = item->property("font").value<QFont>();
  const qreal width = item->width() - item->property("leftPadding").toReal() -
                      item->property("rightPadding").toReal();
  if (width <= 0 || text.isEmpty()) return {};
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wrap == 3 ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<int> ends;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ends.push_back(line.textStart() + line.textLength());
  }
  layout.endLayout();
  // Lines past the last one shown are not drawn.
  const int shown = std::min<int>(int(ends.size()), item->property("lineCount").toInt());
  const auto inWord = [&](int at) { return at >= 0 && at < text.size() && text[at].isLetterOrNumber(); };
  std::vector<std::pair<QString, qreal>> broken;
  for (int i = 0; i + 1 < shown; ++i) {
    const int end = ends[std::size_t(i)];
    if (!inWord(end - 1) || !inWord(end)) continue;
    int first = end - 1, last = end;
    while (inWord(first - 1)) --first;
    while (inWord(last + 1)) ++last;
    const QString word = text.mid(first, last - first + 1);
    broken.push_back({word, QFontMetricsF(font).horizontalAdvance(word)});
  }
  return broken;
}

// Whether a popup that fills the window is open: the page under it is not seen.
bool pageCovered(const QQuickItem* item, const QRectF& window) {
  if (!item->isVisible()) return false;
  if (item->inherits("QQuickPopupItem"))
    return !faded(item) && covers(sceneRect(item), window) && covers(window, sceneRect(item));
  for (const QQuickItem* child : item->childItems())
    if (pageCovered(child, window)) return true;
  return false;
}

// Items marked `docked` (the bars and buttons pinned to a page's foot): the content scrolls under
// them.
void collectDocked(const QQuickItem* item, std::vector<const QQuickItem*>& docked) {
  if (!item->isVisible()) return;
  if (item->property("docked").toBool() && !faded(item)) docked.push_back(item);
  for (const QQuickItem* child : item->childItems()) collectDocked(child, docked);
}

// Whether `a` is drawn over `b`: later in the tree where neither holds the other (z aside, which
// the module's pages do not use across pieces).
bool drawnOver(const QQuickItem* a, const QQuickItem* b) {
  std::vector<const QQuickItem*> pathA, pathB;
  for (const QQuickItem* at = a; at; at = at->parentItem()) pathA.insert(pathA.begin(), at);
  for (const QQuickItem* at = b; at; at = at->parentItem()) pathB.insert(pathB.begin(), at);
  std::size_t i = 0;
  while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
  if (i == 0 || i >= pathA.size() || i >= pathB.size()) return false;
  const auto siblings = pathA[i - 1]->childItems();
  const auto zOf = [](const QQuickItem* item) { return item->z(); };
  if (zOf(pathA[i]) != zOf(pathB[i])) return zOf(pathA[i]) > zOf(pathB[i]);
  return siblings.indexOf(const_cast<QQuickItem*>(pathA[i])) >
         siblings.indexOf(const_cast<QQuickItem*>(pathB[i]));
}

}  // namespace

QString LayoutFault::describe() const {
  return QStringLiteral("%1: '%2' at %3").arg(what, text, showRect(rect));
}

std::vector<LayoutFault> layoutFaults(QQuickWindow& window) {
  const QRectF windowRect(0, 0, window.width(), window.height());
  // A word alone wider than this cannot have a line of its own on a page inset by 24.
  const qreal widestLine = windowRect.width() - 48;
  std::vector<LayoutFault> faults;
  std::vector<Leaf> leaves;

  for (const auto& shown : demo::UiDriver(window).shownTexts()) {
    const QQuickItem* item = shown.item;
    if (faded(item)) continue;
    // The glyphs as laid out, which may reach past the item's own box.
    const QRectF painted = item->mapRectToScene(item->boundingRect());
    const auto elide = item->property("elide");
    const bool ellipsis = elide.isValid() && elide.toInt() != Qt::ElideNone;
    if (item->property("truncated").toBool()) {
      if (!ellipsis)
        faults.push_back({"text cut off without an ellipsis", shown.text, painted});
      // Only a text given a number of lines may end in an ellipsis.
      else if (item->property("maximumLineCount").toInt() == std::numeric_limits<int>::max())
        faults.push_back({"text elided", shown.text, painted});
    }
    // A word longer than its line runs out of the box of a text that wraps only at words.
    if (item->property("contentWidth").toReal() > item->width() + kSlack)
      faults.push_back({"text wider than its box", shown.text, painted});
    for (const auto& [word, wordWidth] : wordsBrokenInside(item))
      if (wordWidth <= widestLine)
        faults.push_back({"word broken inside", word + "' in '" + shown.text, painted});
    const QRectF glyphs = item->clip() ? painted.intersected(shown.rect) : painted;
    if (item->clip() && !covers(shown.rect, painted))
      faults.push_back({"text cut off by its own box", shown.text, painted});
    leaves.push_back({item, "text", shown.text, glyphs, item});
  }
  collectPictures(window.contentItem(), leaves);
  std::vector<const QQuickItem*> controlPieces;
  for (const ShownControl& control : shownControls(window.contentItem())) {
    leaves.push_back({control.item, "control", control.label(), sceneRect(control.item),
                      pieceOf(control)});
    controlPieces.push_back(leaves.back().piece);
  }
  // A text or picture inside a control belongs to the innermost control around it.
  for (Leaf& leaf : leaves)
    if (leaf.kind != "control")
      for (const QQuickItem* piece : controlPieces)
        if (piece->isAncestorOf(leaf.item) &&
            (leaf.piece == leaf.item || leaf.piece->isAncestorOf(piece)))
          leaf.piece = piece;

  // Each leaf where it can best be seen, and where it stands now; none of a page under a popup
  // that fills the window.
  const bool covered = pageCovered(window.contentItem(), windowRect);
  std::vector<Leaf> drawn;
  for (const Leaf& leaf : leaves) {
    if (faded(leaf.item) || leaf.rect.isEmpty() || (covered && !layerOf(leaf.item))) continue;
    const Reach best = reach(leaf.item, leaf.rect, windowRect, true);
    if (best.hidden) continue;
    if (best.cut() && !croppedToFill(leaf))
      faults.push_back({leaf.kind == "control" ? QString("control out of reach")
                                               : leaf.kind + " cut off",
                        leaf.label, leaf.kind == "control" ? leaf.rect : best.moved});
    const Reach now = reach(leaf.item, leaf.rect, windowRect, false);
    if (!now.hidden && !now.seen.isEmpty()) drawn.push_back({leaf.item, leaf.kind, leaf.label, now.seen, leaf.piece});
  }

  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const Leaf& a = drawn[i];
      const Leaf& b = drawn[j];
      if (layerOf(a.item) != layerOf(b.item) || onePiece(a, b)) continue;
      const QRectF both = a.rect.intersected(b.rect);
      if (both.width() <= kSlack || both.height() <= kSlack) continue;
      if (scrollsClear(a.item, a.rect, b.item, b.rect) || scrollsClear(b.item, b.rect, a.item, a.rect))
        continue;
      faults.push_back({a.kind == "text" && b.kind == "text" ? QString("texts overlap")
                                                             : a.kind + " and " + b.kind + " overlap",
                        a.label + "' and '" + b.label, both});
    }

  std::vector<const QQuickItem*> docked;
  collectDocked(window.contentItem(), docked);
  for (const QQuickItem* bar : docked) {
    const QRectF barRect = sceneRect(bar);
    for (const Leaf& leaf : drawn) {
      if (bar == leaf.item || bar->isAncestorOf(leaf.item) || leaf.item->isAncestorOf(bar) ||
          layerOf(bar) != layerOf(leaf.item) || !drawnOver(bar, leaf.item))
        continue;
      const QRectF both = barRect.intersected(leaf.rect);
      if (both.width() <= kSlack || both.height() <= kSlack ||
          scrollsClear(leaf.item, leaf.rect, bar, barRect))
        continue;
      faults.push_back({leaf.kind + " under a docked bar", leaf.label, both});
    }
  }
  return faults;
}

}  // namespace kest::test
