#include "features/prescriptions/prescriptions_qml.h"

#include "media/exercise_media.h"
#include "ui/qml_id.h"

namespace kest::features::prescriptions {
namespace {

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

NeighbourPrescriptionValue neighbourOf(const std::optional<std::int64_t>& index,
                                       const std::optional<PrescribedExercise>& exercise) {
  if (!index || !exercise) return {};
  return {static_cast<int>(*index), valueOf(*exercise), {}};
}

}  // namespace

PrescribedExerciseValue BodySegmentExerciseValue::exerciseAt(int index) const {
  return index >= 0 && index < prescribedExercises.size() ? prescribedExercises.at(index)
                                                          : PrescribedExerciseValue{};
}

PrescribedExerciseValue valueOf(const PrescribedExercise& exercise) {
  PrescribedExerciseValue value{ui::idToQml(exercise.id),
                                text(exercise.name),
                                static_cast<int>(exercise.recommendedDuration),
                                text(exercise.exerciseVideo),
                                text(exercise.exerciseImage),
                                text(exercise.exerciseAudioCue),
                                text(exercise.exerciseAudioName),
                                {}};
  for (const auto& cue : exercise.exerciseCues) value.formTips.append(text(cue.label));
  return value;
}

PrescriptionsValue valueOf(const std::vector<BodySegmentExercise>& segments) {
  PrescriptionsValue value;
  int position = 0;
  for (const auto& segment : segments) {
    BodySegmentExerciseValue section{text(segment.label), {}, position};
    for (const auto& exercise : segment.prescribedExercises)
      section.prescribedExercises.append(valueOf(exercise));
    position += static_cast<int>(section.prescribedExercises.size());
    value.bodySegmentExercises.append(std::move(section));
  }
  return value;
}

NeighbourPrescriptionValue valueOf(const NextPrescription& next) {
  NeighbourPrescriptionValue value = neighbourOf(next.nextIndex, next.nextPrescribedExercise);
  if (const auto& exercise = next.nextPrescribedExercise)
    value.clips = media::exerciseClips(exercise->exerciseVideo, exercise->exerciseAudioName,
                                       exercise->exerciseAudioCue);
  return value;
}

NeighbourPrescriptionValue valueOf(const PreviousPrescription& previous) {
  return neighbourOf(previous.previousIndex, previous.previousPrescribedExercise);
}

state::Subscription PrescriptionsWatch::subscribe(state::Container& container) {
  return watch(container, prescriptionsProvider,
               [this](const std::vector<BodySegmentExercise>* segments) {
                 value_ = segments ? valueOf(*segments) : PrescriptionsValue{};
               });
}

double PrescribedExerciseWatch::prescribedExerciseId() const {
  return ui::idToQml(id_);
}

void PrescribedExerciseWatch::setPrescribedExerciseId(double id) {
  if (ui::idFromQml(id) == id_) return;
  id_ = ui::idFromQml(id);
  emit prescribedExerciseIdChanged();
  resubscribe();
}

state::Subscription PrescribedExerciseWatch::subscribe(state::Container& container) {
  return watch(container, getPrescribedExerciseProvider(id_),
               [this](const PrescribedExercise* exercise) {
                 value_ = exercise ? valueOf(*exercise) : PrescribedExerciseValue{};
               });
}

template <class Family>
NeighbourPrescriptionValue PrescriptionNeighbours::read(const Family& family,
                                                        double prescribedExerciseId, int index) {
  NeighbourPrescriptionValue value;
  if (index < 0) return value;  // not in the list: nothing to read
  guarded([&] {
    if (state::Container* c = container())
      value = valueOf(
          c->read(family(PrescriptionPosition{ui::idFromQml(prescribedExerciseId), index})));
  });
  return value;
}

NeighbourPrescriptionValue PrescriptionNeighbours::readNext(double prescribedExerciseId,
                                                            int index) {
  return read(nextPrescriptionProvider, prescribedExerciseId, index);
}

NeighbourPrescriptionValue PrescriptionNeighbours::readPrevious(double prescribedExerciseId,
                                                                int index) {
  return read(previousPrescriptionProvider, prescribedExerciseId, index);
}

state::Subscription PrescriptionNeighbours::subscribe(state::Container&) {
  return {};
}

}  // namespace kest::features::prescriptions
