#include "ui/expansion_panels.h"

#include <algorithm>

namespace kest::ui {

ExpansionGroup::ExpansionGroup(QObject* parent)
    : QObject(parent), openValue_(QVariant::fromValue(nullptr)) {}

ExpansionGroup::~ExpansionGroup() {
  for (ExpansionPanel* panel : std::as_const(panels_)) {
    panel->group_ = nullptr;
    panel->disconnect(this);
  }
}

void ExpansionGroup::setOpenValue(const QVariant& value) {
  if (value == openValue_ && value.metaType() == openValue_.metaType()) return;
  openValue_ = value;
  emit openValueChanged();
}

void ExpansionGroup::setIconColor(const QColor& color) {
  if (color == iconColor_) return;
  iconColor_ = color;
  emit iconColorChanged();
}

void ExpansionGroup::tap(ExpansionPanel* panel) {
  if (!panel || panel->group() != this) return;
  const auto index = static_cast<int>(panels_.indexOf(panel));
  const bool wasExpanded = panel->expanded();
  for (int i = 0; i < panels_.size(); ++i)
    if (i != index && panels_.at(i)->expanded()) emit expansionToggled(i, false);
  setOpenValue(wasExpanded ? QVariant::fromValue(nullptr) : QVariant(panel->value()));
  emit expansionToggled(index, !wasExpanded);
}

void ExpansionGroup::add(ExpansionPanel* panel) {
  panels_.append(panel);
  connect(panel, &QQuickItem::yChanged, this, &ExpansionGroup::reorder);
  reorder();
}

void ExpansionGroup::remove(ExpansionPanel* panel) {
  panels_.removeAll(panel);
  panel->disconnect(this);
  panel->setPlace(-1, 0);
  reorder();
}

void ExpansionGroup::reorder() {
  std::stable_sort(
      panels_.begin(), panels_.end(),
      [](const ExpansionPanel* a, const ExpansionPanel* b) { return a->y() < b->y(); });
  const auto count = static_cast<int>(panels_.size());
  for (int i = 0; i < count; ++i) panels_.at(i)->setPlace(i, count);
}

ExpansionPanel::ExpansionPanel(QQuickItem* parent) : QQuickItem(parent) {}

ExpansionPanel::~ExpansionPanel() {
  if (group_) group_->remove(this);
}

void ExpansionPanel::setValue(int value) {
  if (value == value_) return;
  value_ = value;
  emit valueChanged();
  updateExpanded();
}

void ExpansionPanel::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged) findGroup();
}

void ExpansionPanel::componentComplete() {
  QQuickItem::componentComplete();
  findGroup();
}

void ExpansionPanel::findGroup() {
  QQuickItem* parent = parentItem();
  ExpansionGroup* found =
      parent ? parent->findChild<ExpansionGroup*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (found == group_) return;
  if (group_) {
    group_->disconnect(this);
    group_->remove(this);
  }
  group_ = found;
  if (group_) {
    connect(group_, &ExpansionGroup::openValueChanged, this, &ExpansionPanel::updateExpanded);
    group_->add(this);
  }
  emit groupChanged();
  updateExpanded();
}

void ExpansionPanel::updateExpanded() {
  const QVariant open = group_ ? group_->openValue() : QVariant();
  bool isInt = false;
  const int openInt = open.isNull() ? 0 : open.toInt(&isInt);
  const bool expanded = isInt && openInt == value_;
  if (expanded == expanded_) return;
  expanded_ = expanded;
  emit expandedChanged();
}

void ExpansionPanel::setPlace(int index, int count) {
  if (index == panelIndex_ && count == panelCount_) return;
  panelIndex_ = index;
  panelCount_ = count;
  emit placeChanged();
}

}  // namespace kest::ui
