// What every page of one module instance reaches through the QML singleton `Kest`: the
// navigator, the look and the pages of the route table; the typed watch elements find the
// module's container through it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <map>

#include "state/container.h"
#include "ui/look.h"
#include "ui/navigator.h"

namespace kest::ui {

class ModuleContext : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Kest)
  QML_SINGLETON
  Q_PROPERTY(kest::ui::Navigator* navigator READ navigator CONSTANT FINAL)
  Q_PROPERTY(kest::ui::Look* look READ look CONSTANT FINAL)

 public:
  ModuleContext(state::Container& container, std::function<void()> exit, QObject* parent = nullptr);

  // Makes this context the `Kest` singleton of `engine`.
  void attachTo(QQmlEngine& engine);
  // The context of the engine that runs `qmlObject`; null outside a module's engine.
  [[nodiscard]] static ModuleContext* of(const QObject* qmlObject);
  // The QML singleton factory.
  static ModuleContext* create(QQmlEngine* engine, QJSEngine*);

  [[nodiscard]] state::Container& container() const { return container_; }
  [[nodiscard]] Navigator* navigator() { return &navigator_; }
  [[nodiscard]] Look* look() { return &look_; }

  // `standalone`: the page opens on its own; otherwise it needs arguments (an id) or state that
  // the pages before it set up (a built workout).
  void addRoute(const QString& route, const QUrl& page, bool standalone = true) {
    routes_[route] = {page, standalone};
  }
  // Pages for routes this module does not know.
  void setUnknownRoutePage(const QUrl& page) { unknownRoutePage_ = page; }
  Q_INVOKABLE QUrl routeUrl(const QString& route) const;
  // The routes whose pages open on their own, with nothing set up before them.
  [[nodiscard]] QStringList standaloneRoutes() const;

  // The text helpers pages format with: "M:SS", "Capitalized", "Title Case".
  Q_INVOKABLE static QString toMinutesFormat(int seconds);
  Q_INVOKABLE static QString toCapitalized(const QString& text);
  Q_INVOKABLE static QString toTitleCase(const QString& text);

 private:
  state::Container& container_;
  Navigator navigator_;
  Look look_;
  struct Route {
    QUrl page;
    bool standalone;
  };
  std::map<QString, Route> routes_;
  QUrl unknownRoutePage_;
};

}  // namespace kest::ui
