// A sound played once when a screen opens (the workout phase and completion screens). It is not
// gated by the audio settings; any failure simply means silence.
#pragma once

#include <memory>

#include <QCoro/QCoroTask>
#include <QUrl>

#include "media/application_pause.h"
#include "media/audio_session.h"
#include "media/playlist_player.h"

namespace kest::media {

class OneShotSound {
 public:
  OneShotSound(QUrl clip, std::unique_ptr<PlaylistPlayer> player,
               std::shared_ptr<AudioSession> session = platformAudioSession());
  ~OneShotSound();
  OneShotSound(const OneShotSound&) = delete;
  OneShotSound& operator=(const OneShotSound&) = delete;

  // Sets up the session, attaches the clip and plays it once. Never fails.
  QCoro::Task<> start();
  // The application went to the background: the sound stops.
  void applicationPaused();
  void dispose();

  [[nodiscard]] const PlaylistPlayer& player() const { return *player_; }

 private:
  QUrl clip_;
  std::shared_ptr<PlaylistPlayer> player_;
  std::shared_ptr<AudioSession> session_;
  std::unique_ptr<ApplicationPauseWatcher> pauseWatcher_;
};

// The sound of the workout phase screen and of the completion screen, on the real output.
[[nodiscard]] std::unique_ptr<OneShotSound> makeWelcomeSound();
[[nodiscard]] std::unique_ptr<OneShotSound> makeCompleteSound();

}  // namespace kest::media
