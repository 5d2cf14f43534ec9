#include "ui/bound_loader.h"

#include <QQmlContext>
#include <QQmlIncubator>
#include <QQmlInfo>

namespace kest::ui {

class BoundLoader::Incubator : public QQmlIncubator {
 public:
  explicit Incubator(BoundLoader* loader) : QQmlIncubator(Asynchronous), loader_(loader) {}

 protected:
  void setInitialState(QObject* object) override { loader_->adopt(object); }
  void statusChanged(Status status) override {
    if (status == Ready) {
      loader_->made();
    } else if (status == Error) {
      for (const QQmlError& error : errors()) qmlWarning(loader_, error);
    }
  }

 private:
  BoundLoader* loader_;
};

BoundLoader::BoundLoader(QQuickItem* parent) : QQuickItem(parent) {}

BoundLoader::~BoundLoader() {
  dropIncubator();
  delete object_;
}

void BoundLoader::dropIncubator() {
  if (!incubator_) return;
  incubator_->clear();  // an object still being made goes with it (its destructor would not)
  incubator_.reset();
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

void BoundLoader::setAsynchronous(bool asynchronous) {
  if (asynchronous == asynchronous_) return;
  asynchronous_ = asynchronous;
  emit asynchronousChanged();
}

void BoundLoader::componentComplete() {
  QQuickItem::componentComplete();
  remake();
}

void BoundLoader::remake() {
  dropIncubator();
  const bool had = object_;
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
    if (asynchronous_) {
      if (!widthValid()) setImplicitWidth(0);
      if (!heightValid()) setImplicitHeight(0);
      if (had) emit itemChanged();
      incubator_ = std::make_unique<Incubator>(this);
      component_->create(*incubator_, context);
      return;  // made() follows
    }
    QObject* object = component_->beginCreate(context);
    if (object) adopt(object);
    component_->completeCreate();
  }
  made();
}

void BoundLoader::adopt(QObject* object) {
  object_ = object;
  object_->setParent(this);
  item_ = qobject_cast<QQuickItem*>(object_);
  if (item_) {
    item_->setParentItem(this);
    connect(item_, &QQuickItem::widthChanged, this, &BoundLoader::fitSizes);
    connect(item_, &QQuickItem::heightChanged, this, &BoundLoader::fitSizes);
    fitSizes();
  }
}

void BoundLoader::made() {
  fitSizes();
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
