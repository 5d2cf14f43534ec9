// A loader for components of files under `pragma ComponentBehavior: Bound`:
//   BoundLoader { anchors.fill: parent; sourceComponent: watch.hasValue ? content : loading }
// Qt 6.4's Loader makes its item in a context of its own, which a bound component refuses
// ("outside its creation context"); this one makes it in the component's creation context, so
// the component reaches its file's ids and the linter and compiler can check them. Like a
// Loader: `active` (default true) keeps an object; `asynchronous` makes it between frames (the
// engine's incubation, as a Loader's), so that `item` comes later; a size given to the loader in
// a dimension is its item's, otherwise the loader takes the item's size.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

namespace kest::ui {

class BoundLoader : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY
                 sourceComponentChanged FINAL)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
  Q_PROPERTY(
      bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged FINAL)
  // An item, or another object (a popup, which places itself).
  Q_PROPERTY(QObject* item READ item NOTIFY itemChanged FINAL)

 public:
  explicit BoundLoader(QQuickItem* parent = nullptr);
  ~BoundLoader() override;

  [[nodiscard]] QQmlComponent* sourceComponent() const { return component_; }
  void setSourceComponent(QQmlComponent* component);
  [[nodiscard]] bool active() const { return active_; }
  void setActive(bool active);
  [[nodiscard]] bool asynchronous() const { return asynchronous_; }
  void setAsynchronous(bool asynchronous);
  [[nodiscard]] QObject* item() const { return object_; }

  void componentComplete() override;

 signals:
  void sourceComponentChanged();
  void activeChanged();
  void asynchronousChanged();
  void itemChanged();
  // The item was made (not when it goes).
  void loaded();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  class Incubator;

  void remake();
  void dropIncubator();
  // Takes `object`, made but not yet complete, as its own.
  void adopt(QObject* object);
  // The object is complete.
  void made();
  void fitSizes();

  QPointer<QQmlComponent> component_;
  QPointer<QObject> object_;
  QPointer<QQuickItem> item_;             // the object, when it is an item
  std::unique_ptr<Incubator> incubator_;  // while an object is made asynchronously
  bool active_ = true;
  bool asynchronous_ = false;
};

}  // namespace kest::ui
