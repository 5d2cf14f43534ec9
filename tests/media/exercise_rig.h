// An exercise player on fakes: a fake clock, a fake video, a real playlist on a fake output with
// fake clips, and the real audio switches in a container.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "media/audio_cues.h"
#include "media/audio_settings_controllers.h"
#include "media/exercise_media.h"
#include "media/exercise_player.h"
#include "state/container.h"
#include "support/fake_pcm_output.h"
#include "support/fake_clock.h"
#include "support/fake_video_player.h"

namespace kest::media::test {

inline const QUrl kNameAudio{"https://media.example/deep-squat-name.mp3"};
inline const QUrl kFormTipAudio{"https://media.example/deep-squat-tip.mp3"};
// Every clip the rig's exercise may play, each a fake clip numbered by its place here.
inline const std::array<QUrl, 4> kClips{kNameAudio, kFormTipAudio, halfWayCue(), countdownCue()};
inline constexpr int kClipSamples = 4800;

struct ExerciseRig {
  explicit ExerciseRig(ExerciseKind kind, int durationSeconds, bool hasPrevious = true) {
    for (std::size_t i = 0; i < kClips.size(); ++i)
      playlist.clips->give(kClips[i], fakeClip(static_cast<int>(i) + 1, kClipSamples));
    ExerciseMedia media;
    media.video = video;
    media.audio = audio;
    media.session = session;
    media.audioSettings = audioSettingsReader(container, kind);
    media.clock = clock;
    ExerciseActions actions;
    actions.onEnd = [this] { ++ends; };
    if (hasPrevious) actions.onPrevious = [this] { ++previous; };
    player = std::make_unique<ExercisePlayer>(
        Exercise{kind, durationSeconds, kNameAudio, kFormTipAudio, {"Chest up", "Knees out"}},
        std::move(actions), std::move(media));
  }

  // Start-up with a video that initialises.
  void open() {
    player->startUp();
    video->finishInitializing();
  }

  [[nodiscard]] std::shared_ptr<AudioSwitches> switches(ExerciseKind kind) {
    if (kind == ExerciseKind::Workout) return container.controller(audioSettingsControllerProvider);
    return container.controller(prescriptionAudioSettingsControllerProvider);
  }

  // The clip that sounds now, taken from the next sample the output plays; none for silence.
  std::optional<QUrl> heard() {
    const std::int16_t sample = pull(*output, 1).front();
    if (sample <= 0) return std::nullopt;
    return kClips.at(static_cast<std::size_t>(sample / 1000 - 1));
  }

  // `runUntil(kToTheEnd)` lets the count run out.
  static constexpr int kToTheEnd = -1;

  // Lets the count run, wake-up by wake-up, until `secondsLeft` is shown (or the end); returns
  // each clip appended on the way with the seconds shown when it was appended.
  std::vector<std::pair<int, QUrl>> runUntil(int secondsLeft) {
    std::vector<std::pair<int, QUrl>> appended;
    while (ends == 0 && player->secondsLeft() != secondsLeft) {
      const auto before = audio->clips().size();
      if (!clock->fireNext()) break;
      for (auto i = before; i < audio->clips().size(); ++i)
        appended.emplace_back(player->secondsLeft(), audio->clips()[i]);
    }
    return appended;
  }

  kest::state::Container container;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<FakeVideoPlayer> video = std::make_shared<FakeVideoPlayer>();
  FakePlaylist playlist;
  std::shared_ptr<FakePcmOutput::Log> output = playlist.output;
  std::shared_ptr<PlaylistPlayer> audio = playlist.player;
  std::shared_ptr<AudioSession> session = std::make_shared<AudioSession>();
  int ends = 0;
  int previous = 0;
  std::unique_ptr<ExercisePlayer> player;
};

}  // namespace kest::media::test
