// A sound that plays once when its element is created (the workout's phase and completion
// screens): `clip` is "welcome" or "complete". It stops when the application goes to the
// background and is released with the element.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <memory>

#include "media/one_shot_sound.h"

namespace kest::media_views {

class SoundOnOpen : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_NAMED_ELEMENT(OneShotSound)
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString clip MEMBER clip_ NOTIFY clipChanged)

 public:
  explicit SoundOnOpen(QObject* parent = nullptr) : QObject(parent) {}
  ~SoundOnOpen() override;

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void clipChanged();

 private:
  QString clip_;
  std::unique_ptr<media::OneShotSound> sound_;
};

}  // namespace kest::media_views
