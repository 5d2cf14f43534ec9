// The module's one page stack (push, replace the top, pop, pop until a route, start over) and
// the dialogs open above it. QML draws the stack; this object decides it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace kest::ui {

class Navigator : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The module creates its navigator")
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged FINAL)
  Q_PROPERTY(bool canPop READ canPop NOTIFY depthChanged FINAL)
  Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY depthChanged FINAL)
  // Whether a dialog or sheet is open above the pages.
  Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogsChanged FINAL)

 public:
  struct Page {
    QString route;
    QVariantMap arguments;
  };

  // `exit` runs the module's exit routine; it is what going back from the first page means.
  explicit Navigator(std::function<void()> exit, QObject* parent = nullptr);

  [[nodiscard]] int depth() const { return static_cast<int>(pages_.size()); }
  [[nodiscard]] bool canPop() const { return pages_.size() > 1; }
  [[nodiscard]] QString currentRoute() const;
  [[nodiscard]] const std::vector<Page>& pages() const { return pages_; }

  Q_INVOKABLE void push(const QString& route, const QVariantMap& arguments = {});
  Q_INVOKABLE void replaceTop(const QString& route, const QVariantMap& arguments = {});
  Q_INVOKABLE void pop();
  // Pops until a page with `route` is on top; stops at the first page when there is none.
  Q_INVOKABLE void popUntil(const QString& route);
  // Discards the whole stack and opens `route` as its only page.
  Q_INVOKABLE void reset(const QString& route, const QVariantMap& arguments = {});

  // A back or close control: go back when the stack can, otherwise leave the module.
  Q_INVOKABLE void goBackOrExit();
  Q_INVOKABLE void exit();
  // The system back gesture: closes the top dialog first, otherwise goes back or leaves.
  Q_INVOKABLE void back();

  // Dialogs and sheets announce themselves so the back gesture can close them. `dialog` must
  // have a close() method.
  Q_INVOKABLE void dialogOpened(QObject* dialog);
  Q_INVOKABLE void dialogClosed(QObject* dialog);
  [[nodiscard]] std::vector<QObject*> openDialogs() const;
  [[nodiscard]] bool dialogOpen() const { return !openDialogs().empty(); }

 signals:
  void pushed(const QString& route, const QVariantMap& arguments);
  void replaced(const QString& route, const QVariantMap& arguments);
  void popped(int count);
  void resetTo(const QString& route, const QVariantMap& arguments);
  void depthChanged();
  void dialogsChanged();

 private:
  void forgetDestroyedDialogs();

  std::function<void()> exit_;
  std::vector<Page> pages_;
  std::vector<QPointer<QObject>> dialogs_;
};

}  // namespace kest::ui
