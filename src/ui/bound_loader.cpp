#include "ui/bound_loader.h"

#include <QQmlContext>

namespace kest::ui {

BoundLoader::~BoundLoader() {
  delete object_;
}

void BoundLoader::setSourceComponent(QQmlComponent* component) {
  if (component == component_) return;
  component_ = component;
  emit sourceComponentChanged();
  if (isComponentComplete()) remake();
}

void BoundLoader::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  emit activeChanged();
  if (isComponentComplete()) remake();
}

void BoundLoader::componentComplete() {
  QQuickItem::componentComplete();
  remake();
}

void BoundLoader::remake() {
  if (object_) {
    QObject* old = object_;
    object_ = nullptr;
    if (item_) item_->setParentItem(nullptr);
    item_ = nullptr;
    old->deleteLater();
  }
  if (active_ && component_) {
    QQmlContext* context = component_->creationContext();
    if (!context) context = qmlContext(this);
    object_ = component_->beginCreate(context);
    if (object_) {
      object_->setParent(this);
      item_ = qobject_cast<QQuickItem*>(object_);
    }
    if (item_) {
      item_->setParentItem(this);
      connect(item_, &QQuickItem::widthChanged, this, &BoundLoader::fitSizes);
      connect(item_, &QQuickItem::heightChanged, this, &BoundLoader::fitSizes);
      fitSizes();
    }
    component_->completeCreate();
    fitSizes();
  }
  if (!item_) {
    if (!widthValid()) setImplicitWidth(0);
    if (!heightValid()) setImplicitHeight(0);
  }
  emit itemChanged();
  if (object_) emit loaded();
}

void BoundLoader::fitSizes() {
  if (!item_) return;
  if (widthValid()) item_->setWidth(width());
  else setImplicitWidth(item_->width());
  if (heightValid()) item_->setHeight(height());
  else setImplicitHeight(item_->height());
}

void BoundLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  fitSizes();
}

}  // namespace kest::ui
