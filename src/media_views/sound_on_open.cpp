/*
 * Picks the sound only when the element is complete, since `clip` must be set by then; an unknown
 * name logs a warning and plays nothing.
 */
#include "media_views/sound_on_open.h"

#include <QQmlInfo>

namespace kest::media_views {

SoundOnOpen::~SoundOnOpen() = default;

void SoundOnOpen::componentComplete() {
  if (clip_ == QLatin1String("welcome")) {
    sound_ = media::makeWelcomeSound();
  } else if (clip_ == QLatin1String("complete")) {
    sound_ = media::makeCompleteSound();
  } else {
    qmlWarning(this) << "no sound named " << clip_;
    return;
  }
  (void)sound_->start();
}

}  // namespace kest::media_views
