/*
 * Translates between QML values and the prescription holders. Arguments arriving from a page are
 * turned into ids and positions, the holders are bound or read with them, and the results go back
 * as variant maps. The neighbour actions look up a family entry by position, so both the id and
 * the index passed by the page select the entry.
 */
#include "features/prescriptions/prescriptions_qml.h"

#include <QVariantMap>

#include "media/exercise_media.h"

namespace kest::features::prescriptions {
namespace {

// A value that cannot be converted becomes 0, with no sign of the failure; indexFromQml does make
// that distinction.
std::int64_t idFromQml(const QVariant& value) {
  return value.toLongLong();
}

// QVariantList::value gives an invalid variant past the end, so a call with only the id yields a
// position without an index.
PrescriptionPosition positionFromQml(const QVariantList& arguments) {
  return {idFromQml(arguments.value(0)), indexFromQml(arguments.value(1))};
}

}  // namespace

QVariant toQml(const NextPrescription& next) {
  const auto& exercise = next.nextPrescribedExercise;
  // The clips exist only when there is a next exercise; otherwise the page still gets the key,
  // with an empty list.
  return QVariantMap{{"nextIndex", ui::toQml(next.nextIndex)},
                     {"nextPrescribedExercise", ui::toQml(exercise)},
                     {"upcomingClips", exercise ? media::exerciseClips(exercise->exerciseVideo,
                                                                       exercise->exerciseAudioName,
                                                                       exercise->exerciseAudioCue)
                                                : QStringList{}}};
}

QVariant toQml(const PreviousPrescription& previous) {
  return QVariantMap{{"previousIndex", ui::toQml(previous.previousIndex)},
                     {"previousPrescribedExercise", ui::toQml(previous.previousPrescribedExercise)}};
}

std::optional<std::int64_t> indexFromQml(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  // A failed conversion also returns 0, which is the valid index of the first exercise, so only
  // `ok` tells them apart: "abc" gives no index, while "2" gives 2.
  bool ok = false;
  const qlonglong index = value.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return index;
}

void registerQmlHolders(ui::QmlHolders& holders) {
  holders.add("prescriptions", ui::bindHolder(prescriptionsProvider,
                                              [](const std::vector<BodySegmentExercise>& list) {
                                                return ui::toQml(list);
                                              }));
  holders.add("prescribedExercise",
              ui::bindFamily(getPrescribedExerciseProvider,
                             std::function<std::int64_t(const QVariant&)>(&idFromQml),
                             [](const PrescribedExercise& e) { return ui::toQml(e); }));
  // Read once, without subscribing: the exercise page asks when it needs to know.
  holders.addAction("prescriptions.next", [](state::Container& c, const QVariantList& args) {
    return toQml(c.read(nextPrescriptionProvider(positionFromQml(args))));
  });
  holders.addAction("prescriptions.previous", [](state::Container& c, const QVariantList& args) {
    return toQml(c.read(previousPrescriptionProvider(positionFromQml(args))));
  });
}

}  // namespace kest::features::prescriptions
