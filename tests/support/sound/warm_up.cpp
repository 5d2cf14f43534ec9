/*
 * Plays the clip through a muted player of its own, spinning the event loop until EndOfMedia, and
 * gives up quietly after 5000 ms.
 */
#include "support/sound/warm_up.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include "support/event_loop.h"

namespace kest::test::sound {

void warmUpMediaBackEnd(const QUrl& clip) {
  QMediaPlayer player;
  QAudioOutput output;
  output.setVolume(0);
  player.setAudioOutput(&output);
  player.setSource(clip);
  player.play();
  (void)waitUntil([&] { return player.mediaStatus() == QMediaPlayer::EndOfMedia; }, 5000);
  player.stop();
}

}  // namespace kest::test::sound
