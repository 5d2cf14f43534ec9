// What the prescription pages reach: the list by body segment, one prescribed exercise by id,
// and the exercises before and after a position in the list, read once when a screen asks.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "features/prescriptions/prescriptions_holders.h"
#include "ui/holder_watch.h"

namespace kest::features::prescriptions {

struct PrescribedExerciseValue {
  Q_GADGET
  QML_VALUE_TYPE(prescribedExercise)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString name MEMBER name FINAL)
  Q_PROPERTY(int recommendedDuration MEMBER recommendedDuration FINAL)
  Q_PROPERTY(QString exerciseVideo MEMBER exerciseVideo FINAL)
  Q_PROPERTY(QString exerciseImage MEMBER exerciseImage FINAL)
  Q_PROPERTY(QString exerciseAudioCue MEMBER exerciseAudioCue FINAL)
  Q_PROPERTY(QString exerciseAudioName MEMBER exerciseAudioName FINAL)
  // The form tips as they are shown: the labels of the exercise's cues.
  Q_PROPERTY(QStringList formTips MEMBER formTips FINAL)

 public:
  double id = 0;
  QString name;
  int recommendedDuration = 0;  // seconds
  QString exerciseVideo;
  QString exerciseImage;
  QString exerciseAudioCue;
  QString exerciseAudioName;
  QStringList formTips;

  bool operator==(const PrescribedExerciseValue&) const = default;
};

struct BodySegmentExerciseValue {
  Q_GADGET
  QML_VALUE_TYPE(bodySegmentExercise)
  Q_PROPERTY(QString label MEMBER label FINAL)
  Q_PROPERTY(QList<kest::features::prescriptions::PrescribedExerciseValue> prescribedExercises
                 MEMBER prescribedExercises FINAL)
  // The position of the segment's first exercise in the whole list.
  Q_PROPERTY(int firstPosition MEMBER firstPosition FINAL)

 public:
  QString label;
  QList<PrescribedExerciseValue> prescribedExercises;
  int firstPosition = 0;

  // The exercise at `index` of the segment; an empty one outside it.
  Q_INVOKABLE kest::features::prescriptions::PrescribedExerciseValue exerciseAt(int index) const;

  bool operator==(const BodySegmentExerciseValue&) const = default;
};

struct PrescriptionsValue {
  Q_GADGET
  QML_VALUE_TYPE(prescriptions)
  Q_PROPERTY(QList<kest::features::prescriptions::BodySegmentExerciseValue> bodySegmentExercises
                 MEMBER bodySegmentExercises FINAL)

 public:
  QList<BodySegmentExerciseValue> bodySegmentExercises;

  bool operator==(const PrescriptionsValue&) const = default;
};

// Another exercise of the list and its position there; `index` -1 when there is none.
struct NeighbourPrescriptionValue {
  Q_GADGET
  QML_VALUE_TYPE(neighbourPrescription)
  Q_PROPERTY(bool exists READ exists FINAL)
  Q_PROPERTY(int index MEMBER index FINAL)
  Q_PROPERTY(kest::features::prescriptions::PrescribedExerciseValue prescribedExercise MEMBER
                 prescribedExercise FINAL)
  // Of the next exercise: its video and spoken clips, for fetching ahead.
  Q_PROPERTY(QStringList clips MEMBER clips FINAL)

 public:
  int index = -1;
  PrescribedExerciseValue prescribedExercise;
  QStringList clips;

  [[nodiscard]] bool exists() const { return index >= 0; }

  bool operator==(const NeighbourPrescriptionValue&) const = default;
};

[[nodiscard]] PrescribedExerciseValue valueOf(const PrescribedExercise& exercise);
[[nodiscard]] PrescriptionsValue valueOf(const std::vector<BodySegmentExercise>& segments);
[[nodiscard]] NeighbourPrescriptionValue valueOf(const NextPrescription& next);
[[nodiscard]] NeighbourPrescriptionValue valueOf(const PreviousPrescription& previous);

class PrescriptionsWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(
      kest::features::prescriptions::PrescriptionsValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] PrescriptionsValue value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  PrescriptionsValue value_;
};

class PrescribedExerciseWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId
                 NOTIFY prescribedExerciseIdChanged FINAL)
  Q_PROPERTY(
      kest::features::prescriptions::PrescribedExerciseValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] double prescribedExerciseId() const;
  void setPrescribedExerciseId(double id);
  [[nodiscard]] PrescribedExerciseValue value() const { return value_; }

 signals:
  void prescribedExerciseIdChanged();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  std::int64_t id_ = 0;
  PrescribedExerciseValue value_;
};

// The exercises after and before a position of the list (`index`; -1, none, has neither), read
// once when asked, without holding the list: neither while it is not loaded.
class PrescriptionNeighbours : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ui::HolderWatch::HolderWatch;

  Q_INVOKABLE kest::features::prescriptions::NeighbourPrescriptionValue readNext(
      double prescribedExerciseId, int index);
  Q_INVOKABLE kest::features::prescriptions::NeighbourPrescriptionValue readPrevious(
      double prescribedExerciseId, int index);

 protected:
  // Holds nothing: the neighbours are read, not watched.
  state::Subscription subscribe(state::Container& container) override;

 private:
  template <class Family>
  NeighbourPrescriptionValue read(const Family& family, double prescribedExerciseId, int index);
};

}  // namespace kest::features::prescriptions
