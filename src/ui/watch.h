// The bridge element through which a page watches a holder:
//   Watch { id: assessments; holder: "assessments"; argument: 7 }
// It subscribes while it exists, so a page's lifetime is its subscription. It subscribes once it
// is complete, which may be after a loader beside it has chosen from its empty state; where the
// holder may be ready at once, the loader waits for `subscribed` in the same binding, rather than
// make a placeholder that the same turn throws away:
//   Loader { sourceComponent: !file.subscribed ? null : file.hasValue ? content : loading }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>

#include "state/container.h"
#include "ui/qml_holders.h"

namespace kest::ui {

class Watch : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString holder READ holder WRITE setHolder NOTIFY holderChanged FINAL)
  Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
  Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
  Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed FINAL)
  Q_PROPERTY(QVariant value READ value NOTIFY changed FINAL)
  Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
  Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
  Q_PROPERTY(QString trace READ trace NOTIFY changed FINAL)
  // True from its subscription on: its state is then the holder's.
  Q_PROPERTY(bool subscribed READ subscribed NOTIFY changed FINAL)

 public:
  explicit Watch(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] QString holder() const { return holder_; }
  void setHolder(const QString& holder);
  [[nodiscard]] QVariant argument() const { return argument_; }
  void setArgument(const QVariant& argument);

  [[nodiscard]] bool loading() const { return state_.loading; }
  [[nodiscard]] bool hasValue() const { return state_.hasValue; }
  [[nodiscard]] QVariant value() const { return state_.value; }
  [[nodiscard]] QString error() const { return state_.error; }
  [[nodiscard]] bool hasError() const { return !state_.error.isEmpty(); }
  [[nodiscard]] QString trace() const { return state_.trace; }
  [[nodiscard]] bool subscribed() const { return complete_; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void holderChanged();
  void argumentChanged();
  void changed();

 private:
  void subscribe();

  QString holder_;
  QVariant argument_;
  QmlState state_;
  bool complete_ = false;
  state::Subscription subscription_;
};

}  // namespace kest::ui
