// The state behind KestExpansionPanelList and its KestExpansionPanelRadio panels: a group, among
// the list's objects, holding the open value, and the panels, each finding the group among its
// parent's objects and knowing from it whether it is open and where it stands.
//   Column { ExpansionGroup { id: group } }   // the list
//   ExpansionPanel { value: 10; onTapped: group ? group.tap(panel) : undefined }   // a panel
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace kest::ui {

class ExpansionPanel;

// At most one panel open: the one whose value is `openValue` (null when none is open).
class ExpansionGroup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant openValue READ openValue WRITE setOpenValue NOTIFY openValueChanged FINAL)
  Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY iconColorChanged FINAL)

 public:
  explicit ExpansionGroup(QObject* parent = nullptr);
  ~ExpansionGroup() override;

  [[nodiscard]] QVariant openValue() const { return openValue_; }
  void setOpenValue(const QVariant& value);
  [[nodiscard]] QColor iconColor() const { return iconColor_; }
  void setIconColor(const QColor& color);
  // The panels top to bottom (their order among the parent's children can change unannounced:
  // a Repeater that makes its panels between frames restacks each one after adding it; the
  // column's layout follows it, so their positions tell the order).
  [[nodiscard]] const QList<ExpansionPanel*>& panels() const { return panels_; }

  // A tap on the header of `panel`: reports every other open panel as closing, then the tapped
  // panel's new state, which becomes the open value (or none).
  Q_INVOKABLE void tap(kest::ui::ExpansionPanel* panel);

 signals:
  void openValueChanged();
  void iconColorChanged();
  void expansionToggled(int index, bool isExpanded);

 private:
  friend class ExpansionPanel;
  void add(ExpansionPanel* panel);
  void remove(ExpansionPanel* panel);
  void reorder();

  QVariant openValue_;
  QColor iconColor_;
  QList<ExpansionPanel*> panels_;
};

// One panel of a group: open while its `value` is the group's open value.
class ExpansionPanel : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged FINAL)
  Q_PROPERTY(kest::ui::ExpansionGroup* group READ group NOTIFY groupChanged FINAL)
  Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged FINAL)
  // Its place among the group's panels, top to bottom (-1 and 0 without a group).
  Q_PROPERTY(int panelIndex READ panelIndex NOTIFY placeChanged FINAL)
  Q_PROPERTY(int panelCount READ panelCount NOTIFY placeChanged FINAL)

 public:
  explicit ExpansionPanel(QQuickItem* parent = nullptr);
  ~ExpansionPanel() override;

  [[nodiscard]] int value() const { return value_; }
  void setValue(int value);
  [[nodiscard]] ExpansionGroup* group() const { return group_; }
  [[nodiscard]] bool expanded() const { return expanded_; }
  [[nodiscard]] int panelIndex() const { return panelIndex_; }
  [[nodiscard]] int panelCount() const { return panelCount_; }

 signals:
  void valueChanged();
  void groupChanged();
  void expandedChanged();
  void placeChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void componentComplete() override;

 private:
  friend class ExpansionGroup;
  void findGroup();
  void updateExpanded();
  void setPlace(int index, int count);

  int value_ = 0;
  QPointer<ExpansionGroup> group_;
  bool expanded_ = false;
  int panelIndex_ = -1;
  int panelCount_ = 0;
};

}  // namespace kest::ui
