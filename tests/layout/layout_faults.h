// What a person would call a broken layout in a window, read from the items shown (texts,
// pictures, videos, controls): a text cut off without an ellipsis, or elided where its lines are
// not limited; a word broken inside where it would fit a line of its own, or running out of its
// text's box; two shown items drawn over each other that are not parts of one control (nor a
// `badge` placed on a picture); an item cut by a clipping item around it or by the window, or
// lying outside it, where no scrolling brings it into view; an item under a bar docked at a
// page's foot (an item whose `docked` property is true) that no scrolling moves clear.
#pragma once

#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <vector>

namespace kest::test {

struct LayoutFault {
  QString what;  // "text cut off", "texts overlap", "text and picture overlap", "control out of reach", ...
  QString text;  // the text, picture file or control's description; both for an overlap
  QRectF rect;   // in window coordinates: the item, or where two items overlap

  [[nodiscard]] QString describe() const;
};

// Every fault in `window` as it is now; scrolling areas are judged by where they can scroll to,
// not where they stand.
[[nodiscard]] std::vector<LayoutFault> layoutFaults(QQuickWindow& window);

}  // namespace kest::test
