// A count-down of whole seconds as a QML element, for the screens that wait a few seconds before
// moving on:
//   Countdown { seconds: 5; onFinished: ... }
// It starts once the element is complete and stops for good when the element goes.
#pragma once

#include <memory>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>

#include "media/countdown_timer.h"

namespace kest::media_views {

class Countdown : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)

 public:
  explicit Countdown(QObject* parent = nullptr) : QObject(parent) {}
  ~Countdown() override;

  // The preset in whole seconds; read when the element completes.
  [[nodiscard]] int seconds() const { return seconds_; }
  void setSeconds(int seconds);
  [[nodiscard]] int secondsLeft() const;

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void secondsChanged();
  void secondsLeftChanged();
  // The count reached 0.
  void finished();

 private:
  int seconds_ = 0;
  std::unique_ptr<media::CountdownTimer> timer_;
};

}  // namespace kest::media_views
