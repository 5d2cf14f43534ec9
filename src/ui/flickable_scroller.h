// Moves a Flickable's content within its bounds for assistive technology (AccessibleScrolling):
// by a share of its height (the scroll actions), and so that the item that takes the window's
// focus, when it lies inside, shows within it (as a screen reader focuses a row beyond it).
//   FlickableScroller { id: scroller; flickable: list }
//   onScrollDownAction: scroller.scrollBy(0.8)
// The content's position and extent are the Flickable's own properties, reached by name: this
// Qt's QQuickFlickable is not public C++.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace kest::ui {

class FlickableScroller : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)

 public:
  using QObject::QObject;

  [[nodiscard]] QQuickItem* flickable() const { return flickable_; }
  void setFlickable(QQuickItem* flickable);

  // Moves the content by `share` of the area's height (down for a positive share).
  Q_INVOKABLE void scrollBy(double share);
  // Moves the content to `y`, kept within its first and last positions.
  void scrollTo(double y);
  // Moves the content so that `item`, inside the area, lies within it.
  void reveal(QQuickItem* item);

 signals:
  void flickableChanged();

 private:
  [[nodiscard]] double contentY() const;
  void watchWindow(QQuickWindow* window);
  void focusMoved();

  QPointer<QQuickItem> flickable_;
  QMetaObject::Connection windowChange_;
  QMetaObject::Connection focusChange_;
};

}  // namespace kest::ui
