// The hook where the platform's audio session is set up for spoken audio before the exercise
// players make sound. Phones configure a speech preset here; desktops have nothing to set.
#pragma once

#include <memory>

#include <QCoro/QCoroTask>

namespace kest::media {

class AudioSession {
 public:
  virtual ~AudioSession() = default;
  // Prepares the session for spoken audio that mixes with other sound.
  [[nodiscard]] virtual QCoro::Task<> configureForSpeech() { co_return; }
};

// The session of the platform we run on.
[[nodiscard]] std::shared_ptr<AudioSession> platformAudioSession();

}  // namespace kest::media
