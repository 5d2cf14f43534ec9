// One set of audio switches (the workout's or the prescription player's) as its sheet shows
// them, with the operations that flip one switch each:
//   AudioSwitchesWatch { kind: ExerciseSession.Kind.prescription }
//   ... value.formTips, setFormTips()
#pragma once

#include <QtQml/qqmlregistration.h>

#include "media/audio_settings_controllers.h"
#include "media_views/exercise_session.h"
#include "ui/holder_watch.h"

namespace kest::media_views {

struct AudioSettingsValue {
  Q_GADGET
  QML_VALUE_TYPE(audioSettings)
  Q_PROPERTY(bool audioName MEMBER audioName FINAL)
  Q_PROPERTY(bool timingCues MEMBER timingCues FINAL)
  Q_PROPERTY(bool formTips MEMBER formTips FINAL)

 public:
  bool audioName = false;
  bool timingCues = false;
  bool formTips = false;

  bool operator==(const AudioSettingsValue&) const = default;
};

class AudioSwitchesWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::media_views::ExerciseSession::Kind kind READ kind WRITE setKind NOTIFY
                 kindChanged FINAL)
  Q_PROPERTY(kest::media_views::AudioSettingsValue value READ value NOTIFY changed FINAL)

 public:
  using Kind = ExerciseSession::Kind;

  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] Kind kind() const { return kind_; }
  void setKind(Kind kind);
  [[nodiscard]] AudioSettingsValue value() const { return value_; }

  Q_INVOKABLE void setAudioName();
  Q_INVOKABLE void setTimingCues();
  Q_INVOKABLE void setFormTips();

 signals:
  void kindChanged();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  void flip(void (media::AudioSwitches::*toggle)());

  Kind kind_ = Kind::workout;
  AudioSettingsValue value_;
};

}  // namespace kest::media_views
