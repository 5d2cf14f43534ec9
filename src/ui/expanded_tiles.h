// The open state of ExpandedTiles: one controller per tile, and the group of a list of tiles
// that keeps at most `maxOpened` open (ExpandedTileList).
//   readonly property ExpandedTileGroup group: ExpandedTileGroup { maxOpened: 1 }
//   Component.onCompleted: group.makeControllers(3)
//   Repeater { model: group.controllers; delegate: ... }   // each tile: controller: modelData
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace kest::ui {

// Whether one ExpandedTile is open (not at first); every change notifies.
class ExpandedTileController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged FINAL)

 public:
  using QObject::QObject;

  [[nodiscard]] bool expanded() const { return expanded_; }
  void setExpanded(bool expanded);
  Q_INVOKABLE void toggle() { setExpanded(!expanded_); }
  Q_INVOKABLE void collapse() { setExpanded(false); }

 signals:
  void expandedChanged();

 private:
  bool expanded_ = false;
};

// The controllers of a list of tiles. A tile opened by a tap while `maxOpened` others are open
// (opened by taps) collapses those opened longest ago.
class ExpandedTileGroup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int maxOpened READ maxOpened WRITE setMaxOpened NOTIFY maxOpenedChanged FINAL)
  Q_PROPERTY(QQmlListProperty<kest::ui::ExpandedTileController> controllers READ controllerList
                 NOTIFY controllersChanged FINAL)

 public:
  using QObject::QObject;

  [[nodiscard]] int maxOpened() const { return maxOpened_; }
  void setMaxOpened(int maxOpened);
  [[nodiscard]] const QList<ExpandedTileController*>& controllers() const { return controllers_; }
  QQmlListProperty<ExpandedTileController> controllerList();

  // Replaces the controllers with `count` new ones, all closed.
  Q_INVOKABLE void makeControllers(int count);
  // The tile at `index` was tapped (its controller has toggled).
  Q_INVOKABLE void tapped(int index);

 signals:
  void maxOpenedChanged();
  void controllersChanged();

 private:
  int maxOpened_ = 1;
  QList<ExpandedTileController*> controllers_;
  QList<int> opened_;  // indexes of the tiles opened by taps, oldest first
};

}  // namespace kest::ui
