#include "media/one_shot_sound.h"

#include "media/audio_cues.h"
#include "media/audio_sink_output.h"

namespace kest::media {

OneShotSound::OneShotSound(QUrl clip, std::unique_ptr<PlaylistPlayer> player,
                           std::shared_ptr<AudioSession> session)
    : clip_(std::move(clip)),
      player_(std::move(player)),
      session_(std::move(session)),
      pauseWatcher_(std::make_unique<ApplicationPauseWatcher>([this] { applicationPaused(); })) {}

OneShotSound::~OneShotSound() {
  dispose();
}

QCoro::Task<> OneShotSound::start() {
  // Copies, so nothing here touches `this` after a co_await.
  const auto player = player_;
  const auto session = session_;
  const QUrl clip = clip_;
  try {
    if (session) co_await session->configureForSpeech();
    // If dispose() ran during the wait above or runs during this one, attach() throws and the
    // start ends quietly in the catch.
    co_await player->attach();
    co_await player->append(clip);
    player->play();
  } catch (...) {
    // No sound on this machine (or no session): the screen goes on silently.
  }
}

void OneShotSound::applicationPaused() {
  player_->stop();
}

// Can run twice, as the destructor calls it again: the watcher is then already null and the player
// returns early.
void OneShotSound::dispose() {
  pauseWatcher_.reset();
  player_->dispose();
}

namespace {

// Packaged clips only: no cache is needed to load them.
std::unique_ptr<OneShotSound> makePackagedSound(QUrl clip) {
  return std::make_unique<OneShotSound>(
      std::move(clip), std::make_unique<PlaylistPlayer>(
                           std::make_unique<AudioSinkOutput>(),
                           std::make_shared<ClipLibrary>(cachedClipLoader({}))));
}

}  // namespace

std::unique_ptr<OneShotSound> makeWelcomeSound() {
  return makePackagedSound(welcomeCue());
}

std::unique_ptr<OneShotSound> makeCompleteSound() {
  return makePackagedSound(completeCue());
}

}  // namespace kest::media
