// The four cue sounds packaged with the module (Qt resources of kest_media).
#pragma once

#include <QUrl>

namespace kest::media {

[[nodiscard]] inline QUrl welcomeCue() {
  return QUrl(QStringLiteral("qrc:/Kest/Media/assets/audio/audio-welcome.mp3"));
}
[[nodiscard]] inline QUrl countdownCue() {
  return QUrl(QStringLiteral("qrc:/Kest/Media/assets/audio/audio-countdown.mp3"));
}
[[nodiscard]] inline QUrl halfWayCue() {
  return QUrl(QStringLiteral("qrc:/Kest/Media/assets/audio/audio-half-way.mp3"));
}
[[nodiscard]] inline QUrl completeCue() {
  return QUrl(QStringLiteral("qrc:/Kest/Media/assets/audio/audio-complete.mp3"));
}

}  // namespace kest::media
