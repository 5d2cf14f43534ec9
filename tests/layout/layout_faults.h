// What a person would call a broken layout in a window, read from the items shown: a text cut off
// without an ellipsis, two shown texts drawn over each other, and a control that lies outside the
// window, or is cut, where no scrolling brings it into view.
#pragma once

#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <vector>

namespace kest::test {

struct LayoutFault {
  QString what;  // "text cut off", "texts overlap", "control out of reach"
  QString text;  // the text, or the control's description; both texts for an overlap
  QRectF rect;   // in window coordinates: the text or control, or where two texts overlap

  [[nodiscard]] QString describe() const;
};

// Every fault in `window` as it is now; scrolling areas are judged by where they can scroll to,
// not where they stand.
[[nodiscard]] std::vector<LayoutFault> layoutFaults(QQuickWindow& window);

}  // namespace kest::test
