#include "media/audio_session.h"

namespace kest::media {

std::shared_ptr<AudioSession> platformAudioSession() {
  // Desktop Linux (and the other desktops) route and mix audio without a session to configure.
  return std::make_shared<AudioSession>();
}

}  // namespace kest::media
