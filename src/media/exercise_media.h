// The real media of an exercise screen: its own video player on the cached copy or the network
// URL, the playlist on the default audio output, and the screen's audio switches.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <string>

#include "media/cached_file.h"
#include "media/exercise_player.h"
#include "state/container.h"

namespace kest::media {

[[nodiscard]] ExerciseMedia makeExerciseMedia(state::Container& container, ExerciseKind kind,
                                              const QString& videoUrl,
                                              const std::optional<CachedFile>& file);

// An exercise's clips as the screen before it fetches them ahead: its video, spoken name and
// spoken form tip, those it has.
[[nodiscard]] QStringList exerciseClips(const std::string& video, const std::string& name,
                                        const std::string& formTip);

// Reads the kind's audio switches from `container` once per call, without subscribing. Once
// the container is gone every switch reads as on.
[[nodiscard]] std::function<api::workout::AudioSettings()> audioSettingsReader(
    state::Container& container, ExerciseKind kind);

}  // namespace kest::media
